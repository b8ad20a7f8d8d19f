// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A table laid anew, step by step as the ear follows it: the eight empty foundations first; for
// a deal the shuffle, then the stock, the waste's two places and each of the 28 cards with the
// stock shown again after it. The table is shown once, laid: Derive gives that picture, and the
// steps are what is heard and where each lands, never a second account of the position.

#include <vector>

namespace morva {

enum class Heard { Turn, Shuffle };

struct LayingStep {
  int cell = -1;  // the cell laid; -1 for the shuffle, which lays nothing
  Heard sound = Heard::Turn;
  bool operator==(const LayingStep&) const = default;
};

// The foundations laid empty, as a resumed game's table begins.
std::vector<LayingStep> FoundationLaying();
// A new deal: the foundations, the shuffle and the cards in the order dealt.
std::vector<LayingStep> DealLaying();

}  // namespace morva
