// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/listeners.h"
#include "board/play.h"

namespace morva {

void ShowsOutcome::outcome(const Session& /*s*/, const Outcome& o) {
  switch (o.kind) {
    case OutcomeKind::Deal:
      DealGame(g_, o.before);
      ShowOutcome(g_, o);
      break;
    case OutcomeKind::Restore:
      ShowPosition(g_);
      if (g_.seams.table) g_.seams.table->repaintNow();
      break;
    case OutcomeKind::Undo:
    case OutcomeKind::Redo:
      ShowPosition(g_);
      if (g_.option(Switch::Sound)) PlayWave(g_, "turn.wav");
      break;
    case OutcomeKind::Play:
      ShowOutcome(g_, o);
      break;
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
