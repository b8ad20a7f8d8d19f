// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chi-square test of a shuffle: every position receives every one of the 104 deck entries
// equally often.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "cards/deck.h"
#include "cards/random.h"

namespace morva::test {

inline constexpr int kFairnessRounds = 20800;  // 200 expected per cell

// `generator(round)` gives the generator that shuffles round `round`; the counts of which entry
// came to which position, for further checks.
inline std::vector<std::array<int, 104>> ExpectEveryPositionFair(
    const std::function<Random&(int round)>& generator) {
  std::vector<std::array<int, 104>> seen(104);
  for (int round = 0; round < kFairnessRounds; ++round) {
    DeckCards deck{};
    for (int k = 0; k < 104; ++k) deck[k] = k;  // entries, not card numbers: twins told apart
    ShuffleDeck(deck, generator(round));
    for (int pos = 0; pos < 104; ++pos) ++seen[pos][deck[pos]];
  }
  const double expected = kFairnessRounds / 104.0;
  for (int pos = 0; pos < 104; ++pos) {
    double chi2 = 0;
    for (int entry = 0; entry < 104; ++entry) {
      const double d = seen[pos][entry] - expected;
      chi2 += d * d / expected;
    }
    // 103 degrees of freedom: the 99.99th percentile is about 165.
    EXPECT_LT(chi2, 165.0) << "position " << pos;
  }
  return seen;
}

}  // namespace morva::test
