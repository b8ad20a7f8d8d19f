// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's actions on the table: the pointer's and the keys' events (input/) turned into the
// session's calls, moves made without dragging, the stock, the collector, undo and redo.

#include <vector>

#include "board/victory.h"
#include "board/view.h"
#include "game/move.h"
#include "session/session.h"
#include "store/settings.h"

namespace morva {

class Actions : public SessionListener {
 public:
  Actions(View& view, Session& session, const Settings& settings, Celebration& victory)
      : view_(view), session_(session), settings_(settings), victory_(victory) {}

  // A press on a cell at a point relative to it (twips); a right press starts the victory.
  void press(int cell, Button button, int x, int y);
  void mouseMove(int cell, Buttons held, int x, int y);
  void release();
  // A drag cut short (focus lost, window hidden): the card goes home.
  void cancelDrag();

  // One ordinary move, as a drop makes it: the collector, the step of the history, the win
  // check. False (nothing happens) when the move is not legal.
  bool playMove(const Move& m);
  bool doubleClick(int cell);
  void stockClick();
  // The collector switched on: one run, ending with the win check.
  void collect();
  // A whole step back or again from the menu; false when nothing changed.
  bool undo();
  bool redo();

  void focusMove(Direction d);
  void focusEnter();
  void focusCancel();

  // The keyboard's frame, its picked card and a held card belong to the game they were on.
  void replacing(const Session& s, OutcomeKind kind) override;
  void outcome(const Session& /*s*/, const Outcome& /*o*/) override {}

 private:
  void present();
  void snapBack(int cell, Point from);
  void pressed(Key key);
  bool travel(Outcome (Session::*step)());

  View& view_;
  Session& session_;
  const Settings& settings_;
  Celebration& victory_;
};

}  // namespace morva
