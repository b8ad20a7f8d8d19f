#include "board/play.h"

namespace morva {

void RedrawClosedCards(Game& g, bool faces) {
  // Straight to the library: no cell's state, stacking or visibility changes, and no sound.
  const auto paint = [&](int i, CardId face) {
    g.board[i].picture = faces ? Picture{face, kFaceUp, g.EmptyColor}
                               : Picture{g.BackDesign, kFaceDown, g.EmptyColor};
    NotifyCell(g.board, i);
  };
  if (g.pos.stockCount > 0) paint(kStockCell, g.pos.stockTop());
  for (int i = 0; i < 104; ++i) {
    const Cell& c = g.board[i];
    if (c.CardId != kNoCard && !c.IsOpen) paint(i, c.CardId);
  }
}

}  // namespace morva
