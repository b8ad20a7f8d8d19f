// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/session.h"

#include <algorithm>

#include "game/rules.h"

namespace morva {

namespace {

// Runs one game by changing the position through the rules and describing each call in an Outcome.
// Player moves, the stock and the collector meet in finish, which records one history step, counts
// the game as played on the first, checks for a win and tells the listeners. A deal or restore
// sets up fresh state without recording a step. Once recorded_ is set, play, undo and redo are
// refused until another deal or restore clears it.
void Collect(Position& p, std::vector<Move>& made) {
  CollectorScan scan;
  Move m;
  while (NextCollectorMove(p, scan, m)) {
    ApplyInPlace(p, m);
    made.push_back(m);
  }
}

// The undo depth counts too: equal steps with a different `done` are different histories.
bool SameSteps(const History& a, const History& b) {
  if (a.done != b.done || a.steps.size() != b.steps.size()) return false;
  for (std::size_t i = 0; i < a.steps.size(); ++i) {
    const Step &x = a.steps[i], &y = b.steps[i];
    if (x.moves != y.moves || !(x.before == y.before) || !(x.after == y.after)) return false;
  }
  return true;
}

}  // namespace

bool SessionState::operator==(const SessionState& o) const {
  return pos == o.pos && SameSteps(history, o.history) && dealNumber == o.dealNumber &&
         seconds == o.seconds && helped == o.helped;
}

std::int64_t Session::now() const {
  return clock_ ? clock_->elapsedSeconds() : 0;
}

std::int64_t Session::seconds() const {
  // A recorded win freezes the end: started at 100 and won at 160, the result stays 60 when the
  // clock reads 500. A clock behind the start gives 0.
  return std::max<std::int64_t>(0, wonSeconds_.value_or(now()) - startSeconds_);
}

Outcome Session::deal(const std::array<CardId, kCardCount>& deck, std::uint32_t number,
                      bool collector) {
  // Told first, while the position and history of the old game can still be read from the session.
  replacing(OutcomeKind::Deal);
  CountAbandoned(stats_);
  Outcome o;
  o.kind = OutcomeKind::Deal;
  pos_ = DealPosition(deck);
  // Taken after the dealing but before the collector, so that o.moves lead from `before` to pos_.
  o.before = pos_;
  dealNumber_ = number;
  history_.clear();
  recorded_ = false;
  helped_ = false;
  wonSeconds_.reset();
  startSeconds_ = now();
  if (collector) {
    o.firstCollected = 0;
    Collect(pos_, o.moves);
  }
  decideWin(o);
  return told(std::move(o));
}

Outcome Session::resume(const SessionState& s) {
  replacing(OutcomeKind::Restore);
  return restore(s);
}

void Session::replacing(OutcomeKind kind) {
  for (SessionListener* l : listeners_) l->replacing(*this, kind);
}

Outcome Session::restore(const SessionState& s) {
  Outcome o;
  o.kind = OutcomeKind::Restore;
  o.before = pos_;
  pos_ = s.pos;
  history_ = s.history;
  dealNumber_ = s.dealNumber;
  recorded_ = false;
  // Help once taken stays taken: a resumed game does not compete in the list either.
  helped_ = s.helped;
  wonSeconds_.reset();
  // The start is put back by the time already played: at 1000 with 250 saved it becomes 750, and
  // seconds() goes on from 250.
  startSeconds_ = now() - std::max<std::int64_t>(0, s.seconds);
  decideWin(o);
  return told(std::move(o));
}

Outcome Session::play(const Move& m, bool collector) {
  Outcome o;
  o.before = pos_;
  if (!canPlay()) return o;
  if (!IsLegal(pos_, m)) return o;
  ApplyInPlace(pos_, m);
  o.moves.push_back(m);
  if (collector) {
    // The size is 1 here, so the collector's moves start at index 1, behind the player's own.
    o.firstCollected = o.moves.size();
    Collect(pos_, o.moves);
  }
  return finish(std::move(o));
}

Outcome Session::stock() {
  Move m;
  if (!canPlay() || !StockMove(pos_, m)) {
    Outcome o;
    o.before = pos_;
    return o;
  }
  return play(m, false);
}

Outcome Session::collect() {
  Outcome o;
  o.before = pos_;
  if (!canPlay()) return o;
  o.firstCollected = 0;
  Collect(pos_, o.moves);
  return finish(std::move(o));
}

Outcome Session::finish(Outcome o) {
  if (o.moves.empty()) return o;
  // Must be asked before the step is recorded, because begun() only looks for steps in the
  // history.
  o.firstAction = !begun();
  history_.record(Step{o.moves, o.before, pos_});
  if (o.firstAction) CountPlayed(stats_);
  decideWin(o);
  return told(std::move(o));
}

void Session::decideWin(Outcome& o) {
  // A won game is counted once, however it was reached; the clock stops with it.
  if (!IsWon(pos_) || recorded_) return;
  recorded_ = true;
  // Set before the win is counted, so that seconds() passes on the same time it will report from
  // now on.
  wonSeconds_ = now();
  CountWon(stats_, pos_.moves, seconds(), helped_);
  o.won = true;
}

Outcome Session::told(Outcome o) {
  if (o.changed()) {
    for (SessionListener* l : listeners_) l->outcome(*this, o);
  }
  return o;
}

void Session::resetStatistics() {
  // Read before the reset wipes it.
  const bool unfinished = stats_.unfinished;
  stats_ = Statistics{};
  if (unfinished) CountPlayed(stats_);
}

Outcome Session::undo() {
  Outcome o;
  o.kind = OutcomeKind::Undo;
  o.before = pos_;
  if (!canUndo()) return o;
  // Picked before Undo, which lowers `done`: with 3 steps done it is steps[2], while afterwards
  // done - 1 would name the step before. Redo looks it up afterwards for the same reason.
  const Step& step = history_.steps[history_.done - 1];
  Undo(history_, pos_);
  o.moves = step.moves;
  return told(std::move(o));
}

Outcome Session::redo() {
  Outcome o;
  o.kind = OutcomeKind::Redo;
  o.before = pos_;
  if (!canRedo()) return o;
  Redo(history_, pos_);
  o.moves = history_.steps[history_.done - 1].moves;
  decideWin(o);
  return told(std::move(o));
}

}  // namespace morva
