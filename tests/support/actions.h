// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A player's actions through the core, as the board makes them, for tests and helpers that play
// whole games without a window.

#include <random>
#include <vector>

#include "board/play.h"
#include "game/rules.h"

namespace morva::test {

// One legal move (a card or the stock), the collector after it when it is on, one step of the
// history, the win check: what a release or a stock click does.
inline void PlayAction(Game& g, const Move& m) {
  g.session.play(m, g.option(Switch::Collector));
}

// Mostly a random legal move, sometimes an undo or a redo; the same game and seed always give
// the same action.
inline void RandomAction(Game& g, std::mt19937& rng) {
  const auto roll = rng() % 20;
  if (roll < 2 && CanUndo(g)) {
    UndoStep(g);
    return;
  }
  if (roll < 3 && CanRedo(g)) {
    RedoStep(g);
    return;
  }
  const MoveList legal = LegalMoves(g.session.position());
  if (legal.empty()) return;
  PlayAction(g, legal.items[rng() % legal.size()]);
}

// The action a helper plays next, chosen by the game itself, so that a game resumed from its
// file goes on exactly as it would have; a long game gives way to the next deal.
inline void NextAction(Game& g) {
  if (g.session.history().steps.size() >= 120 || IsWon(g.session.position())) {
    NewGame(g, g.session.dealNumber() + 1);
    return;
  }
  std::mt19937 rng(static_cast<std::mt19937::result_type>(Hash(g.session.position()) ^
                                                          (g.session.history().done * 7919)));
  RandomAction(g, rng);
}

}  // namespace morva::test
