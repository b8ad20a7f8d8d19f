#include "board/play.h"

namespace morva {

void StockClick(Game& g) {
  if (g.StockTop >= 0) {
    if (g.WasteCount != 0) {
      DrawCell(g, kWasteBelowCell, g.board[kWasteTopCell].CardId, kFaceUp);
      g.board[kWasteBelowCell].CanPickUp = 0;
    } else {
      DrawCell(g, kWasteBelowCell, kEmptyPileMarker, kFaceDown);
    }
    g.Waste[g.WasteCount] = g.Deck[g.StockTop];
    DrawCell(g, kWasteTopCell, g.Waste[g.WasteCount], kFaceUp);
    ++g.WasteCount;
    --g.StockTop;
    if (g.StockTop >= 0) {
      DrawCell(g, kStockCell, g.Deck[g.StockTop], kFaceDown);
    } else {
      DrawCell(g, kStockCell, kEmptyPileMarker, kFaceDown);
    }
    g.board[kWasteTopCell].CanPickUp = 1;
    if (g.option(Switch::Sound)) PlayWave(g, "deal.wav");
  } else if (g.WasteCount >= 1) {
    const int n = g.WasteCount;
    for (int i = 0; i < n; ++i) g.Deck[i] = g.Waste[n - 1 - i];
    g.StockTop = n - 1;
    g.WasteCount = 0;
    DrawCell(g, kWasteBelowCell, kEmptyPileMarker, kFaceDown);
    DrawCell(g, kWasteTopCell, kEmptyPileMarker, kFaceDown);
    DrawCell(g, kStockCell, g.Deck[g.StockTop], kFaceDown);
    g.board[kWasteTopCell].CanPickUp = 0;
  }
}

void WasteStep(Game& g) {
  --g.WasteCount;
  const int n = g.WasteCount;
  if (n == 0) {
    DrawCell(g, kWasteTopCell, kEmptyPileMarker, kFaceDown);
    DrawCell(g, kWasteBelowCell, kEmptyPileMarker, kFaceDown);
    return;
  }
  if (n >= 2) {
    DrawCell(g, kWasteBelowCell, g.Waste[n - 2], kFaceUp);
  } else {
    DrawCell(g, kWasteBelowCell, kEmptyPileMarker, kFaceDown);
  }
  g.board[kWasteBelowCell].CanPickUp = 0;
  DrawCell(g, kWasteTopCell, g.Waste[n - 1], kFaceUp);
}

}  // namespace morva
