// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The budgets of the game's help, shared by the game and the figures measured of it. They count
// nodes, so the lines a hint and the demonstration follow are the same on every machine; only
// the hint's first solution has a time cap as well, as a player waits for it.

#include <cstdint>

#include "solver/solver.h"

namespace morva {

// "&Tipp" answers with a first solution and a few milliseconds of shortening...
inline constexpr SolveBudget kHintBudget{1000, 0, kDefaultSolverMemory, 10000};
// ...while the line the help follows is shortened behind it, from the same position, on the
// solver's thread: that line is the one hints and "&Vorführen" follow once it is there.
inline constexpr SolveBudget kHelpLineBudget{0, 20000000, kDefaultSolverMemory, 5000000};
// "&Vorführen" waits for that line once, then plays it.
inline constexpr SolveBudget kDemonstrationBudget = kHelpLineBudget;

// The demonstration's pace: a card move every step, a click on the stock in a thirtieth of one,
// so that the runs of clicks that bring a card up go by quickly.
inline constexpr int kDemonstrationStepMs = 300;
constexpr int DemonstrationClickMs(int stepMs) {
  return stepMs / 30;
}

}  // namespace morva
