// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Deals by number. A deal number 1..4294967295 always gives the same 104 cards, on every
// platform and in every version: the generator below is part of the game and never changes.
//
// The deal generator is SplitMix64 seeded with the number. Each draw takes the top 24 bits of
// the next output as a fraction in [0, 1), which feeds the game's Fisher-Yates shuffle of two
// ordered packs (position i swaps with floor((i + 1) * fraction), i from 103 down to 1).

#include <array>
#include <cstdint>

#include "cards/deck.h"
#include "cards/random.h"

namespace morva {

inline constexpr std::uint32_t kLastDealNumber = 4294967295u;

class DealRandom : public Random {
 public:
  explicit DealRandom(std::uint32_t number) : state_(number) {}
  float next() override;

 private:
  std::uint64_t state_;
};

// Two ordered packs, shuffled by the deal generator of this number.
DeckCards DealDeck(std::uint32_t number);

// A deal number drawn from the program's one generator: two draws of 16 bits each.
std::uint32_t DrawDealNumber(Random& random);

}  // namespace morva
