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
  if (g.option(Switch::RandomBack)) g.BackDesign = kFirstBack + DrawIndex(*g.seams.random, 12);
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
  for (int f = kFirstFoundation; f <= kLastFoundation; ++f) {
    DrawCell(g, f, kEmptyCellMarker, kFaceDown);
  }
}

void DealGame(Game& g, const Position& dealt) {
  // The cells are painted card by card in the order dealt, the stock cell after each one showing
  // the card dealt next, as the player sees and hears the deal.
  std::vector<int> order;
  std::array<int, 8> rowNext = RowStart;
  const auto dealCard = [&](int row) { order.push_back(rowNext[row]++); };
  for (int i = 0; i < 8; ++i) {
    dealCard(i);
    dealCard(i);
    for (int j = i + 1; j <= 6 - i; ++j) dealCard(j);
  }
  const auto cardOf = [&](int cell) {
    return static_cast<CardId>(dealt.rows[RowOf(cell)].cards[cell - RowStart[RowOf(cell)]]);
  };
  DrawCell(g, kStockCell, cardOf(order.front()), kFaceDown);
  DrawCell(g, kWasteBelowCell, kEmptyPileMarker, kFaceDown);
  DrawCell(g, kWasteTopCell, kEmptyPileMarker, kFaceDown);
  for (int i = 0; i < 104; ++i) ShowCell(g.board, i, false);
  for (int f = kFirstFoundation; f <= kLastFoundation; ++f) ShowCell(g.board, f, true);
  for (std::size_t n = 0; n < order.size(); ++n) {
    const int cell = order[n];
    const Row& row = dealt.rows[RowOf(cell)];
    const bool open = cell - RowStart[RowOf(cell)] >= row.closed;
    DrawCell(g, cell, cardOf(cell), open ? kFaceUp : kFaceDown);
    BringToFront(g.board, cell);
    DrawCell(g, kStockCell, n + 1 < order.size() ? cardOf(order[n + 1]) : dealt.stockTop(),
             kFaceDown);
  }
  if (g.seams.table) g.seams.table->repaintNow();
}

}  // namespace morva
