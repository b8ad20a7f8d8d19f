// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/listeners.h"
#include "board/play.h"
#include "game/rules.h"

namespace morva {

void ShowsOutcome::outcome(const Session& /*s*/, const Outcome& o) {
  Present(g_);
  if (o.kind == OutcomeKind::Deal || o.kind == OutcomeKind::Restore) {
    if (g_.seams.table) g_.seams.table->repaintNow();
  }
  if (o.kind != OutcomeKind::Deal && o.kind != OutcomeKind::Play) return;
  // The collector's cards glide from where they lay; the player's own lie where they were put.
  if (!g_.board.view) return;
  Position p = o.before;
  for (std::size_t i = 0; i < o.moves.size(); ++i) {
    const Move& m = o.moves[i];
    if (i >= o.firstCollected) {
      g_.board.view->cellArrived(kFirstFoundation + m.to.index, CellHome(SourceCell(p, m)));
    }
    ApplyInPlace(p, m);
  }
}

void SavesOutcome::outcome(const Session& s, const Outcome& o) {
  // The game file first: a won game is counted there, and only then enters the list.
  SaveProgress(g_);
  // A game won with help is a win, but it does not compete with the players' own.
  if (o.won && !s.helped()) RecordHighscore(g_);
}

void TellsTable::outcome(const Session& s, const Outcome& o) {
  if (o.won) {
    StartVictory(g_);
    if (s.helped() && g_.seams.table) g_.seams.table->wonWithHelp();
  }
  if (g_.seams.table) g_.seams.table->gameChanged();
}

bool CanUndo(const Game& g) {
  return g.session.canUndo();
}

bool CanRedo(const Game& g) {
  return g.session.canRedo();
}

namespace {

bool Travel(Game& g, Outcome (Session::*step)()) {
  StopVictoryFirst(g);
  CancelDrag(g);
  return (g.session.*step)().changed();
}

}  // namespace

bool UndoStep(Game& g) {
  return Travel(g, &Session::undo);
}

bool RedoStep(Game& g) {
  return Travel(g, &Session::redo);
}

}  // namespace morva
