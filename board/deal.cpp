#include "board/play.h"
#include "store/settings.h"

namespace morva {

void NewGame(Game& g) {
  if (g.seams.table) g.seams.table->setBackground(g.BackgroundColor);
  ResetBoard(g);
  if (g.option(Switch::Sound) && g.seams.sound) g.seams.sound->playShuffle();
  BuildCardTable(g.cardTable);
  ShuffleDeck(g.Deck, *g.seams.random);
  DealGame(g);
  g.MoveCount = 0;
  g.startSeconds = g.seams.clock->elapsedSeconds();
  g.StartDate = g.seams.clock->today();
  g.recorded = false;
  if (g.option(Switch::Collector)) AutoCollect(g);
}

void ResetBoard(Game& g) {
  if (g.seams.table) {
    g.seams.table->setTimer1(false);
    g.seams.table->setTimer2(false);
  }
  // A drag in progress (F2 with the button held) belongs to the old game.
  CancelDrag(g);
  if (!g.IniPath.empty()) SaveSettings(g);
  FillDeck(g.Deck);
  for (int f = kFirstFoundation; f <= kLastFoundation; ++f) {
    g.board[f].CardId = kNoCard;
    g.board[f].CanPickUp = 0;
    DrawCell(g, f, kEmptyCellMarker, kFaceDown);
  }
  g.StockTop = 103;
  g.WasteCount = 0;
}

namespace {

void DealCard(Game& g, std::array<int, 8>& rowNext, int row, int mode) {
  const int cell = rowNext[row];
  DrawCell(g, cell, g.Deck[g.StockTop], mode);
  BringToFront(g.board, cell);
  --g.StockTop;
  DrawCell(g, kStockCell, g.Deck[g.StockTop], kFaceDown);
  ++rowNext[row];
}

}  // namespace

void DealGame(Game& g) {
  std::array<int, 8> rowNext = RowStart;
  if (g.option(Switch::RandomBack)) g.BackDesign = kFirstBack + DrawIndex(*g.seams.random, 12);
  DrawCell(g, kStockCell, g.Deck[g.StockTop], kFaceDown);
  DrawCell(g, kWasteBelowCell, kEmptyPileMarker, kFaceDown);
  DrawCell(g, kWasteTopCell, kEmptyPileMarker, kFaceDown);
  g.board[kWasteBelowCell].CanPickUp = 0;
  g.board[kWasteTopCell].CanPickUp = 0;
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
    DealCard(g, rowNext, i, kFaceDown);
    DealCard(g, rowNext, i, kFaceUp);
    for (int j = i + 1; j <= 6 - i; ++j) DealCard(g, rowNext, j, kFaceDown);
  }
  if (g.seams.table) g.seams.table->repaintNow();
}

}  // namespace morva
