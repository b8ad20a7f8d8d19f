// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "&Vorführen": plays a short solution move by move, as a player would, until the game is won or
// a key or click stops it. The key or click that stops it does nothing else.

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

#include "board/actions.h"
#include "game/move.h"
#include "session/session.h"

namespace morva {

class HelpLine;
class SolverTask;

class Demonstration : public QObject {
  Q_OBJECT

 public:
  // `tell` says why it ended early (no solution, lost).
  Demonstration(Session& session, Actions& actions, SolverTask& solver, HelpLine& line,
                std::function<void(const QString&)> tell, QObject* parent);
  ~Demonstration() override;

  enum class State { Idle, Planning, Playing };
  State state() const { return state_; }
  bool running() const { return state_ != State::Idle; }

  void start();
  void stop();
  // One card move every this many milliseconds (300 for the player); stock clicks go faster.
  void setStepMs(int ms);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void plan();
  void step();
  // Keys and clicks reach the game again.
  void stopFiltering();

  Session& session_;
  Actions& actions_;
  SolverTask& solver_;
  HelpLine& line_;
  std::function<void(const QString&)> tell_;
  State state_ = State::Idle;
  QTimer timer_;
  int stepMs_ = 300;
  std::vector<Move> plan_;
  std::size_t next_ = 0;
  int stoppingKey_ = 0;  // the key that stopped it, swallowed until it comes up
  bool filtering_ = false;
};

}  // namespace morva
