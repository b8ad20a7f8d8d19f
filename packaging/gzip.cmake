# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DIN=file -DOUT=file.gz -P gzip.cmake: compressed as Debian wants it, at the highest
# level and without a name or time stamp, so the same input always gives the same bytes.
execute_process(COMMAND gzip -9n -c ${IN} OUTPUT_FILE ${OUT}.part RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  file(REMOVE ${OUT}.part)
  message(FATAL_ERROR "gzip ${IN}: ${rc}")
endif()
file(RENAME ${OUT}.part ${OUT})
