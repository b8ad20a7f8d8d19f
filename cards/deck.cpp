// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/deck.h"

#include <utility>

#include "cards/random.h"

namespace morva {

// Lays out two ordered packs and shuffles a deck in place by swaps.
void FillDeck(DeckCards& deck) {
  for (int k = 0; k < 104; ++k) deck[k] = k % 52;
}

void ShuffleDeck(DeckCards& deck, Random& random) {
  for (int i = 103; i > 0; --i) {
    // The bound i + 1 lets a card stay put.
    std::swap(deck[i], deck[DrawIndex(random, i + 1)]);
  }
}

}  // namespace morva
