// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/pointer.h"

#include <algorithm>

#include "game/cells.h"
#include "game/rules.h"

namespace morva {

namespace {

// Carries one drag from press to release and ends it in at most one move for the rules to judge.
// The press stores the cell and its shown position in the Pointer, each accepted move shifts only
// `at`, and the release picks the cell whose rectangle the card overlaps most. That overlap is
// measured from shown[dragged], not from `at`, so the shown cells must already carry the held
// card's latest position when the release is handled. QuickMove stands apart from the drag state
// and asks the rules directly.
Rect CellRect(const Cell& c) {
  return Rect{c.left, c.top, c.left + kCellWidth, c.top + kCellHeight};
}

// Area of the overlap; rectangles that only touch do not overlap.
long OverlapArea(const Rect& a, const Rect& b) {
  // Spans 0..10 and 6..16 share min(10, 16) - max(0, 6) = 4; a gap gives a negative number. Both
  // signs are tested because two negative sides would multiply to a positive area.
  const int w = std::min(a.right, b.right) - std::max(a.left, b.left);
  const int h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return w > 0 && h > 0 ? static_cast<long>(w) * h : 0;
}

// The row's top card, with the dragged card counted as already lifted off.
bool IsRowTop(const Position& p, int index, int dragged) {
  // The last cell of a row has no successor in it; index + 1 would look into another row.
  if (index % kRowLength == kRowLength - 1) return true;
  const int next = index + 1;
  return next == dragged || CellCard(p, next) == kNoCard;
}

// A place the dragged card could land on, as the position has it; whether it may is the rules'.
bool IsCandidate(const CellArray& shown, const Position& p, int i, int dragged) {
  if (i == dragged || !shown[i].visible) return false;
  if (CellCard(p, i) != kNoCard) {
    // Foundations skip the row test, since their neighbouring indices are not cards lying on top
    // of them.
    return CellOpen(p, i) && (IsFoundation(i) || IsRowTop(p, i, dragged));
  }
  return IsRowStart(i) || IsFoundation(i);
}

// The press-and-release-without-moving case: the card lands on the one beneath it.
bool IsCardBeneath(int target, int dragged) {
  return IsRowCell(dragged) && target == dragged - 1 && RowOf(target) == RowOf(dragged);
}

}  // namespace

bool PointerPressed(Pointer& ptr, const Position& p, bool canPlay, const CellArray& shown, int cell,
                    Button button, int x, int y) {
  if (button == Button::Left && ptr.mode == PointerMode::Idle && canPlay && CanPickUp(p, cell)) {
    ptr.mode = PointerMode::Holding;
    ptr.cell = cell;
    ptr.home = Point{shown[cell].left, shown[cell].top};
    ptr.at = ptr.home;
    ptr.grabX = x;
    ptr.grabY = y;
  }
  return button == Button::Right;
}

bool PointerMoved(Pointer& ptr, int cell, Buttons held, int x, int y) {
  if (!held.left || held.right || held.middle) return false;
  if (ptr.mode != PointerMode::Holding || cell != ptr.cell) return false;
  // x and y are relative to the card, which itself moves. Grabbed at 30 and now at 35, it shifts
  // by 5; once shown there, a resting pointer reads 30 again and adds nothing. The grab point
  // therefore stays fixed for the whole hold.
  ptr.at = Point{ptr.at.x + (x - ptr.grabX), ptr.at.y + (y - ptr.grabY)};
  return true;
}

Drop PointerReleased(Pointer& ptr, const Position& p, const CellArray& shown) {
  Drop d;
  if (ptr.mode != PointerMode::Holding) return d;
  d.held = true;
  d.from = ptr.at;
  const int target = FindDropTarget(shown, p, ptr.cell);
  // Cleared ahead of both returns, so every release ends the hold; ptr.cell is still needed below.
  ptr.mode = PointerMode::Idle;
  if (IsCardBeneath(target, ptr.cell)) {
    d.beneath = true;
    return d;
  }
  if (target != -1) d.move = Move::Card(PlaceOfCell(ptr.cell), PlaceOfCell(target));
  return d;
}

std::optional<Point> PointerCancelled(Pointer& ptr) {
  if (ptr.mode != PointerMode::Holding) return std::nullopt;
  ptr.mode = PointerMode::Idle;
  return ptr.at;
}

int FindDropTarget(const CellArray& shown, const Position& p, int dragged) {
  const Rect r = CellRect(shown[dragged]);
  long best = 0;
  int result = -1;
  for (int i = 0; i <= kLastFoundation; ++i) {
    if (!IsCandidate(shown, p, i, dragged)) continue;
    const long area = OverlapArea(r, CellRect(shown[i]));
    // Strictly less: a zero overlap is never chosen, and of equal areas the lower index wins.
    if (best < area) {
      best = area;
      result = i;
    }
  }
  return result;
}

std::optional<Move> QuickMove(const Position& p, int cell) {
  if (!CanPickUp(p, cell)) return std::nullopt;
  const Place from = PlaceOfCell(cell);
  for (int f = 0; f < kFoundationCount; ++f) {
    const Move m = Move::Card(from, FoundationPlace(f));
    if (IsLegal(p, m)) return m;
  }
  for (int r = 0; r < kRowCount; ++r) {
    const Move m = Move::Card(from, RowPlace(r));
    // Empty rows are passed over, so a card that fits nowhere else stays where it is.
    if (p.rows[r].count > 0 && IsLegal(p, m)) return m;
  }
  return std::nullopt;
}

}  // namespace morva
