// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/play.h"
#include "game/rules.h"

namespace morva {

namespace {

// The held card goes home, gliding from where it was let go.
void SnapBack(Game& g, int cell, Point from) {
  Present(g);
  const Point home = Point{g.board[cell].left, g.board[cell].top};
  if (g.board.view && !(from == home)) g.board.view->cellArrived(cell, from);
}

}  // namespace

void Press(Game& g, int index, Button button, int x, int y) {
  const bool wasHolding = g.drag.mode == PointerMode::Holding;
  const bool victory = PointerPressed(g.drag, g.session.position(), g.session.canPlay(), g.board,
                                      index, button, x, y);
  if (!wasHolding && g.drag.mode == PointerMode::Holding) Present(g);
  if (victory) StartVictory(g);
}

void MouseMove(Game& g, int index, Buttons held, int x, int y) {
  if (PointerMoved(g.drag, index, held, x, y)) Present(g);
}

void Release(Game& g, int /*index*/, int /*x*/, int /*y*/) {
  const bool collector = g.option(Switch::Collector);
  const int cell = g.drag.cell;
  const Drop d = PointerReleased(g.drag, g.session.position(), g.board);
  if (d.held) {
    // Put down where it was picked up: nothing at all happens, not even the collector.
    if (d.beneath) {
      SnapBack(g, cell, d.from);
      return;
    }
    // The geometry chose the place; the rules decide. A row's 13th card takes nothing.
    if (d.move && IsLegal(g.session.position(), *d.move)) {
      g.session.play(*d.move, collector);
      return;
    }
    SnapBack(g, cell, d.from);
  }
  if (collector) g.session.collect();
}

void CancelDrag(Game& g) {
  const int cell = g.drag.cell;
  if (const auto from = PointerCancelled(g.drag)) SnapBack(g, cell, *from);
}

}  // namespace morva
