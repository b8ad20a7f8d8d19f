// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/win_report.h"

#include "game/deal_number.h"
#include "shell/board_widget.h"
#include "shell/paint_gate.h"
#include "shell/status_line.h"

namespace morva {

namespace {

// Where the game on the table began: its deal, also when it was put back from the file.
Position StartOf(const Session& s, const Outcome& o) {
  if (o.kind == OutcomeKind::Deal) return o.before;
  if (s.dealNumber() != 0) return DealPosition(DealDeck(s.dealNumber()));
  const History& h = s.history();
  return h.steps.empty() ? s.position() : h.steps.front().before;
}

// The first place with the won game's moves is the one it entered: the places above it hold
// fewer, and none holds as many when it entered none.
std::optional<int> EnteredPlace(const HighscoreList& list, int moves) {
  for (int i = 0; i < 10; ++i) {
    if (list[i].moves == moves) return i;
  }
  return std::nullopt;
}

}  // namespace

WinReport::WinReport(Session& session, const Settings& settings, Saver& saver, BoardWidget& board,
                     PaintGate& gate, QObject* parent)
    : QObject(parent),
      session_(session),
      settings_(settings),
      saver_(saver),
      board_(board),
      gate_(gate),
      task_(this) {
  session_.addListener(*this);
}

void WinReport::outcome(const Session& s, const Outcome& o) {
  if (o.kind == OutcomeKind::Deal || o.kind == OutcomeKind::Restore) {
    win_.reset();
    marked_.reset();
    const Position start = StartOf(s, o);
    // Dealt again (F5), the deal keeps the way it has.
    if (!start_ || !(*start_ == start)) search(start);
  }
  if (o.won) {
    win_ = Win{s.position().moves, s.seconds()};
    if (!s.helped()) marked_ = EnteredPlace(settings_.highscores, win_->moves);
  }
  countAndSay();
}

void WinReport::search(const Position& start) {
  start_ = start;
  way_.reset();
  task_.stop();
  // A thread started and a core taken while the deal's file is written and its picture painted
  // would make the player wait for both.
  const bool asked = waiting_.has_value();
  waiting_ = start;
  if (asked) return;
  gate_.afterFrame([this] {
    const Position from = *waiting_;
    waiting_.reset();
    task_.start(from, [this](const std::optional<ShortestWay>& way) { found(way); });
  });
}

void WinReport::found(const std::optional<ShortestWay>& way) {
  way_ = way;
  countAndSay();
}

void WinReport::countAndSay() {
  if (win_ && !win_->counted && way_ && way_->proven) {
    win_->counted = true;
    session_.countShortestWay(way_->moves);
    saver_.saveProgress();
  }
  StatusNotes notes = board_.statusNotes();
  notes.won = win_ ? WinSentence(win_->moves, win_->seconds, way_) : QString();
  board_.setStatusNotes(notes);
}

}  // namespace morva
