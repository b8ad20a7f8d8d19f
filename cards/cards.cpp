// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/cards.h"

namespace morva {

void BuildCardTable(CardTable& table) {
  // Suit codes by remainder: clubs 3, diamonds 0, hearts 1, spades 2.
  static constexpr std::int32_t kSuit[4] = {3, 0, 1, 2};
  static constexpr std::int32_t kRed[4] = {0, 1, 1, 0};
  for (std::int32_t i = 0; i < 52; ++i) {
    table[i] = CardInfo{kSuit[i % 4], kRed[i % 4], i / 4 + 1, i};
  }
}

const CardTable& Cards() {
  static const CardTable table = [] {
    CardTable t{};
    BuildCardTable(t);
    return t;
  }();
  return table;
}

}  // namespace morva
