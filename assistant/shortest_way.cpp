// SPDX-License-Identifier: GPL-3.0-or-later
#include "assistant/shortest_way.h"

#include <utility>

namespace morva {

SolveResult ProveShortestWay(const Position& from, std::stop_token stop,
                             const std::function<void(const SolveResult&)>& first) {
  SolveResult found = Solve(from, SolveGoal::AnySolution, kFirstWayBudget, stop);
  if (first && found.verdict != SolveVerdict::Unknown) first(found);
  if (found.verdict == SolveVerdict::Lost || stop.stop_requested()) return found;
  SolveResult proof = Solve(from, SolveGoal::FewestMoves, kShortestWayBudget, std::move(stop));
  // The proof's own first solution may come later than the one found alone: that one stands.
  if (proof.verdict == SolveVerdict::Unknown && found.verdict == SolveVerdict::Winnable) {
    return found;
  }
  return proof;
}

}  // namespace morva
