// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The solver off the user-interface thread: one search at a time for a given position, its
// result handed back as a queued call. Starting another, or cancelling, stops the one before;
// the event loop never waits for a search. Beside it, one shortening of the line the help
// follows may run: the game moving on does not stop it, only another shortening, or
// stopShortening.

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
  // The proof of the shortest way from `p` (ProveShortestWay) in place of a search: `first` hears
  // its first solution, `done` its end, both as `done` above.
  void prove(const Position& p, Done first, Done done);
  void cancel();
  bool running() const { return running_; }

  // A search for the line the help follows, from `p`; `done` as above.
  void shorten(const Position& p, SolveBudget budget, Done done);
  void stopShortening();
  bool shortening() const { return shortening_ != nullptr; }
  const Position& shorteningFrom() const { return shorteningFrom_; }
  // The position of the search in progress, to tell whether it still fits the game.
  const Position& position() const { return position_; }

 private:
  struct Search;
  struct Worker {
    std::shared_ptr<Search> search;
    std::jthread thread;
  };
  using Finish = std::function<void(const std::shared_ptr<Search>&, const SolveResult&)>;
  // `work` runs on a thread of its own; what it hands `early`, and its result, come back to
  // `early` and `finish` on this object's thread unless the search was stopped first.
  using Work = std::function<SolveResult(std::stop_token, const Done& early)>;
  std::shared_ptr<Search> launch(Work work, Finish finish, Finish early = {});
  // The search "Tipp", "Lösbar?" and the proof wait for: it replaces the one running.
  void launchCurrent(const Position& p, Work work, Done done, Finish early = {});
  std::vector<Worker> workers_;
  std::shared_ptr<Search> current_;
  Position position_;
  bool running_ = false;
  std::shared_ptr<Search> shortening_;
  Position shorteningFrom_;
};

}  // namespace morva
