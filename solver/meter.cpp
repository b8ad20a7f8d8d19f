// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/meter.h"

namespace morva::solver {

// A budget of 0 milliseconds means no time limit: the deadline is still computed, but timed_ keeps
// look from using it.
Meter::Meter(const SolveBudget& budget, std::stop_token stop)
    : limit_(budget.nodes),
      timed_(budget.milliseconds > 0),
      deadline_(std::chrono::steady_clock::now() + std::chrono::milliseconds(budget.milliseconds)),
      stop_(std::move(stop)) {}

// Cancelling is checked before the clock, so it wins when both apply.
bool Meter::look() {
  if (stop_.stop_requested()) return halt(SolveStop::Cancelled);
  if (timed_ && std::chrono::steady_clock::now() >= deadline_) return halt(SolveStop::Time);
  return true;
}

}  // namespace morva::solver
