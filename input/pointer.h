// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pointer as a small state machine: idle, or holding a card that follows it. A press picks a
// card up, a move carries it, a release asks one geometric question (which place does the card
// overlap most?) and becomes a move for the rules to decide, or nothing: the card goes home.

#include <optional>

#include "game/move.h"
#include "game/position.h"
#include "view/cells.h"

namespace morva {

enum class Button { Left, Right, Middle };
struct Buttons {
  bool left = false, right = false, middle = false;
};

enum class PointerMode { Idle, Holding };

struct Pointer {
  PointerMode mode = PointerMode::Idle;
  int cell = -1;  // the card held
  Point home;     // where it was picked up (twips)
  Point at;       // where it is now
  int grabX = 0;  // where it was grabbed, relative to the card
  int grabY = 0;
};

// A press on a cell at a point relative to it. A left press on a card that may be picked up
// holds it (a second press during a hold keeps the first card); true when a right press asks for
// the bouncing cards.
bool PointerPressed(Pointer& ptr, const Position& p, bool canPlay, const CellArray& shown, int cell,
                    Button button, int x, int y);
// The held card follows the pointer while only the left button is down; true when it moved.
bool PointerMoved(Pointer& ptr, int cell, Buttons held, int x, int y);

// What a release leaves: whether a card was held and where it was let go, and the move it asks
// for; `beneath` when it was put down on the card it was picked up from (nothing happens at all).
struct Drop {
  bool held = false;
  bool beneath = false;
  Point from;
  std::optional<Move> move;
};
Drop PointerReleased(Pointer& ptr, const Position& p, const CellArray& shown);
// A hold given up (focus lost, window hidden, a new deal): where the card was let go, if held.
std::optional<Point> PointerCancelled(Pointer& ptr);

// The place a held card overlaps most of the cells that could take it, as the shown cells lie;
// -1 for none. Whether it may go there is the rules'.
int FindDropTarget(const CellArray& shown, const Position& p, int dragged);

// Where a double-click sends a card that may be picked up: the first foundation it fits, else
// the first row (in row order) whose top card it fits; nothing otherwise.
std::optional<Move> QuickMove(const Position& p, int cell);

}  // namespace morva
