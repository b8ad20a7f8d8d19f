// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/history.h"

#include <algorithm>
#include <limits>

namespace morva {

// Keeps the steps of a game in one vector split by `done`, so undo and redo shift that index and
// copy a stored position instead of reversing moves. Recording cuts off the redoable part before
// it appends. A stored position carries an old move count, so the new count is worked out first
// and written over the copied one.
int Step::cardMoves() const {
  return static_cast<int>(std::count_if(moves.begin(), moves.end(),
                                        [](const Move& m) { return m.kind == MoveKind::Card; }));
}

void History::record(Step step) {
  steps.resize(done);
  steps.push_back(std::move(step));
  done = steps.size();
}

void History::clear() {
  steps.clear();
  done = 0;
}

namespace {

// Undo and redo add the cards they move; the count stops at its largest value.
std::int32_t MovesAfter(std::int32_t now, int cardMoves) {
  constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
  // Subtracting from the maximum avoids the signed overflow that the plain sum could hit.
  return now > kMost - cardMoves ? kMost : now + cardMoves;
}

}  // namespace

bool Undo(History& h, Position& now) {
  if (!h.canUndo()) return false;
  const Step& s = h.steps[--h.done];
  const std::int32_t moves = MovesAfter(now.moves, s.cardMoves());
  now = s.before;
  now.moves = moves;
  return true;
}

bool Redo(History& h, Position& now) {
  if (!h.canRedo()) return false;
  const Step& s = h.steps[h.done++];
  const std::int32_t moves = MovesAfter(now.moves, s.cardMoves());
  now = s.after;
  now.moves = moves;
  return true;
}

}  // namespace morva
