// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/play.h"
#include "game/rules.h"

namespace morva {

void AfterAction(Game& g, const Outcome& o) {
  if (!o.changed()) return;
  // The game file first: a won game is counted there, and only then enters the list.
  SaveProgress(g);
  if (o.won) {
    // A game won with help is a win, but it does not compete with the players' own.
    if (!g.session.helped) RecordHighscore(g);
    StartVictory(g);
    if (g.session.helped && g.seams.table) g.seams.table->wonWithHelp();
  }
  if (g.seams.table) g.seams.table->gameChanged();
}

void Act(Game& g, const Outcome& o) {
  ShowOutcome(g, o);
  AfterAction(g, o);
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
  if (!(g.session.*step)().changed()) return false;
  ShowPosition(g);
  if (g.option(Switch::Sound)) PlayWave(g, "turn.wav");
  SaveProgress(g);
  if (g.seams.table) g.seams.table->gameChanged();
  return true;
}

}  // namespace

bool UndoStep(Game& g) {
  return Travel(g, &Session::undo);
}

bool RedoStep(Game& g) {
  return Travel(g, &Session::redo);
}

}  // namespace morva
