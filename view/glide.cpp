// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/glide.h"

#include <algorithm>
#include <cmath>

namespace morva {

// Launch replaces a cell's glide rather than adding a second, so DrawnAt's first match is the only
// one; once Advance or Land removes it, the cell is drawn at its own place again.
void Launch(Glides& g, int cell, Point from) {
  if (!g.on) return;
  std::erase_if(g.cards, [cell](const Glide& c) { return c.cell == cell; });
  g.cards.push_back(Glide{cell, from, 0});
}

void Advance(Glides& g, int steps) {
  for (Glide& c : g.cards) c.step = std::min(kGlideSteps, c.step + steps);
  std::erase_if(g.cards, [](const Glide& c) { return c.step >= kGlideSteps; });
}

void Land(Glides& g) {
  g.cards.clear();
}

Point DrawnAt(const Glides& g, const CellArray& cells, int cell) {
  const Point home{cells[cell].left, cells[cell].top};
  const auto c = std::find_if(g.cards.begin(), g.cards.end(),
                              [cell](const Glide& x) { return x.cell == cell; });
  if (c == g.cards.end()) return home;
  const double t = static_cast<double>(c->step) / kGlideSteps;
  // At step 8 of 16, t is 0.5 and ease 0.75, so a card going from 0 to 100 is already drawn at 75.
  const double ease = 1 - (1 - t) * (1 - t);  // fast away, gently in
  const auto along = [ease](int from, int to) {
    return from + static_cast<int>(std::lround((to - from) * ease));
  };
  return Point{along(c->from.x, home.x), along(c->from.y, home.y)};
}

}  // namespace morva
