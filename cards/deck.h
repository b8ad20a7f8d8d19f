// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two-pack deck and its shuffle.

#include <array>

#include "cards/cards.h"

namespace morva {

class Random;

using DeckCards = std::array<CardId, 104>;

// Two ordered packs: Deck[k] = k mod 52.
void FillDeck(DeckCards& deck);

// Fisher-Yates from the one generator: every order of the 104 cards is equally likely.
void ShuffleDeck(DeckCards& deck, Random& random);

}  // namespace morva
