// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/actions.h"

#include "board/present.h"
#include "game/rules.h"

namespace morva {

void Actions::present() {
  Present(view_, session_, AppearanceOf(settings_));
}

// The held card goes home, gliding from where it was let go.
void Actions::snapBack(int cell, Point from) {
  present();
  const Point home = Point{view_.cells[cell].left, view_.cells[cell].top};
  if (!(from == home)) GlideFrom(view_, cell, from);
}

void Actions::press(int cell, Button button, int x, int y) {
  Pointer& ptr = view_.pointer;
  const bool wasHolding = ptr.mode == PointerMode::Holding;
  const bool victory =
      PointerPressed(ptr, session_.position(), session_.canPlay(), view_.cells, cell, button, x, y);
  if (!wasHolding && ptr.mode == PointerMode::Holding) present();
  if (victory) victory_.start();
}

void Actions::mouseMove(int cell, Buttons held, int x, int y) {
  if (PointerMoved(view_.pointer, cell, held, x, y)) present();
}

void Actions::release() {
  const bool collector = settings_.switches.collector;
  const int cell = view_.pointer.cell;
  const Drop d = PointerReleased(view_.pointer, session_.position(), view_.cells);
  if (d.held) {
    // Put down where it was picked up: nothing at all happens, not even the collector.
    if (d.beneath) {
      snapBack(cell, d.from);
      return;
    }
    // The geometry chose the place; the rules decide. A row's 13th card takes nothing.
    if (d.move && IsLegal(session_.position(), *d.move)) {
      session_.play(*d.move, collector);
      return;
    }
    snapBack(cell, d.from);
  }
  if (collector) session_.collect();
}

void Actions::cancelDrag() {
  const int cell = view_.pointer.cell;
  if (const auto from = PointerCancelled(view_.pointer)) snapBack(cell, *from);
}

bool Actions::playMove(const Move& m) {
  cancelDrag();
  if (!session_.canPlay() || !IsLegal(session_.position(), m)) return false;
  session_.play(m, settings_.switches.collector);
  return true;
}

bool Actions::doubleClick(int cell) {
  const auto m = QuickMove(session_.position(), cell);
  return m && playMove(*m);
}

void Actions::stockClick() {
  session_.stock();
}

void Actions::collect() {
  session_.collect();
}

bool Actions::travel(Outcome (Session::*step)()) {
  victory_.stopFirst();
  cancelDrag();
  return (session_.*step)().changed();
}

bool Actions::undo() {
  return travel(&Session::undo);
}

bool Actions::redo() {
  return travel(&Session::redo);
}

void Actions::pressed(Key key) {
  const auto m = KeyPressed(view_.keys, session_.position(), key);
  if (!m) return;
  if (m->kind == MoveKind::Card) {
    playMove(*m);
  } else {
    session_.stock();
  }
}

void Actions::focusMove(Direction d) {
  pressed(d == Direction::Left    ? Key::Left
          : d == Direction::Right ? Key::Right
          : d == Direction::Up    ? Key::Up
                                  : Key::Down);
}

void Actions::focusEnter() {
  pressed(Key::Enter);
}

void Actions::focusCancel() {
  pressed(Key::Escape);
}

void Actions::replacing(const Session& /*s*/, OutcomeKind /*kind*/) {
  // A drag in progress (F2 with the button held) belongs to the old game.
  cancelDrag();
  view_.keys = Keys{};
}

}  // namespace morva
