// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the table shows besides the position: the cells derived from it, the pointer's and the
// keys' state, the bouncing card of the victory and the cards gliding home. Plain values with one
// owner, the window.

#include <cstdint>

#include "input/keys.h"
#include "input/pointer.h"
#include "view/cells.h"
#include "view/derive.h"
#include "view/glide.h"

namespace morva {

struct Victory {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t dx = 0;
  std::int32_t dy = 0;
  // The bouncing card has a surface of its own, so cell 0 keeps its picture.
  Picture card;
  bool running = false;  // a value of its own, not a timer's state
};

struct View {
  CellArray cells = Derive(Position{}, Appearance{});
  Pointer pointer;
  Keys keys;
  Victory victory;
  Glides glides;
};

}  // namespace morva
