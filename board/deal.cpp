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
  if (g.stats.unfinished) {
    CountAbandoned(g.stats);
    SaveStatistics(g);
  }
  if (g.seams.table) g.seams.table->setBackground(g.BackgroundColor);
  ResetBoard(g);
  if (g.option(Switch::Sound) && g.seams.sound) g.seams.sound->playShuffle();
}

void DealFromDeck(Game& g, const DeckCards& deck, std::uint32_t number) {
  g.dealNumber = number;
  g.keyboard.picked = -1;
  DealGame(g, deck);
  g.history.clear();
  g.startSeconds = g.seams.clock->elapsedSeconds();
  g.StartDate = g.seams.clock->today();
  g.recorded = false;
  g.hinted = false;
  // The collector's moves right after the deal belong to the deal: they are counted, but there
  // is nothing before them to go back to.
  if (g.option(Switch::Collector)) AutoCollect(g, nullptr);
  if (g.seams.table) g.seams.table->gameChanged();
}

void ResetBoard(Game& g) {
  if (g.seams.table) {
    g.seams.table->setTimer1(false);
    g.seams.table->setTimer2(false);
  }
  // A drag in progress (F2 with the button held) belongs to the old game.
  CancelDrag(g);
  SaveNow(g);
  for (int f = kFirstFoundation; f <= kLastFoundation; ++f) {
    g.board[f].CardId = kNoCard;
    g.board[f].CanPickUp = 0;
    DrawCell(g, f, kEmptyCellMarker, kFaceDown);
  }
}

void DealGame(Game& g, const DeckCards& deck) {
  // The cells are painted card by card in the order dealt, the stock cell after each one, as
  // the player sees and hears the deal; the position itself comes from the same deck.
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
  for (const int w : {kWasteBelowCell, kWasteTopCell}) {
    g.board[w].CanPickUp = 0;
    g.board[w].CardId = kNoCard;
  }
  for (int i = 0; i < 104; ++i) {
    Cell& c = g.board[i];
    ShowCell(g.board, i, false);
    c.CanPickUp = 0;
    c.CardId = kNoCard;
    c.IsOpen = false;
  }
  for (int f = kFirstFoundation; f <= kLastFoundation; ++f) {
    ShowCell(g.board, f, true);
    g.board[f].CanPickUp = 0;
  }
  for (int i = 0; i < 8; ++i) {
    dealCard(i, kFaceDown);
    dealCard(i, kFaceUp);
    for (int j = i + 1; j <= 6 - i; ++j) dealCard(j, kFaceDown);
  }
  g.pos = DealPosition(deck);
  if (g.seams.table) g.seams.table->repaintNow();
}

}  // namespace morva
