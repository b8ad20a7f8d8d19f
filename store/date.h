// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A calendar day, and the seam that reads and writes it in the system's short format.

#include <optional>
#include <string>

namespace morva {

struct Date {
  int year = 0;
  int month = 0;
  int day = 0;
  bool operator==(const Date&) const = default;
};

// A day of the calendar with a year of 1 to 9999.
bool IsValidDate(const Date& d);

class DateFormat {
 public:
  virtual ~DateFormat() = default;
  // Short date with a four-digit year.
  virtual std::string format(const Date& d) const = 0;
  // The system's short format first, then dd.MM.yyyy; nothing when neither reads.
  virtual std::optional<Date> parse(const std::string& text) const = 0;
};

// dd.MM.yyyy: the German short format, read from older files; also the test default.
std::string FormatGermanDate(const Date& d);
std::optional<Date> ParseGermanDate(const std::string& text);

}  // namespace morva
