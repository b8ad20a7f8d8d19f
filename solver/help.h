// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The budgets of the game's help, shared by the game and the figures measured of it. The first
// solution gets time, as a player waits for it; the shortening that follows counts nodes, so the
// line a hint or the demonstration follows is the same on every machine.

#include <cstdint>

#include "solver/solver.h"

namespace morva {

// "&Tipp": a first solution, then about a twentieth of a second of shortening.
inline constexpr SolveBudget kHintBudget{3000, 0, kDefaultSolverMemory, 150000};
// "&Vorführen" waits for its line once, and then plays it for a minute: more shortening. A
// hint's line is shortened as far behind the hint, while the player looks at it.
inline constexpr SolveBudget kDemonstrationBudget{10000, 0, kDefaultSolverMemory, 5000000};
// "&Lösbar?": the shortest line, proven if ten seconds allow.
inline constexpr SolveBudget kVerdictBudget{10000, 0, kDefaultSolverMemory, 0};

}  // namespace morva
