// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdlib>
#include <limits>

#include "board/play.h"
#include "game/rules.h"

namespace morva {

int RowFocusCell(const Game& g, int row) {
  const int count = g.session.position().rows[row].count;
  return RowStart[row] + (count ? count - 1 : 0);
}

namespace {

Point Centre(int cell) {
  const Point home = CellHome(cell);
  return Point{home.x + kCellWidth / 2, home.y + kCellHeight / 2};
}

}  // namespace

std::vector<int> FocusCells(const Game& g) {
  std::vector<int> cells;
  for (int r = 0; r < kRowCount; ++r) cells.push_back(RowFocusCell(g, r));
  for (int f = kFirstFoundation; f <= kLastFoundation; ++f) cells.push_back(f);
  cells.push_back(kStockCell);
  cells.push_back(kWasteTopCell);
  return cells;
}

int NextFocus(const Game& g, int from, Direction d) {
  const auto cells = FocusCells(g);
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
    const long score = ahead + 2 * std::labs(side);
    if (score < bestScore) {
      bestScore = score;
      best = c;
    }
  }
  return best;
}

void FocusMove(Game& g, Direction d) {
  KeyboardState& k = g.keyboard;
  // The rows change under the frame as cards come and go: keep it on the row's present top.
  if (k.focus >= 0 && IsRowCell(k.focus)) k.focus = RowFocusCell(g, RowOf(k.focus));
  k.focus = NextFocus(g, k.focus, d);
}

void FocusEnter(Game& g) {
  KeyboardState& k = g.keyboard;
  if (k.focus < 0) {
    k.focus = FocusCells(g).front();
    return;
  }
  if (IsRowCell(k.focus)) k.focus = RowFocusCell(g, RowOf(k.focus));
  if (k.picked < 0) {
    if (k.focus == kStockCell) {
      StockClick(g);
    } else if (CanPickUp(g.session.position(), k.focus)) {
      k.picked = k.focus;
    }
    return;
  }
  const int from = k.picked;
  k.picked = -1;
  // An unfit target sends the card home, as a drop does: nothing moves.
  if (from != k.focus) PlayMove(g, Move::Card(PlaceOfCell(from), PlaceOfCell(k.focus)));
}

void FocusCancel(Game& g) {
  g.keyboard.picked = -1;
}

}  // namespace morva
