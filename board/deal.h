// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A new deal: the session's listeners clear the table first (the shuffle heard, the settings
// saved, the victory and any held card ended); a random back is drawn when the player chose one.

#include <cstdint>

#include "cards/deck.h"
#include "cards/random.h"
#include "session/session.h"
#include "store/settings.h"

namespace morva {

// F2: a deal number drawn from the one generator; or the deal with this number (0 draws one).
void NewGame(Session& session, Settings& settings, Random& random, std::uint32_t number = 0);
// The deal of a known deck, for a number already chosen (0: a deck of no number).
void DealFromDeck(Session& session, Settings& settings, Random& random, const DeckCards& deck,
                  std::uint32_t number);

}  // namespace morva
