// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The solver off the user-interface thread: one search at a time for a given position, its
// result handed back as a queued call. Starting another, or cancelling, stops the one before;
// the event loop never waits for a search.

#include <QObject>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "game/position.h"
#include "solver/solver.h"

namespace morva {

class SolverTask : public QObject {
  Q_OBJECT

 public:
  using Done = std::function<void(const SolveResult&)>;

  explicit SolverTask(QObject* parent = nullptr);
  ~SolverTask() override;

  // `done` runs on this object's thread, unless the search was cancelled or replaced first.
  void start(const Position& p, SolveGoal goal, SolveBudget budget, Done done);
  void cancel();
  bool running() const { return running_; }
  // The position of the search in progress, to tell whether it still fits the game.
  const Position& position() const { return position_; }

 private:
  struct Search;
  struct Worker {
    std::shared_ptr<Search> search;
    std::jthread thread;
  };
  std::vector<Worker> workers_;
  std::shared_ptr<Search> current_;
  Position position_;
  bool running_ = false;
};

}  // namespace morva
