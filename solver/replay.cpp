// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/replay.h"

#include <stdexcept>

#include "game/rules.h"

namespace morva::solver {

namespace {

// Besides naming the place, this plays the needed clicks on p and appends them to moves, so the
// caller's position already has the card on the waste top.
Place Source(Position& p, const Step& s, std::vector<Move>& moves) {
  if (s.from != kReserve) return RowPlace(s.from);
  // One pass through stock and waste, the turn-back included, reaches every reserve card.
  for (int clicks = 0; p.wasteTop() != s.face; ++clicks) {
    Move turn;
    // The click limit ends the loop when the stock keeps turning without the face ever coming up.
    if (clicks > 2 * kCardCount || !StockMove(p, turn)) {
      throw std::logic_error("solver: a reserve card is neither in the stock nor in the waste");
    }
    moves.push_back(turn);
    ApplyInPlace(p, turn);
  }
  return WastePlace();
}

}  // namespace

std::vector<Move> Replay(const Position& start, const std::vector<Step>& steps) {
  Position p = start;
  std::vector<Move> moves;
  for (const Step& s : steps) {
    const Place from = Source(p, s, moves);
    Move m = Move::Card(from, s.to == kHome ? FoundationPlace(0) : RowPlace(s.to));
    // Foundations are tried in order until one is legal; if none is, the last one stays in m and
    // the check below throws.
    for (int f = 1; s.to == kHome && !IsLegal(p, m) && f < kFoundationCount; ++f) {
      m.to = FoundationPlace(f);
    }
    if (!IsLegal(p, m) || MovingCard(p, m) != s.face) {
      throw std::logic_error("solver: a step of the solution does not fit the position");
    }
    moves.push_back(m);
    // Each step is checked against the position its predecessors left.
    ApplyInPlace(p, m);
  }
  return moves;
}

}  // namespace morva::solver
