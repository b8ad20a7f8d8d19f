// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A solution found earlier, from where it was found: while the game follows it, its next move
// is known without searching again.

#include <optional>
#include <vector>

#include "game/move.h"
#include "game/position.h"

namespace morva {

struct KnownLine {
  Position start;
  std::vector<Move> moves;
  bool settled = false;  // shortened as far as the help's budget goes

  std::optional<Move> nextFrom(const Position& now) const;
  // The moves the line still has from `now`; empty when the game is not on it.
  std::vector<Move> movesLeft(const Position& now) const;
};

}  // namespace morva
