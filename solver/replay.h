// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A search's steps as the game's moves: a reserve card is brought to the waste top by clicks on
// the stock (the fewest, both copies of a face being alike), and a card home goes to the first
// foundation that takes it.

#include <vector>

#include "game/move.h"
#include "game/position.h"
#include "solver/layout.h"

namespace morva::solver {

// The position must be the one the search started from. Throws std::logic_error when a step
// does not fit it.
std::vector<Move> Replay(const Position& start, const std::vector<Step>& steps);

}  // namespace morva::solver
