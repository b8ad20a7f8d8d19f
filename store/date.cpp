// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/date.h"

#include <chrono>
#include <cstdio>

namespace morva {

// Checks calendar days and converts them to and from day-first dotted text; parsing ends in the
// same validity check, while formatting prints its numbers unchecked.
bool IsValidDate(const Date& d) {
  using namespace std::chrono;
  // Within these bounds the conversions mean what they say; the calendar is ok()'s.
  if (d.year < 1 || d.year > 9999 || d.month < 1 || d.month > 12 || d.day < 1 || d.day > 31) {
    return false;
  }
  return year_month_day{year(d.year), month(static_cast<unsigned>(d.month)),
                        day(static_cast<unsigned>(d.day))}
      .ok();
}

std::string FormatGermanDate(const Date& d) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", d.day, d.month, d.year);
  return buf;
}

std::optional<Date> ParseGermanDate(const std::string& text) {
  int day = 0, month = 0, year = 0, used = 0;
  // %n stores the characters consumed and is not counted in the result, hence 3.
  if (std::sscanf(text.c_str(), "%2d.%2d.%4d%n", &day, &month, &year, &used) != 3) {
    return std::nullopt;
  }
  // Refuses trailing text ("01.02.19905" stops at 10 of 11 characters) and short years: "01.02.90"
  // reads as year 90.
  if (static_cast<size_t>(used) != text.size() || year < 1000) return std::nullopt;
  const Date d{year, month, day};
  if (!IsValidDate(d)) return std::nullopt;
  return d;
}

}  // namespace morva
