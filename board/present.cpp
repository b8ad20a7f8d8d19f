// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/present.h"

namespace morva {

// Derives the cells from the session's position, the settings and the overlay, and tells an
// attached view when glides start or land.
Appearance AppearanceOf(const Settings& s) {
  return Appearance{s.cardBack, s.switches.showCards, s.emptyColour};
}

Overlay OverlayOf(const View& v) {
  Overlay o;
  // In any other pointer mode the held fields keep Overlay's defaults.
  if (v.pointer.mode == PointerMode::Holding) {
    o.held = v.pointer.cell;
    o.heldAt = v.pointer.at;
  }
  o.victory = v.victory.running;
  return o;
}

void Present(View& v, const Session& s, const Appearance& a) {
  Present(v.cells, Shown(s.position(), a, OverlayOf(v)));
}

void GlideFrom(View& v, int cell, Point from) {
  if (!v.glides.on) return;
  Launch(v.glides, cell, from);
  if (v.cells.view) v.cells.view->glidesChanged();
}

void LandGlides(View& v) {
  // With no glide running the view is not told.
  if (!v.glides.running()) return;
  Land(v.glides);
  if (v.cells.view) v.cells.view->glidesChanged();
}

}  // namespace morva
