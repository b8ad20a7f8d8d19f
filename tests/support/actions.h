// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A player's actions through the core, as the board makes them, for tests and helpers that play
// whole games without a window.

#include <random>
#include <vector>

#include "board/actions.h"
#include "board/deal.h"
#include "game/rules.h"

namespace morva::test {

// One legal move (a card or the stock), the collector after it when it is on, one step of the
// history, the win check: what a release or a stock click does.
inline void PlayAction(Session& s, const Settings& settings, const Move& m) {
  s.play(m, settings.switches.collector);
}

// Mostly a random legal move, sometimes an undo or a redo; the same game and seed always give
// the same action.
inline void RandomAction(Actions& a, Session& s, const Settings& settings, std::mt19937& rng) {
  const auto roll = rng() % 20;
  if (roll < 2 && s.canUndo()) {
    a.undo();
    return;
  }
  if (roll < 3 && s.canRedo()) {
    a.redo();
    return;
  }
  const MoveList legal = LegalMoves(s.position());
  if (legal.empty()) return;
  PlayAction(s, settings, legal.items[rng() % legal.size()]);
}

// The action a helper plays next, chosen by the game itself, so that a game resumed from its
// file goes on exactly as it would have; a long game gives way to the next deal.
inline void NextAction(Actions& a, Session& s, Settings& settings, Random& random) {
  if (s.history().steps.size() >= 120 || IsWon(s.position())) {
    NewGame(s, settings, random, s.dealNumber() + 1);
    return;
  }
  std::mt19937 rng(
      static_cast<std::mt19937::result_type>(Hash(s.position()) ^ (s.history().done * 7919)));
  RandomAction(a, s, settings, rng);
}

}  // namespace morva::test
