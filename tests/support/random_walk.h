// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A position a player may reach off every solution's line: random legal moves from a deal's
// start, the same on every run. Plain game/ code in a header of its own, so that the benchmarks,
// built without the tests, sample the same positions the tests do.

#include <cstdint>
#include <random>

#include "game/deal_number.h"
#include "game/rules.h"

namespace morva::test {

// Up to `k` random legal moves from the start of `deal`: fewer when the game is won or stuck.
inline Position RandomWalk(std::uint32_t deal, int k) {
  Position p = DealPosition(DealDeck(deal));
  std::mt19937 random(deal * 7919u + static_cast<unsigned>(k));
  for (int i = 0; i < k && !IsWon(p); ++i) {
    const MoveList moves = LegalMoves(p);
    if (moves.empty()) break;
    ApplyInPlace(
        p, moves.items[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(random)]);
  }
  return p;
}

}  // namespace morva::test
