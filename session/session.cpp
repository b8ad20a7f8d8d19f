// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/session.h"

#include <algorithm>

#include "game/rules.h"

namespace morva {

namespace {

// Runs a game by applying moves to the position and gathering them in an Outcome. Playing and
// collecting end in finish(), which records the step and updates the statistics; a stock click
// goes through play() with the collector off. A deal skips finish(), so its collected moves make
// no step. Once a win is recorded, play, stock, collect, undo and redo change nothing until the
// next deal or resume.
void Collect(Position& p, std::vector<Move>& made) {
  CollectorScan scan;
  Move m;
  while (NextCollectorMove(p, scan, m)) {
    ApplyInPlace(p, m);
    made.push_back(m);
  }
}

}  // namespace

std::int64_t Session::now() const {
  return clock_ ? clock_->elapsedSeconds() : 0;
}

std::int64_t Session::seconds() const {
  // After a win the stored time replaces the running clock; a negative difference counts as 0.
  return std::max<std::int64_t>(0, wonSeconds_.value_or(now()) - startSeconds_);
}

Outcome Session::deal(const std::array<CardId, kCardCount>& deck, std::uint32_t number,
                      bool collector) {
  CountAbandoned(stats);
  Outcome o;
  pos = DealPosition(deck);
  o.before = pos;
  dealNumber = number;
  history.clear();
  recorded = false;
  helped = false;
  wonSeconds_.reset();
  startSeconds_ = now();
  if (collector) {
    o.firstCollected = 0;
    Collect(pos, o.moves);
  }
  return o;
}

void Session::resume(const Position& p, History h, std::uint32_t number, std::int64_t secs,
                     bool help) {
  pos = p;
  history = std::move(h);
  dealNumber = number;
  recorded = false;
  // Help once taken stays taken: a resumed game does not compete in the list either.
  helped = help;
  wonSeconds_.reset();
  // The start is set back by the time already played: at clock 500 with 120 seconds played it
  // becomes 380.
  startSeconds_ = now() - std::max<std::int64_t>(0, secs);
}

Outcome Session::play(const Move& m, bool collector) {
  Outcome o;
  o.before = pos;
  if (!canPlay()) return o;
  if (!IsLegal(pos, m)) return o;
  ApplyInPlace(pos, m);
  o.moves.push_back(m);
  if (collector) {
    // Taken before the collector runs, so this is 1, the index just after the player's own move.
    o.firstCollected = o.moves.size();
    Collect(pos, o.moves);
  }
  return finish(std::move(o));
}

Outcome Session::stock() {
  Move m;
  if (!canPlay() || !StockMove(pos, m)) {
    Outcome o;
    o.before = pos;
    return o;
  }
  return play(m, false);
}

Outcome Session::collect() {
  Outcome o;
  o.before = pos;
  if (!canPlay()) return o;
  o.firstCollected = 0;
  Collect(pos, o.moves);
  return finish(std::move(o));
}

Outcome Session::finish(Outcome o) {
  if (o.moves.empty()) return o;
  history.record(Step{o.moves, o.before, pos});
  if (!stats.unfinished) {
    CountPlayed(stats);
    o.firstAction = true;
  }
  // A won game is counted once; the clock stops with it.
  if (IsWon(pos) && !recorded) {
    recorded = true;
    // Set before seconds() is read, so the counted time is the same one seconds() reports
    // afterwards.
    wonSeconds_ = now();
    CountWon(stats, pos.moves, seconds(), helped);
    o.won = true;
  }
  return o;
}

void Session::resetStatistics() {
  const bool unfinished = stats.unfinished;
  stats = Statistics{};
  if (unfinished) CountPlayed(stats);
}

Outcome Session::undo() {
  Outcome o;
  o.before = pos;
  if (!canUndo()) return o;
  // The reference stays valid, because Undo lowers `done` but leaves the vector itself alone.
  const Step& step = history.steps[history.done - 1];
  Undo(history, pos);
  o.moves = step.moves;  // the step's moves, taken back
  return o;
}

Outcome Session::redo() {
  Outcome o;
  o.before = pos;
  if (!canRedo()) return o;
  Redo(history, pos);
  o.moves = history.steps[history.done - 1].moves;
  return o;
}

}  // namespace morva
