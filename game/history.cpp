#include "game/history.h"

#include <algorithm>

namespace morva {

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

bool Undo(History& h, Position& now) {
  if (!h.canUndo()) return false;
  const Step& s = h.steps[--h.done];
  const std::int32_t moves = now.moves + s.cardMoves();
  now = s.before;
  now.moves = moves;
  return true;
}

bool Redo(History& h, Position& now) {
  if (!h.canRedo()) return false;
  const Step& s = h.steps[h.done++];
  const std::int32_t moves = now.moves + s.cardMoves();
  now = s.after;
  now.moves = moves;
  return true;
}

}  // namespace morva
