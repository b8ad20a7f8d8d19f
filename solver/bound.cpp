// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <bit>

#include "solver/search.h"

namespace morva::solver {

// A row card X must move twice when, before any copy of a lower card y of its suit can go home,
// X has to leave its row. That holds when both copies of y lie in rows and copies of X cover
// them: a copy of X above both copies of y must leave, and when each copy of y lies under a
// different copy of X, the one above the first y to go home must. Each card is counted once:
// per face X the largest count any y demands.
int LowerBound(const Layout& l) {
  const auto covers = [](const Spot& x, const Spot& y) {
    return x.row == y.row && x.depth > y.depth;
  };
  int extra = 0;
  for (int suit = 0; suit < kSuits; ++suit) {
    const unsigned pairs = l.pairedRanks(suit);
    if (pairs == 0) continue;
    // Only ranks above the lowest paired one can cover a pair.
    for (int rankX = std::countr_zero(pairs) + 1; rankX <= kTopRank; ++rankX) {
      const int x = FaceOf(rankX, suit);
      const int copies = l.inRows(x);
      if (copies == 0) continue;
      int need = 0;
      for (unsigned below = pairs & ((1u << rankX) - 1); below != 0 && need < copies;
           below &= below - 1) {
        const int y = FaceOf(std::countr_zero(below), suit);
        int both = 0;
        bool first = false;
        bool second = false;
        for (int k = 0; k < copies; ++k) {
          const bool c0 = covers(l.spot(x, k), l.spot(y, 0));
          const bool c1 = covers(l.spot(x, k), l.spot(y, 1));
          both += c0 && c1;
          first = first || c0;
          second = second || c1;
        }
        need = std::max(need, both > 0 ? both : (first && second ? 1 : 0));
      }
      extra += need;
    }
  }
  return kCardCount - l.home() + extra;
}

}  // namespace morva::solver
