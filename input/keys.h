// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Play by keys as a small state machine: a frame over a place (the row tops, the foundations,
// the stock and the waste), and a card picked up with Enter to be put down on the next framed
// place. A key becomes a move, a change of the frame, or nothing.

#include <optional>
#include <vector>

#include "game/move.h"
#include "game/position.h"

namespace morva {

enum class Direction { Left, Right, Up, Down };
enum class Key { Left, Right, Up, Down, Enter, Escape, Space };

// Framing: the frame marks a place (or none yet); Holding: a card is picked up as well.
enum class KeyMode { Framing, Holding };

struct Keys {
  int focus = -1;   // the framed cell
  int picked = -1;  // the cell of the card picked up
  KeyMode mode() const { return picked < 0 ? KeyMode::Framing : KeyMode::Holding; }
  bool operator==(const Keys&) const = default;
};

// The places the frame visits, a row by its present top.
std::vector<int> FocusCells(const Position& p);
// The nearest place in the direction asked; the first place when none is framed.
int NextFocus(const Position& p, int from, Direction d);
// The frame kept on the row's present top as cards come and go, and a picked card that can no
// longer be picked up let go.
void FollowPosition(Keys& k, const Position& p);

// What a key asks: a move (a card put down, a turn of the stock) or nothing. Whether a card move
// is legal is the rules' to say; an unfit one sends the card home.
std::optional<Move> KeyPressed(Keys& k, const Position& p, Key key);

}  // namespace morva
