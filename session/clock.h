// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clock the session reads: the day for the list, and monotonic seconds for game times.

#include <cstdint>

#include "store/date.h"

namespace morva {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual Date today() const = 0;
  // A monotonic count of seconds: game times survive midnight and clock changes.
  virtual std::int64_t elapsedSeconds() const = 0;
};

}  // namespace morva
