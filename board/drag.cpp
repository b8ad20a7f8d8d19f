// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include "board/play.h"
#include "game/rules.h"

namespace morva {

namespace {

Rect CellRect(const Cell& c) {
  return Rect{c.left, c.top, c.left + kCellWidth, c.top + kCellHeight};
}

// Area of the overlap; rectangles that only touch do not overlap.
long OverlapArea(const Rect& a, const Rect& b) {
  const int w = std::min(a.right, b.right) - std::max(a.left, b.left);
  const int h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return w > 0 && h > 0 ? static_cast<long>(w) * h : 0;
}

// The row's top card, with the dragged card counted as already lifted off.
bool IsRowTop(const Position& p, int index, int dragged) {
  if (index % kRowLength == kRowLength - 1) return true;
  const int next = index + 1;
  return next == dragged || CellCard(p, next) == kNoCard;
}

// A place the dragged card could land on, as the position has it; whether it may is the rules'.
bool IsCandidate(const Game& g, int i, int dragged) {
  const Position& p = g.session.position();
  if (i == dragged || !g.board[i].visible) return false;
  if (CellCard(p, i) != kNoCard) {
    return CellOpen(p, i) && (IsFoundation(i) || IsRowTop(p, i, dragged));
  }
  return IsRowStart(i) || IsFoundation(i);
}

// The press-and-release-without-moving case: the card lands on the one beneath it.
bool IsCardBeneath(int target, int dragged) {
  return IsRowCell(dragged) && target == dragged - 1 && RowOf(target) == RowOf(dragged);
}

}  // namespace

void Press(Game& g, int index, Button button, int x, int y) {
  // A second press during a drag must not take a new home from the moved card.
  if (button == Button::Left && CanPickUp(g.session.position(), index) && !g.drag.Dragging &&
      g.session.canPlay()) {
    g.drag.Dragging = true;
    g.drag.DragIndex = index;
    BeginDrag(g, index, x, y);
  }
  if (button == Button::Right) StartVictory(g);
}

void MouseMove(Game& g, int index, Buttons held, int x, int y) {
  if (held.left && !held.right && !held.middle && g.drag.Dragging && index == g.drag.DragIndex) {
    DragTo(g, index, x, y);
  }
}

void Release(Game& g, int /*index*/, int /*x*/, int /*y*/) {
  const bool collector = g.option(Switch::Collector);
  if (g.drag.Dragging) {
    g.drag.Dragging = false;
    const int target = FindDropTarget(g, g.drag.DragIndex);
    // Put down where it was picked up: nothing at all happens, not even the collector.
    if (IsCardBeneath(target, g.drag.DragIndex)) {
      SnapBack(g);
      return;
    }
    if (target != -1) {
      const auto m = Move::Card(PlaceOfCell(g.drag.DragIndex), PlaceOfCell(target));
      // The geometry chose the place; the rules decide. A row's 13th card takes nothing.
      if (IsLegal(g.session.position(), m)) {
        g.session.play(m, collector);
        return;
      }
    }
    SnapBack(g);
  }
  if (collector) g.session.collect();
}

void CancelDrag(Game& g) {
  if (!g.drag.Dragging) return;
  g.drag.Dragging = false;
  SnapBack(g);
}

void BeginDrag(Game& g, int index, int x, int y) {
  g.drag.DragHome = Point{g.board[index].left, g.board[index].top};
  g.drag.at = g.drag.DragHome;
  g.drag.GrabX = x;
  g.drag.GrabY = y;
  Present(g);
}

void DragTo(Game& g, int /*index*/, int x, int y) {
  g.drag.at = Point{g.drag.at.x + (x - g.drag.GrabX), g.drag.at.y + (y - g.drag.GrabY)};
  Present(g);
}

void SnapBack(Game& g) {
  const Point from = g.drag.at;
  g.drag.at = g.drag.DragHome;
  Present(g);
  if (g.board.view && !(from == g.drag.DragHome)) g.board.view->cellArrived(g.drag.DragIndex, from);
}

int FindDropTarget(const Game& g, int dragged) {
  const Rect r = CellRect(g.board[dragged]);
  long best = 0;
  int result = -1;
  for (int i = 0; i <= kLastFoundation; ++i) {
    if (!IsCandidate(g, i, dragged)) continue;
    const long area = OverlapArea(r, CellRect(g.board[i]));
    if (best < area) {
      best = area;
      result = i;
    }
  }
  return result;
}

}  // namespace morva
