// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/date.h"

#include <cstdio>

namespace morva {

// Turns calendar days into day counts, and checks, prints and reads dd.MM.yyyy dates.
// DaysFromCivil counts years from March, so that a leap day falls at the end of its year, and does
// not check its input; ParseGermanDate returns only what IsValidDate accepts.
long DaysFromCivil(const Date& d) {
  // Howard Hinnant's days_from_civil.
  const long y = d.year - (d.month <= 2 ? 1 : 0);
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;
  const long mp = (d.month + 9) % 12;
  const long doy = (153 * mp + 2) / 5 + d.day - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

bool IsValidDate(const Date& d) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must be in range before it indexes kDays.
  if (d.year < 1 || d.year > 9999 || d.month < 1 || d.month > 12 || d.day < 1) return false;
  const bool leap = (d.year % 4 == 0 && d.year % 100 != 0) || d.year % 400 == 0;
  const int days = kDays[d.month - 1] + (d.month == 2 && leap ? 1 : 0);
  return d.day <= days;
}

std::string FormatGermanDate(const Date& d) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", d.day, d.month, d.year);
  return buf;
}

std::optional<Date> ParseGermanDate(const std::string& text) {
  int day = 0, month = 0, year = 0, used = 0;
  if (std::sscanf(text.c_str(), "%2d.%2d.%4d%n", &day, &month, &year, &used) != 3) {
    return std::nullopt;
  }
  // Text left over after the year is refused, and so is a short year: 01.02.99 would otherwise
  // read as the year 99.
  if (static_cast<size_t>(used) != text.size() || year < 1000) return std::nullopt;
  const Date d{year, month, day};
  if (!IsValidDate(d)) return std::nullopt;
  return d;
}

}  // namespace morva
