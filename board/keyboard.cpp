// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/play.h"

namespace morva {

// Turns keys into play: FocusMove, FocusEnter and FocusCancel each hand one key to Pressed, which
// has KeyPressed work out a move from the current position and plays it, if there is one.
int RowFocusCell(const Game& g, int row) {
  return RowTopCell(g.session.position(), row);
}

std::vector<int> FocusCells(const Game& g) {
  return FocusCells(g.session.position());
}

int NextFocus(const Game& g, int from, Direction d) {
  return NextFocus(g.session.position(), from, d);
}

namespace {

void Pressed(Game& g, Key key) {
  const auto m = KeyPressed(g.keyboard, g.session.position(), key);
  if (!m) return;
  if (m->kind == MoveKind::Card) {
    PlayMove(g, *m);
  } else {
    // Any other kind goes straight to the session, so PlayMove's drag cancel and legality check do
    // not run for it.
    g.session.stock();
  }
}

}  // namespace

void FocusMove(Game& g, Direction d) {
  Pressed(g, d == Direction::Left    ? Key::Left
             : d == Direction::Right ? Key::Right
             : d == Direction::Up    ? Key::Up
                                     : Key::Down);
}

void FocusEnter(Game& g) {
  Pressed(g, Key::Enter);
}

void FocusCancel(Game& g) {
  Pressed(g, Key::Escape);
}

}  // namespace morva
