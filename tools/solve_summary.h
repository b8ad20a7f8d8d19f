// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words and the closing figures of morva-solve's results, in the tool's language.

#include <string>

#include "solve_stats.h"
#include "solve_tally.h"
#include "solver/solver.h"

namespace morva::tools {

// "winnable" / "gewinnbar", ...
const char* VerdictWord(SolveVerdict v);
// "budget 3000000 nodes and no time limit per deal", ...
std::string BudgetText(const SolveBudget& b);

// The figures of `total`, the deals of the range counted so far; `times` of this run's deals.
void PrintSummary(const StatsRun& run, const Tally& total, const TimeTally& times);

}  // namespace morva::tools
