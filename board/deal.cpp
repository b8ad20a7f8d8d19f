// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/play.h"
#include "game/deal_number.h"

namespace morva {

void NewGame(Game& g) {
  NewGame(g, 0);
}

void NewGame(Game& g, std::uint32_t number) {
  ClearForDeal(g);
  if (number == 0) number = DrawDealNumber(*g.seams.random);
  DealFromDeck(g, DealDeck(number), number);
}

void ClearForDeal(Game& g) {
  if (g.seams.table) g.seams.table->setBackground(g.tableColour);
  ResetBoard(g);
  if (g.option(Switch::Sound) && g.seams.sound) g.seams.sound->playShuffle();
}

void DealFromDeck(Game& g, const DeckCards& deck, std::uint32_t number) {
  // The keyboard's frame and its picked card belong to the deal they were on.
  g.keyboard = Keys{};
  if (g.option(Switch::RandomBack)) g.cardBack = kFirstBack + DrawIndex(*g.seams.random, 12);
  g.session.deal(deck, number, g.option(Switch::Collector));
}

void ResetBoard(Game& g) {
  if (g.seams.table) {
    g.seams.table->setBounceTimer(false);
    g.seams.table->setNextCardTimer(false);
  }
  g.victory.running = false;
  // A drag in progress (F2 with the button held) belongs to the old game.
  CancelDrag(g);
  SaveNow(g);
  // The table is laid anew from its eight empty foundations, each with a turn.
  PlayTurns(g, kFoundationCount);
}

}  // namespace morva
