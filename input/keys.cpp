// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/keys.h"

#include <cstdlib>
#include <limits>

#include "game/cells.h"
#include "game/rules.h"
#include "view/cells.h"

namespace morva {

namespace {

// Lets the game be played by keyboard, with a frame that moves between piles and a card that can
// be picked up and put down. Keys holds the framed cell and the picked one, each -1 for none.
// KeyPressed() changes that state and returns a move when a key asks for one; it never changes the
// position. As rows grow and shrink, the framed cell is pulled back to its row's present top
// before it is used.
Point Centre(int cell) {
  const Point home = CellHome(cell);
  return Point{home.x + kCellWidth / 2, home.y + kCellHeight / 2};
}

std::optional<Move> Stock(const Position& p) {
  Move m;
  if (!StockMove(p, m)) return std::nullopt;
  return m;
}

}  // namespace

// One cell for each pile, 18 in all. The order counts: the first is where the frame appears, and
// an earlier cell wins a tie in NextFocus().
std::vector<int> FocusCells(const Position& p) {
  std::vector<int> cells;
  for (int r = 0; r < kRowCount; ++r) cells.push_back(RowTopCell(p, r));
  for (int f = kFirstFoundation; f <= kLastFoundation; ++f) cells.push_back(f);
  cells.push_back(kStockCell);
  cells.push_back(kWasteTopCell);
  return cells;
}

// Without a frame it gives the first cell, whatever the direction; with nothing ahead it stays
// where it is.
int NextFocus(const Position& p, int from, Direction d) {
  const auto cells = FocusCells(p);
  if (from < 0) return cells.front();
  const Point a = Centre(from);
  int best = from;
  long bestScore = std::numeric_limits<long>::max();
  for (const int c : cells) {
    if (c == from) continue;
    const Point b = Centre(c);
    const long dx = b.x - a.x, dy = b.y - a.y;
    // Ahead in the direction asked, and the nearest there; sideways distance weighs double.
    long ahead = 0, side = 0;
    switch (d) {
      case Direction::Left:
        // y grows downwards, so up is the negative of dy, as left is of dx.
        ahead = -dx, side = dy;
        break;
      case Direction::Right:
        ahead = dx, side = dy;
        break;
      case Direction::Up:
        ahead = -dy, side = dx;
        break;
      case Direction::Down:
        ahead = dy, side = dx;
        break;
    }
    if (ahead <= 0) continue;
    // A cell 30 ahead and 10 aside scores 50 and loses to one 45 straight ahead.
    const long score = ahead + 2 * std::labs(side);
    if (score < bestScore) {
      bestScore = score;
      best = c;
    }
  }
  return best;
}

// For use after the position has changed. The frame follows its row: on cell 17, with row 1 now
// down to 3 cards, it goes to 15. A picked card does not follow; it is let go once its cell can no
// longer be picked up.
void FollowPosition(Keys& k, const Position& p) {
  if (k.focus >= 0 && IsRowCell(k.focus)) k.focus = RowTopCell(p, RowOf(k.focus));
  if (k.picked >= 0 && !CanPickUp(p, k.picked)) k.picked = -1;
}

std::optional<Move> KeyPressed(Keys& k, const Position& p, Key key) {
  switch (key) {
    case Key::Space:
      // Works in either mode and leaves the frame and a picked card as they are.
      return Stock(p);
    case Key::Escape:
      k.picked = -1;
      return std::nullopt;
    case Key::Left:
    case Key::Right:
    case Key::Up:
    case Key::Down: {
      // The rows change under the frame as cards come and go: keep it on the row's present top.
      if (k.focus >= 0 && IsRowCell(k.focus)) k.focus = RowTopCell(p, RowOf(k.focus));
      const Direction d = key == Key::Left    ? Direction::Left
                          : key == Key::Right ? Direction::Right
                          : key == Key::Up    ? Direction::Up
                                              : Direction::Down;
      k.focus = NextFocus(p, k.focus, d);
      return std::nullopt;
    }
    case Key::Enter:
      break;
  }
  // The first Enter only brings up the frame, so nothing is played from a cell the player has not
  // seen marked.
  if (k.focus < 0) {
    k.focus = FocusCells(p).front();
    return std::nullopt;
  }
  if (IsRowCell(k.focus)) k.focus = RowTopCell(p, RowOf(k.focus));
  switch (k.mode()) {
    case KeyMode::Framing:
      // The stock is asked first because its card can never be picked up.
      if (k.focus == kStockCell) return Stock(p);
      if (CanPickUp(p, k.focus)) k.picked = k.focus;
      return std::nullopt;
    case KeyMode::Holding:
      break;
  }
  // Remembered before it is cleared: this Enter ends the holding whether or not a move comes of
  // it.
  const int from = k.picked;
  k.picked = -1;
  // Only a row or a foundation takes a card; anywhere else it goes home.
  if (from == k.focus || !(IsRowCell(k.focus) || IsFoundation(k.focus))) return std::nullopt;
  // Picked 17 and framed 104 become row 1 to foundation 0. The rules are not consulted here, so
  // the move can be an illegal one; IsLegal() tells.
  return Move::Card(PlaceOfCell(from), PlaceOfCell(k.focus));
}

}  // namespace morva
