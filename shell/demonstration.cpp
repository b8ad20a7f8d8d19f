// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/demonstration.h"

#include <QApplication>
#include <QKeyEvent>

#include "assistant/hint_line.h"
#include "game/rules.h"
#include "shell/solver_task.h"
#include "solver/help.h"

namespace morva {

namespace {

// A modifier alone stops nothing: Ctrl+Z is stopped, and swallowed, by its Z.
bool ModifierOnly(const QEvent* event) {
  switch (static_cast<const QKeyEvent*>(event)->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
      return true;
    default:
      return false;
  }
}

}  // namespace

Demonstration::Demonstration(Session& session, Actions& actions, SolverTask& solver, HelpLine& line,
                             std::function<void(const QString&)> tell, QObject* parent)
    : QObject(parent),
      session_(session),
      actions_(actions),
      solver_(solver),
      line_(line),
      tell_(std::move(tell)) {
  timer_.setInterval(stepMs_);
  connect(&timer_, &QTimer::timeout, this, [this] { step(); });
}

Demonstration::~Demonstration() {
  stopFiltering();
}

void Demonstration::setStepMs(int ms) {
  stepMs_ = ms;
  timer_.setInterval(ms);
}

void Demonstration::start() {
  state_ = State::Planning;
  // Any key or click stops it, and does nothing else.
  stoppingKey_ = 0;
  if (!filtering_) qApp->installEventFilter(this);
  filtering_ = true;
  timer_.setInterval(stepMs_);
  timer_.start();
  plan();
}

void Demonstration::stop() {
  if (state_ == State::Idle) return;
  state_ = State::Idle;
  timer_.stop();
  // A key that stopped it keeps the filter until the key comes up.
  if (stoppingKey_ == 0) stopFiltering();
  solver_.cancel();
  plan_.clear();
}

void Demonstration::plan() {
  state_ = State::Planning;
  plan_.clear();
  next_ = 0;
  const Position from = session_.position();
  // The help's line, shortened as far as it goes, is played from where the game is on it.
  if (line_.settled() && line_.next(from)) {
    plan_ = line_.line().movesLeft(from);
    state_ = State::Playing;
    return;
  }
  solver_.start(from, SolveGoal::FewestMoves, kDemonstrationBudget,
                [this, from](const SolveResult& r) {
                  if (state_ != State::Planning) return;
                  if (r.verdict != SolveVerdict::Winnable) {
                    stop();
                    tell_(r.verdict == SolveVerdict::Lost
                              ? QCoreApplication::translate(
                                    "SolverCommands", "Dieses Spiel ist nicht mehr zu gewinnen.")
                              : QCoreApplication::translate("SolverCommands",
                                                            "Es wurde keine Lösung gefunden."));
                    return;
                  }
                  plan_ = r.moves;
                  line_.offer(from, r, from, true);
                  state_ = State::Playing;
                });
}

void Demonstration::step() {
  if (state_ != State::Playing || solver_.running()) return;
  if (next_ >= plan_.size() || !IsLegal(session_.position(), plan_[next_])) {
    plan();
    return;
  }
  const Move m = plan_[next_++];
  const Position expected = Apply(session_.position(), m);
  // Clicks on the stock go by quickly, so that a whole demonstration takes under a minute.
  const bool nextIsClick = next_ < plan_.size() && plan_[next_].kind != MoveKind::Card;
  timer_.setInterval(nextIsClick ? DemonstrationClickMs(stepMs_) : stepMs_);
  // The same moves a player makes: a click on the stock, or a card put down.
  if (m.kind == MoveKind::Card) {
    actions_.playMove(m);
  } else {
    actions_.stockClick();
  }
  if (session_.isWon()) {
    stop();
    return;
  }
  // The collector took cards the plan still counts on: plan again from here.
  if (!SameLayout(session_.position(), expected)) plan();
}

bool Demonstration::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  const bool key =
      type == QEvent::ShortcutOverride || type == QEvent::KeyPress || type == QEvent::KeyRelease;
  if (running() && (type == QEvent::ShortcutOverride || type == QEvent::KeyPress) &&
      !ModifierOnly(event)) {
    // A key's shortcut is looked up before its press is delivered: taking the override keeps F2
    // or H from acting, and the key's press and release that follow are swallowed as well.
    stoppingKey_ = static_cast<QKeyEvent*>(event)->key();
    stop();
    event->accept();
    return true;
  }
  if (running() && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)) {
    stop();
    return true;
  }
  if (!running() && stoppingKey_ != 0 && key && !ModifierOnly(event)) {
    const auto* k = static_cast<QKeyEvent*>(event);
    if (k->key() == stoppingKey_) {
      if (type == QEvent::KeyRelease && !k->isAutoRepeat()) {
        stoppingKey_ = 0;
        stopFiltering();
      }
      event->accept();
      return true;
    }
    // Another key: the stopping key's release went elsewhere.
    stoppingKey_ = 0;
    stopFiltering();
  }
  return QObject::eventFilter(watched, event);
}

void Demonstration::stopFiltering() {
  if (!filtering_) return;
  qApp->removeEventFilter(this);
  filtering_ = false;
}

}  // namespace morva
