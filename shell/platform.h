#pragma once
// The real platform behind the core's seams: generator, clock, dates.

#include <QElapsedTimer>
#include <QString>
#include <random>

#include "board/seams.h"
#include "cards/random.h"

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

// The system's short date format, always with a four-digit year.
class QtDateFormat : public DateFormat {
 public:
  QtDateFormat();
  std::string format(const Date& d) const override;
  std::optional<Date> parse(const std::string& text) const override;
  QString pattern() const { return pattern_; }

 private:
  QString pattern_;
};

// The system's short date format with any two-digit year widened to four digits.
QString ShortDatePattern();

}  // namespace morva
