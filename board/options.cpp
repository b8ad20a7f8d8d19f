// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/play.h"

namespace morva {

void RedrawClosedCards(Game& g, bool faces) {
  // Straight to the library: no cell's state, stacking or visibility changes, and no sound.
  const Position& p = g.session.position();
  const auto paint = [&](int i, CardId face) {
    g.board[i].picture = faces ? Picture{face, kFaceUp, g.EmptyColor}
                               : Picture{g.BackDesign, kFaceDown, g.EmptyColor};
    NotifyCell(g.board, i);
  };
  if (p.stockCount > 0) paint(kStockCell, p.stockTop());
  for (int r = 0; r < kRowCount; ++r) {
    for (int k = 0; k < p.rows[r].closed && k < p.rows[r].count; ++k) {
      paint(RowStart[r] + k, p.rows[r].cards[k]);
    }
  }
}

}  // namespace morva
