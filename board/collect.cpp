#include "board/play.h"

namespace morva {

void AutoCollect(Game& g) {
  bool moved = true;
  while (moved) {
    moved = false;
    for (int f = kFirstFoundation; f <= kLastFoundation; ++f) {
      for (int j = 0; j < 104; ++j) {
        Cell& c = g.board[j];
        if (c.CanPickUp != 1 || !FitsOnFoundation(g.cardTable, c.CardId, g.board[f].CardId)) {
          continue;
        }
        DrawCell(g, f, c.CardId, kFaceUp);
        g.board[f].CanPickUp = 0;
        g.drag.DragIndex = j;
        g.drag.DragHome = Point{c.left, c.top};
        CompleteMove(g);
        moved = true;
      }
    }
  }
}

void CheckWin(Game& g) {
  int count = 0;
  for (int f = kFirstFoundation; f <= kLastFoundation; ++f) {
    const CardId top = g.board[f].CardId;
    if (top != kNoCard && g.cardTable[top].Rank == 13) ++count;
  }
  // A won game goes into the list once; the next deal starts a game that can be won again.
  if (count == 8 && !g.recorded) {
    g.recorded = true;
    RecordHighscore(g);
    StartVictory(g);
  }
}

}  // namespace morva
