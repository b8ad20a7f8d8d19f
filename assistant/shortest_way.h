// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The proof of the shortest way from a position: the one "&Lösbar?" gives, and the one to tell
// after a win from the deal's start. It runs on the caller's thread until done, within about ten
// seconds, so a user interface runs it on a thread of its own.

#include <functional>
#include <stop_token>

#include "game/position.h"
#include "solver/solver.h"

namespace morva {

// The first solution is searched for alone, so that what it shows can be said at once.
inline constexpr SolveBudget kFirstWayBudget{1000, 0, kDefaultSolverMemory, 0};
// The proof: the fewest card moves, proven if ten seconds allow.
inline constexpr SolveBudget kShortestWayBudget{10000, 0, kDefaultSolverMemory, 0};

// A search for the fewest card moves (SolveGoal::FewestMoves). `first`, when given, hears a first
// solution or a lost verdict as soon as it is known, on the caller's thread, before the proof
// goes on; a lost position is not searched again. A cancelled search ends with what it knows.
SolveResult ProveShortestWay(const Position& from, std::stop_token stop = {},
                             const std::function<void(const SolveResult&)>& first = {});

}  // namespace morva
