// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/play.h"
#include "game/rules.h"

namespace morva {

// Plays a move made without dragging; DoubleClick finds one for the cell and goes through PlayMove
// too.
bool PlayMove(Game& g, const Move& m) {
  CancelDrag(g);
  // The drag is cancelled even when the move is refused.
  if (!g.session.canPlay() || !IsLegal(g.session.position(), m)) return false;
  g.session.play(m, g.option(Switch::Collector));
  return true;
}

bool DoubleClick(Game& g, int cell) {
  const auto m = QuickMove(g.session.position(), cell);
  return m && PlayMove(g, *m);
}

}  // namespace morva
