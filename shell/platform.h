// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real platform behind the core's seams: generator, clock, dates.

#include <QElapsedTimer>
#include <QLocale>
#include <QString>
#include <random>

#include "cards/random.h"
#include "session/clock.h"
#include "store/date.h"

namespace morva {

class QtRandom : public Random {
 public:
  QtRandom();  // seeded from the clock, once per run
  float next() override;

 private:
  std::mt19937 engine_;
};

class QtClock : public Clock {
 public:
  QtClock() { timer_.start(); }
  Date today() const override;
  std::int64_t elapsedSeconds() const override { return timer_.elapsed() / 1000; }

 private:
  QElapsedTimer timer_;  // monotonic
};

// The system's short date format, always with a four-digit year; German without a system locale.
// It also reads the short dates other locales write, where they name one day only.
class QtDateFormat : public DateFormat {
 public:
  QtDateFormat();
  explicit QtDateFormat(const QLocale& locale);
  std::string format(const Date& d) const override;
  std::optional<Date> parse(const std::string& text) const override;
  QString pattern() const { return pattern_; }

 private:
  QLocale locale_;
  QString pattern_;
};

// The locale the dates follow: the system's, or German when the system has none of its own.
QLocale DateLocale();
// Its short date format with any two-digit year widened to four digits.
QString ShortDatePattern(const QLocale& locale = DateLocale());

}  // namespace morva
