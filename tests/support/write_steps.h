// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The actions the write-step kill test cuts short, shared by the test and its helper: how the
// files are brought to the moment before the action, and the action itself, as the window makes
// it (the same core calls, the files written by one StoreWriter off the acting thread).

#include <stdexcept>
#include <string>

#include "board/resume.h"
#include "game/deal_number.h"
#include "game/rules.h"
#include "solver/solver.h"
#include "support/actions.h"
#include "support/fakes.h"

namespace morva::test {

// The win:    one move before the end of a deal, which that move wins.
// The deal:   F2 over a game under way (counted as abandoned by it).
// The first:  the first move of a fresh deal (it makes the game played).
// The action: a later move of a game under way.
enum class Scenario { Win, Deal, First, Action };

inline Scenario ScenarioNamed(const std::string& name) {
  if (name == "win") return Scenario::Win;
  if (name == "deal") return Scenario::Deal;
  if (name == "first") return Scenario::First;
  if (name == "action") return Scenario::Action;
  throw std::invalid_argument("no scenario " + name);
}

inline constexpr std::uint32_t kEarlierDeal = 77;
inline constexpr std::uint32_t kPlayedDeal = 31337;
inline constexpr std::uint32_t kNextDeal = 4242;
// Won by the solver's line within its node budget, with the collector off.
inline constexpr std::uint32_t kWonDeal = 5;

// The first legal card move, else the stock: the same position always gives the same move.
inline Move FirstMove(const Position& p) {
  const MoveList legal = LegalMoves(p);
  for (const Move& m : legal.items) {
    if (m.kind == MoveKind::Card) return m;
  }
  if (legal.empty()) throw std::logic_error("no move");
  return legal.items[0];
}

// A game wired to the files of the settings file at `ini`, as start-up loads them.
inline void OpenFiles(Fixture& g, const std::string& ini) {
  g.settings().iniPath = ini;
  LoadFiles(g);
  g.settings().switches.set(Switch::Sound, false);
  g.settings().switches.set(Switch::Collector, false);
}

// The files as they are just before the action, written at once (no writer): statistics that
// already hold an abandoned game, and the game under way the scenario needs.
inline void Prepare(Fixture& g, Scenario s) {
  NewGame(g.session(), g.settings(), g.random, kEarlierDeal);
  PlayAction(g.session(), g.settings(), FirstMove(g.session().position()));
  if (s == Scenario::Win) {
    NewGame(g.session(), g.settings(), g.random, kWonDeal);
    const SolveResult line =
        Solve(g.session().position(), SolveGoal::AnySolution, SolveBudget{0, 2000000});
    if (line.verdict != SolveVerdict::Winnable) throw std::logic_error("the deal is not won");
    for (std::size_t k = 0; k + 1 < line.moves.size(); ++k)
      PlayAction(g.session(), g.settings(), line.moves[k]);
    if (IsWon(g.session().position())) throw std::logic_error("won before the last move");
    return;
  }
  NewGame(g.session(), g.settings(), g.random, kPlayedDeal);
  if (s == Scenario::First) return;
  for (int k = 0; k < 3; ++k)
    PlayAction(g.session(), g.settings(), FirstMove(g.session().position()));
}

// The action, on a game resumed from the files.
inline void Perform(Fixture& g, Scenario s) {
  if (s == Scenario::Deal) {
    NewGame(g.session(), g.settings(), g.random, kNextDeal);
    return;
  }
  if (s == Scenario::Win) {
    const MoveList legal = LegalMoves(g.session().position());
    for (const Move& m : legal.items) {
      if (IsWon(Apply(g.session().position(), m))) {
        PlayAction(g.session(), g.settings(), m);
        return;
      }
    }
    throw std::logic_error("no winning move");
  }
  PlayAction(g.session(), g.settings(), FirstMove(g.session().position()));
}

}  // namespace morva::test
