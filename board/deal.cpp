// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/deal.h"

#include "game/deal_number.h"

namespace morva {

// Starts a game by number or from a given deck; both ways end in the session's deal, with the
// collector switch passed along.
void NewGame(Session& session, Settings& settings, Random& random, std::uint32_t number) {
  if (number == 0) number = DrawDealNumber(random);
  DealFromDeck(session, settings, random, DealDeck(number), number);
}

void DealFromDeck(Session& session, Settings& settings, Random& random, const DeckCards& deck,
                  std::uint32_t number) {
  // Set before the deal, so listeners called during it find the new back.
  if (settings.switches.randomBack) settings.cardBack = kFirstBack + DrawIndex(random, 12);
  session.deal(deck, number, settings.switches.collector);
}

}  // namespace morva
