#include "board/play.h"
#include "game/rules.h"

namespace morva {

void StockClick(Game& g) {
  Move m;
  if (!StockMove(g.pos, m)) return;
  const Position before = g.pos;
  MakeMove(g, m);
  FinishAction(g, before, {m});
}

void ShowStockMove(Game& g, const Position& before, const Move& m) {
  const Position& p = g.pos;
  if (m.kind == MoveKind::Turn) {
    if (before.wasteCount != 0) {
      DrawCell(g, kWasteBelowCell, before.wasteTop(), kFaceUp);
      g.board[kWasteBelowCell].CanPickUp = 0;
    } else {
      DrawCell(g, kWasteBelowCell, kEmptyPileMarker, kFaceDown);
    }
    DrawCell(g, kWasteTopCell, p.wasteTop(), kFaceUp);
    if (p.stockCount > 0) {
      DrawCell(g, kStockCell, p.stockTop(), kFaceDown);
    } else {
      g.board[kStockCell].CardId = kNoCard;
      DrawCell(g, kStockCell, kEmptyPileMarker, kFaceDown);
    }
    g.board[kWasteTopCell].CanPickUp = 1;
    if (g.option(Switch::Sound)) PlayWave(g, "deal.wav");
  } else {
    DrawCell(g, kWasteBelowCell, kEmptyPileMarker, kFaceDown);
    DrawCell(g, kWasteTopCell, kEmptyPileMarker, kFaceDown);
    DrawCell(g, kStockCell, p.stockTop(), kFaceDown);
    for (const int w : {kWasteBelowCell, kWasteTopCell}) g.board[w].CardId = kNoCard;
    g.board[kWasteTopCell].CanPickUp = 0;
  }
}

void WasteStep(Game& g) {
  const Position& p = g.pos;
  const int n = p.wasteCount;
  if (n == 0) {
    DrawCell(g, kWasteTopCell, kEmptyPileMarker, kFaceDown);
    DrawCell(g, kWasteBelowCell, kEmptyPileMarker, kFaceDown);
    g.board[kWasteBelowCell].CardId = kNoCard;
    return;
  }
  if (n >= 2) {
    DrawCell(g, kWasteBelowCell, p.waste[n - 2], kFaceUp);
  } else {
    DrawCell(g, kWasteBelowCell, kEmptyPileMarker, kFaceDown);
    g.board[kWasteBelowCell].CardId = kNoCard;
  }
  g.board[kWasteBelowCell].CanPickUp = 0;
  DrawCell(g, kWasteTopCell, p.waste[n - 1], kFaceUp);
}

}  // namespace morva
