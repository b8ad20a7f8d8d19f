// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which line the help follows. A hint is the next move of the line while the game is on it; a
// line found later replaces it only when the game has left it or when it is shorter from where
// the game is. So hint after hint the moves a line still has only shrink: a player who follows
// the hints wins, and no two hints undo each other for ever.

#include <optional>

#include "assistant/known_line.h"
#include "game/move.h"
#include "game/position.h"
#include "solver/solver.h"

namespace morva {

// The card moves `line` still has from `now`, or -1 when the game is not on it.
int CardMovesLeft(const KnownLine& line, const Position& now);

class HelpLine {
 public:
  // The line's next move from `now`, when the game is on it.
  std::optional<Move> next(const Position& now) const { return line_.nextFrom(now); }
  bool on(const Position& now) const { return CardMovesLeft(line_, now) >= 0; }
  // Shortened as far as the help's budget goes, from where it was found.
  bool settled() const { return line_.settled; }
  void settle() { line_.settled = true; }
  const KnownLine& line() const { return line_; }

  // A search's answer from `from`, the game now at `now`: taken when the game is not on the line
  // or when the answer is shorter from `now`. True when taken; a line taken because it was not
  // shorter than the help's budget could make it is `settled`.
  bool offer(const Position& from, const SolveResult& r, const Position& now, bool settled);
  void clear() { line_ = KnownLine{}; }

 private:
  KnownLine line_;
};

}  // namespace morva
