// SPDX-License-Identifier: GPL-3.0-or-later
#include "assistant/hint_line.h"

#include "game/rules.h"

namespace morva {

int CardMovesLeft(const KnownLine& line, const Position& now) {
  Position p = line.start;
  int left = -1;
  for (const Move& m : line.moves) {
    // The layout is compared before each move, so the position after the last one never matches:
    // the line's end, like an empty line, gives -1.
    if (left < 0 && SameLayout(p, now)) left = 0;
    if (left >= 0) left += m.kind == MoveKind::Card;
    if (!IsLegal(p, m)) return -1;
    ApplyInPlace(p, m);
  }
  return left;
}

bool HelpLine::offer(const Position& from, const SolveResult& r, const Position& now,
                     bool settled) {
  if (r.verdict != SolveVerdict::Winnable) return false;
  const KnownLine found{from, r.moves, settled};
  const int left = CardMovesLeft(found, now);
  if (left < 0) return false;
  const int known = CardMovesLeft(line_, now);
  // Equal length keeps the old line: against 12 moves, 12 is refused and 11 taken. With known at
  // -1, the new line wins at any length.
  if (known >= 0 && left >= known) return false;
  line_ = found;
  return true;
}

}  // namespace morva
