// SPDX-License-Identifier: GPL-3.0-or-later
#include "assistant/known_line.h"

#include <cstddef>

#include "game/rules.h"

namespace morva {

std::optional<Move> KnownLine::nextFrom(const Position& now) const {
  Position p = start;
  for (const Move& m : moves) {
    // Only positions with a move after them are compared, so a game at the line's end gets no
    // move.
    if (SameLayout(p, now)) return m;
    if (!IsLegal(p, m)) return std::nullopt;
    ApplyInPlace(p, m);
  }
  return std::nullopt;
}

std::vector<Move> KnownLine::movesLeft(const Position& now) const {
  Position p = start;
  for (std::size_t i = 0; i < moves.size(); ++i) {
    // A match at i = 2 of five moves returns the last three, beginning with the one nextFrom
    // gives.
    if (SameLayout(p, now)) return {moves.begin() + static_cast<std::ptrdiff_t>(i), moves.end()};
    if (!IsLegal(p, moves[i])) return {};
    ApplyInPlace(p, moves[i]);
  }
  return {};
}

}  // namespace morva
