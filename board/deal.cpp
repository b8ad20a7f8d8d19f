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
  if (g.seams.table) g.seams.table->setBackground(g.BackgroundColor);
  ResetBoard(g);
  if (g.option(Switch::Sound) && g.seams.sound) g.seams.sound->playShuffle();
}

void DealFromDeck(Game& g, const DeckCards& deck, std::uint32_t number) {
  g.keyboard.picked = -1;
  DealGame(g, deck);
  const Outcome o = g.session.deal(deck, number, g.option(Switch::Collector));
  ShowOutcome(g, o);
  SaveProgress(g);
  if (g.seams.table) g.seams.table->gameChanged();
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
  for (int f = kFirstFoundation; f <= kLastFoundation; ++f) {
    DrawCell(g, f, kEmptyCellMarker, kFaceDown);
  }
}

void DealGame(Game& g, const DeckCards& deck) {
  // The cells are painted card by card in the order dealt, the stock cell after each one, as
  // the player sees and hears the deal; the session deals the position from the same deck.
  int stockTop = 103;
  std::array<int, 8> rowNext = RowStart;
  const auto dealCard = [&](int row, int mode) {
    const int cell = rowNext[row];
    DrawCell(g, cell, deck[stockTop], mode);
    BringToFront(g.board, cell);
    --stockTop;
    DrawCell(g, kStockCell, deck[stockTop], kFaceDown);
    ++rowNext[row];
  };
  if (g.option(Switch::RandomBack)) g.BackDesign = kFirstBack + DrawIndex(*g.seams.random, 12);
  DrawCell(g, kStockCell, deck[stockTop], kFaceDown);
  DrawCell(g, kWasteBelowCell, kEmptyPileMarker, kFaceDown);
  DrawCell(g, kWasteTopCell, kEmptyPileMarker, kFaceDown);
  for (int i = 0; i < 104; ++i) ShowCell(g.board, i, false);
  for (int f = kFirstFoundation; f <= kLastFoundation; ++f) ShowCell(g.board, f, true);
  for (int i = 0; i < 8; ++i) {
    dealCard(i, kFaceDown);
    dealCard(i, kFaceUp);
    for (int j = i + 1; j <= 6 - i; ++j) dealCard(j, kFaceDown);
  }
  if (g.seams.table) g.seams.table->repaintNow();
}

}  // namespace morva
