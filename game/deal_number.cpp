// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/deal_number.h"

namespace morva {

float DealRandom::next() {
  state_ += 0x9E3779B97F4A7C15ull;
  std::uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // 24 bits: exactly representable as a float, and never 1.0.
  return static_cast<float>(z >> 40) * (1.0f / 16777216.0f);
}

DeckCards DealDeck(std::uint32_t number) {
  DeckCards deck{};
  FillDeck(deck);
  DealRandom random(number);
  ShuffleDeck(deck, random);
  return deck;
}

std::uint32_t DrawDealNumber(Random& random) {
  const auto high = static_cast<std::uint32_t>(DrawIndex(random, 65536));
  const auto low = static_cast<std::uint32_t>(DrawIndex(random, 65536));
  const std::uint32_t n = high << 16 | low;
  return n == 0 ? kLastDealNumber : n;  // 0 is no deal number
}

}  // namespace morva
