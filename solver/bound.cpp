// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <array>

#include "solver/search.h"

namespace morva::solver {

namespace {

struct Spot {
  std::int8_t row = -1;
  std::int8_t depth = -1;
};

}  // namespace

// A row card X must move twice when, before any copy of a lower card y of its suit can go home,
// X has to leave its row. That holds when both copies of y lie in rows and copies of X cover
// them: a copy of X above both copies of y must leave, and when each copy of y lies under a
// different copy of X, the one above the first y to go home must. Each card is counted once:
// per face X the largest count any y demands.
int LowerBound(const Layout& l) {
  std::array<std::array<Spot, 2>, kFaces> spots{};
  std::array<std::uint8_t, kFaces> inRows{};
  for (int r = 0; r < kRowCount; ++r) {
    for (int i = 0; i < l.count(r); ++i) {
      const int face = l.card(r, i);
      spots[face][inRows[face]++] = Spot{static_cast<std::int8_t>(r), static_cast<std::int8_t>(i)};
    }
  }
  // Per suit, the ranks whose two copies both lie in rows.
  std::array<unsigned, kSuits> pairs{};
  for (int y = 0; y < kFaces; ++y) {
    if (inRows[y] == 2) pairs[SuitOf(y)] |= 1u << RankOf(y);
  }
  const auto covers = [](const Spot& x, const Spot& y) {
    return x.row == y.row && x.depth > y.depth;
  };
  int extra = 0;
  for (int x = 0; x < kFaces; ++x) {
    const unsigned below = pairs[SuitOf(x)] & ((1u << RankOf(x)) - 1);
    if (inRows[x] == 0 || below == 0) continue;
    int need = 0;
    for (int rank = 1; rank < RankOf(x); ++rank) {
      const int y = FaceOf(rank, SuitOf(x));
      if ((below >> rank & 1u) == 0) continue;
      int both = 0;
      bool first = false;
      bool second = false;
      for (int k = 0; k < inRows[x]; ++k) {
        const bool c0 = covers(spots[x][k], spots[y][0]);
        const bool c1 = covers(spots[x][k], spots[y][1]);
        both += c0 && c1;
        first = first || c0;
        second = second || c1;
      }
      need = std::max(need, both > 0 ? both : (first && second ? 1 : 0));
    }
    extra += need;
  }
  return kCardCount - l.home() + extra;
}

}  // namespace morva::solver
