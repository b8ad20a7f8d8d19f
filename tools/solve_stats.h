// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// morva-solve --stats: a range of deals counted by worker processes, block by block, in bounded
// memory whatever the range; with a checkpoint file, each block once, over as many runs as it
// takes.

#include <cstdint>
#include <stdexcept>
#include <string>

#include "solver/solver.h"

namespace morva::tools {

// The numbers of a block of the checkpoint: 1..1000000, 1000001..2000000, ...
inline constexpr std::uint64_t kBlockDeals = 1000000;

struct StatsRun {
  std::uint32_t first = 1;
  std::uint32_t last = 1;
  SolveGoal goal = SolveGoal::AnySolution;
  SolveBudget budget;
  unsigned jobs = 1;
  std::string checkpoint;  // a file to read the blocks counted from and add to; empty for none
};

// A checkpoint that cannot be used, said in the tool's language.
struct CheckpointError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Counts what is left of the range and prints the summary of all of it counted so far; 1 when a
// worker failed.
int RunStats(const StatsRun& run);

}  // namespace morva::tools
