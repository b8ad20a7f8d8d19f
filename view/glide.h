// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cards gliding to their places ("Animationen"): an overlay over the derived picture. The move
// is complete when a glide sets out, so the cells stay where the position puts them; only the
// card's drawing is on its way, step by step, and its last step is its derived place.

#include <vector>

#include "view/cells.h"

namespace morva {

inline constexpr int kGlideStepMilliseconds = 10;
inline constexpr int kGlideSteps = 16;

struct Glide {
  int cell = -1;
  Point from;    // where the card was shown when it set out (twips)
  int step = 0;  // 0 at the start, kGlideSteps at its place
  bool operator==(const Glide&) const = default;
};

struct Glides {
  bool on = false;  // "Animationen"; off, nothing sets out
  std::vector<Glide> cards;
  bool running() const { return !cards.empty(); }
  bool operator==(const Glides&) const = default;
};

// The cell's card sets out from `from` again, from the start, when glides are on.
void Launch(Glides& g, int cell, Point from);
// `steps` steps on; the cards at their places are done.
void Advance(Glides& g, int steps);
// Every card at its place at once: a new outcome, press or key does not wait for the eye.
void Land(Glides& g);
// Where the cell is drawn now (twips): on its way, or where `cells` put it.
Point DrawnAt(const Glides& g, const CellArray& cells, int cell);

}  // namespace morva
