// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Undo and redo within a game. A step is a player's action and the collector's moves after it.
// Undo and redo never lower the move count: every card moved back or again counts one.

#include <cstddef>
#include <vector>

#include "game/move.h"
#include "game/position.h"

namespace morva {

struct Step {
  std::vector<Move> moves;  // in the order made
  Position before;
  Position after;

  int cardMoves() const;
};

struct History {
  std::vector<Step> steps;
  std::size_t done = 0;  // steps[0..done) are made; the rest can be redone

  bool canUndo() const { return done > 0; }
  bool canRedo() const { return done < steps.size(); }
  // A new step drops whatever could have been redone.
  void record(Step step);
  void clear();
};

// The position after undoing or redoing the next step from `now`, and the history moved on;
// false (nothing changed) when there is nothing to undo or redo.
bool Undo(History& h, Position& now);
bool Redo(History& h, Position& now);

}  // namespace morva
