#include "board/play.h"
#include "game/rules.h"

namespace morva {

void MakeMove(Game& g, const Move& m) {
  const Position before = g.pos;
  ApplyInPlace(g.pos, m);
  if (m.kind == MoveKind::Card) {
    ShowCardMove(g, before, m);
  } else {
    ShowStockMove(g, before, m);
  }
}

void FinishAction(Game& g, const Position& before, std::vector<Move> made) {
  if (made.empty()) return;
  g.history.record(Step{std::move(made), before, g.pos});
  if (!g.stats.unfinished) {
    CountPlayed(g.stats);
    SaveStatistics(g);
  }
  if (g.seams.table) g.seams.table->gameChanged();
}

bool CanUndo(const Game& g) {
  return !g.recorded && g.history.canUndo();
}

bool CanRedo(const Game& g) {
  return !g.recorded && g.history.canRedo();
}

namespace {

bool Travel(Game& g, bool (*step)(History&, Position&)) {
  StopVictoryFirst(g);
  CancelDrag(g);
  if (g.recorded || !step(g.history, g.pos)) return false;
  ShowPosition(g);
  if (g.option(Switch::Sound)) PlayWave(g, "turn.wav");
  if (g.seams.table) g.seams.table->gameChanged();
  return true;
}

}  // namespace

bool UndoStep(Game& g) {
  return Travel(g, &Undo);
}

bool RedoStep(Game& g) {
  return Travel(g, &Redo);
}

}  // namespace morva
