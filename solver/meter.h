// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One solve's budget: nodes counted, the clock and the cancel request looked at on the first
// node and every 256 after it, and the first reason to stop kept.

#include <chrono>
#include <cstdint>
#include <stop_token>

#include "solver/solver.h"

namespace morva::solver {

class Meter {
 public:
  Meter(const SolveBudget& budget, std::stop_token stop);

  // Counts a node; false once the search must stop.
  bool tick() {
    if (why_ != SolveStop::Done) return false;
    if (limit_ != 0 && nodes_ >= limit_) return halt(SolveStop::Nodes);
    ++nodes_;
    if ((nodes_ & 255) == 1) return look();
    return true;
  }
  bool halt(SolveStop why) {
    if (why_ == SolveStop::Done) why_ = why;
    return false;
  }
  SolveStop why() const { return why_; }
  std::uint64_t nodes() const { return nodes_; }

 private:
  bool look();

  std::uint64_t nodes_ = 0;
  std::uint64_t limit_;
  bool timed_;
  std::chrono::steady_clock::time_point deadline_;
  std::stop_token stop_;
  SolveStop why_ = SolveStop::Done;
};

}  // namespace morva::solver
