// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board's 115 cells as a function of the game: what the position holds, shown as the player
// chose (the card back, "&Zeige Karte", the colour of empty places). Nothing patches a cell; the
// cells are derived again after every change, so they cannot drift from the position.

#include <cstdint>

#include "game/position.h"
#include "view/cells.h"

namespace morva {

struct Appearance {
  std::int32_t back = kFirstBack;
  bool showCards = false;  // closed cards show their faces
  std::uint32_t emptyColour = 0;
  bool operator==(const Appearance&) const = default;
};

// Every cell's picture, visibility and place, and the stacking: each row's cards on the ones
// before them, the waste's top on the card beneath it. Before the first deal nothing shows.
CellArray Derive(const Position& p, const Appearance& a);

// What moves over the derived picture for a while and never changes the position: a card held
// by the pointer, or the bouncing cards of the victory, which hide the table.
struct Overlay {
  int held = -1;  // the cell of the card the pointer holds
  Point heldAt;   // where that card is now (twips)
  bool victory = false;
  bool operator==(const Overlay&) const = default;
};

// The derived picture with the overlay on it; without an overlay, exactly Derive's.
CellArray Shown(const Position& p, const Appearance& a, const Overlay& o);

}  // namespace morva
