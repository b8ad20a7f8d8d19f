#include <algorithm>

#include "board/play.h"
#include "game/notation.h"
#include "game/rules.h"

namespace morva {

void AutoCollect(Game& g, std::vector<Move>* made) {
  CollectorScan scan;
  Move m;
  while (NextCollectorMove(g.pos, scan, m)) {
    const Point from = CellHome(SourceCell(g.pos, m));
    MakeMove(g, m);
    if (g.board.view) g.board.view->cellArrived(kFirstFoundation + m.to.index, from);
    if (made) made->push_back(m);
  }
}

void CollectNow(Game& g) {
  const Position before = g.pos;
  std::vector<Move> made;
  AutoCollect(g, &made);
  FinishAction(g, before, std::move(made));
  // The last cards may have reached the foundations here, as in a release.
  CheckWin(g);
}

void CheckWin(Game& g) {
  // A won game goes into the list once; the next deal starts a game that can be won again.
  if (IsWon(g.pos) && !g.recorded) {
    g.recorded = true;
    const std::int64_t seconds =
        std::max<std::int64_t>(0, g.seams.clock->elapsedSeconds() - g.startSeconds);
    CountWon(g.stats, g.pos.moves, seconds, g.hinted);
    SaveStatistics(g);
    // A game won with help is a win, but it does not compete with the players' own.
    if (!g.hinted) RecordHighscore(g);
    StartVictory(g);
    if (g.hinted && g.seams.table) g.seams.table->wonWithHelp();
    if (g.seams.table) g.seams.table->gameChanged();
  }
}

}  // namespace morva
