// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Does the user-interface thread stall? The gaps between ticks of a 1 ms precise timer, kept
// only while a phase is measured, each with the CPU time this thread spent within it: a long gap
// with little CPU time is time the thread was not running (the machine's other work), one with
// much is work done on this thread.

#include <time.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <algorithm>
#include <cstddef>
#include <vector>

namespace bench {

inline double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Runs the event loop for this long.
inline void Wait(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// What a phase's gaps came to, in ms.
struct Gaps {
  std::size_t ticks = 0;
  double median = 0, p99 = 0, p999 = 0;
  double longest = 0, longestCpu = 0;  // the longest gap, and this thread's CPU time in it
  double busiest = 0;                  // the most CPU time of this thread in one gap
  std::ptrdiff_t overFrame = 0;        // gaps longer than a 60 Hz frame (16 ms)
};

class GapMeter {
 public:
  GapMeter() {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(1);
    QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
    clock_.start();
    timer_.start();
  }

  void begin() {
    gaps_.clear();
    longest_ = longestCpu_ = busiest_ = 0.0;
    measuring_ = true;
    fresh_ = true;
  }

  Gaps end() {
    measuring_ = false;
    Gaps out;
    out.ticks = gaps_.size();
    if (gaps_.empty()) return out;
    std::sort(gaps_.begin(), gaps_.end());
    const auto at = [this](double q) {
      return gaps_[static_cast<std::size_t>(q * static_cast<double>(gaps_.size() - 1) + 0.5)];
    };
    out.median = at(0.5);
    out.p99 = at(0.99);
    out.p999 = at(0.999);
    out.longest = longest_;
    out.longestCpu = longestCpu_;
    out.busiest = busiest_;
    out.overFrame = std::count_if(gaps_.begin(), gaps_.end(), [](double g) { return g > 16.0; });
    return out;
  }

 private:
  void tick() {
    const qint64 now = clock_.nsecsElapsed();
    const double cpu = ThreadCpuMs();
    // The first tick of a phase only marks its start: the work of setting the phase up on this
    // thread is no part of it.
    if (measuring_ && !fresh_) {
      const double gap = static_cast<double>(now - last_) / 1e6;
      gaps_.push_back(gap);
      busiest_ = std::max(busiest_, cpu - lastCpu_);
      if (gap > longest_) {
        longest_ = gap;
        longestCpu_ = cpu - lastCpu_;
      }
    }
    fresh_ = false;
    last_ = now;
    lastCpu_ = cpu;
  }

  QTimer timer_;
  QElapsedTimer clock_;
  qint64 last_ = 0;
  double lastCpu_ = 0.0;
  double longest_ = 0.0;
  double longestCpu_ = 0.0;
  double busiest_ = 0.0;
  bool measuring_ = false;
  bool fresh_ = false;
  std::vector<double> gaps_;
};

}  // namespace bench
