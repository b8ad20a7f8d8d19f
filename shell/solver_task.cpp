// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/solver_task.h"

#include <QMetaObject>
#include <atomic>

namespace morva {

struct SolverTask::Search {
  std::stop_source stop;
  std::atomic<bool> finished{false};
};

SolverTask::SolverTask(QObject* parent) : QObject(parent) {}

SolverTask::~SolverTask() {
  cancel();
  stopShortening();
  for (Worker& w : workers_) w.search->stop.request_stop();
  // A search looks at its stop every few hundred positions: these joins are short.
  workers_.clear();
}

std::shared_ptr<SolverTask::Search> SolverTask::launch(
    const Position& p, SolveGoal goal, SolveBudget budget,
    std::function<void(const std::shared_ptr<Search>&, const SolveResult&)> finish) {
  // Only searches that have ended are joined here: the event loop never waits for one.
  std::erase_if(workers_, [](const Worker& w) { return w.search->finished.load(); });
  auto search = std::make_shared<Search>();
  // The destructor joins every worker, so `this` outlives them; a call posted to it and not yet
  // delivered is dropped with it.
  std::jthread worker([this, search, p, goal, budget, finish = std::move(finish)] {
    SolveResult result = Solve(p, goal, budget, search->stop.get_token());
    if (!search->stop.stop_requested()) {
      QMetaObject::invokeMethod(
          this, [search, result = std::move(result), finish] { finish(search, result); },
          Qt::QueuedConnection);
    }
    search->finished = true;
  });
  workers_.push_back(Worker{search, std::move(worker)});
  return search;
}

void SolverTask::start(const Position& p, SolveGoal goal, SolveBudget budget, Done done) {
  cancel();
  position_ = p;
  running_ = true;
  current_ = launch(p, goal, budget,
                    [this, done = std::move(done)](const std::shared_ptr<Search>& search,
                                                   const SolveResult& result) {
                      if (current_ != search) return;
                      running_ = false;
                      current_.reset();
                      done(result);
                    });
}

void SolverTask::cancel() {
  if (current_) current_->stop.request_stop();
  current_.reset();
  running_ = false;
}

void SolverTask::shorten(const Position& p, SolveBudget budget, Done done) {
  stopShortening();
  shorteningFrom_ = p;
  shortening_ = launch(p, SolveGoal::FewestMoves, budget,
                       [this, done = std::move(done)](const std::shared_ptr<Search>& search,
                                                      const SolveResult& result) {
                         if (shortening_ != search) return;
                         shortening_.reset();
                         done(result);
                       });
}

void SolverTask::stopShortening() {
  if (shortening_) shortening_->stop.request_stop();
  shortening_.reset();
}

}  // namespace morva
