// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/play.h"

namespace morva {

Appearance AppearanceOf(const Game& g) {
  return Appearance{g.cardBack, g.option(Switch::ShowCards), g.emptyColour};
}

Overlay OverlayOf(const Game& g) {
  Overlay o;
  if (g.drag.mode == PointerMode::Holding) {
    o.held = g.drag.cell;
    o.heldAt = g.drag.at;
  }
  o.victory = g.victory.running;
  return o;
}

void Present(Game& g) {
  Present(g.board, Shown(g.session.position(), AppearanceOf(g), OverlayOf(g)));
}

}  // namespace morva
