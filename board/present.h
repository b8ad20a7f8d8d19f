// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cells are the picture of the game, derived from it after every change.

#include "board/view.h"
#include "session/session.h"
#include "store/settings.h"

namespace morva {

// What the player chose to see: the back, "&Zeige Karte", the colour of empty places.
Appearance AppearanceOf(const Settings& s);
// The held card and the victory over the derived picture.
Overlay OverlayOf(const View& v);
// The cells derived anew, with the overlay on them; the cells' view hears what changed.
void Present(View& v, const Session& s, const Appearance& a);
// The cell's card glides from `from` to its place, when glides are on; the view is told.
void GlideFrom(View& v, int cell, Point from);
// Every glide at its place at once; the view is told.
void LandGlides(View& v);

}  // namespace morva
