// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/play.h"

namespace morva {

Appearance AppearanceOf(const Game& g) {
  return Appearance{g.BackDesign, g.option(Switch::ShowCards), g.EmptyColor};
}

Overlay OverlayOf(const Game& g) {
  Overlay o;
  if (g.drag.Dragging) {
    o.held = g.drag.DragIndex;
    o.heldAt = g.drag.at;
  }
  o.victory = g.victory.running;
  return o;
}

void Present(Game& g) {
  Present(g.board, Shown(g.session.position(), AppearanceOf(g), OverlayOf(g)));
}

}  // namespace morva
