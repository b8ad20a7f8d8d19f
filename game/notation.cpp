// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/notation.h"

#include <charconv>

#include "game/rules.h"

namespace morva {

namespace {

// Reads and writes moves as cell numbers, always against the position before the move. Writing
// derives both cells from the move; reading goes the other way by comparing the text with the
// cells of each legal move, so a parsed move is a legal one by construction.
std::optional<int> Number(std::string_view s) {
  int n = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), n);
  // The whole text must be the number: "12a" stops before its end and is refused.
  if (error != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
  return n;
}

}  // namespace

// Turn and turn-back share "S" without ambiguity, because the position allows at most one of them.
std::string MoveText(const Position& p, const Move& m) {
  if (m.kind != MoveKind::Card) return "S";
  return std::to_string(SourceCell(p, m)) + "-" + std::to_string(LandingCell(p, m));
}

std::optional<Move> ParseMove(const Position& p, std::string_view text) {
  if (text == "S") {
    Move m;
    if (StockMove(p, m)) return m;
    return std::nullopt;
  }
  const auto dash = text.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  const auto from = Number(text.substr(0, dash));
  const auto to = Number(text.substr(dash + 1));
  if (!from || !to) return std::nullopt;
  // With five cards in row 0, "4-104" can name its top card, while "3-104" finds nothing because
  // cell 3 is covered. A negative number, as in "4--1", parses but matches no cell.
  for (const Move& m : LegalMoves(p)) {
    if (m.kind == MoveKind::Card && SourceCell(p, m) == *from && LandingCell(p, m) == *to) {
      return m;
    }
  }
  return std::nullopt;
}

}  // namespace morva
