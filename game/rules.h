// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of the game over positions and moves, in one place: which moves a position allows,
// what a move does, the collector, and when the game is won. Pure functions: nothing here
// paints, plays a sound or reads a clock.

#include <array>
#include <cstddef>

#include "game/move.h"
#include "game/position.h"

namespace morva {

// Room for every move a position can allow: 9 sources to 16 card targets, and the stock.
struct MoveList {
  std::array<Move, 160> items{};
  std::size_t count = 0;

  void push(const Move& m) { items[count++] = m; }
  const Move* begin() const { return items.data(); }
  const Move* end() const { return items.data() + count; }
  std::size_t size() const { return count; }
  bool empty() const { return count == 0; }
};

// The card a move would take, or -1 when its source holds none.
CardId MovingCard(const Position& p, const Move& m);

// Card moves: a row's top card or the waste's top onto another row's top card of the other
// colour and one rank higher (a row holds 13 cards at most), onto any empty row, or onto a
// foundation: an ace on an empty one, the next card of its suit on the others. Plus the stock:
// a turn while it holds cards, the turn-back of the waste once it is empty.
bool IsLegal(const Position& p, const Move& m);
MoveList LegalMoves(const Position& p);

// The position after a legal move: a row's card laid bare turns face up; a card move counts one.
Position Apply(const Position& p, const Move& m);
void ApplyInPlace(Position& p, const Move& m);

// A click on the stock: a turn, the turn-back, or nothing when both piles are empty.
bool StockMove(const Position& p, Move& m);

// The collector's next move in its scan order (foundations in turn, rows in turn, each row's
// top looked at once per foundation), continuing a pass; false when a whole pass moved nothing.
struct CollectorScan {
  int foundation = 0;
  int row = 0;
  bool movedThisPass = false;
};
bool NextCollectorMove(const Position& p, CollectorScan& scan, Move& m);

bool IsWon(const Position& p);

}  // namespace morva
