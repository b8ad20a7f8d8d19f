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
  for (Worker& w : workers_) w.search->stop.request_stop();
  // A search looks at its stop every few hundred positions: these joins are short.
  workers_.clear();
}

void SolverTask::start(const Position& p, SolveGoal goal, SolveBudget budget, Done done) {
  cancel();
  // Only searches that have ended are joined here: the event loop never waits for one.
  std::erase_if(workers_, [](const Worker& w) { return w.search->finished.load(); });
  auto search = std::make_shared<Search>();
  current_ = search;
  position_ = p;
  running_ = true;
  // The destructor joins every worker, so `this` outlives them; a call posted to it and not yet
  // delivered is dropped with it.
  std::jthread worker([this, search, p, goal, budget, done = std::move(done)] {
    SolveResult result = Solve(p, goal, budget, search->stop.get_token());
    if (!search->stop.stop_requested()) {
      QMetaObject::invokeMethod(
          this,
          [this, search, result = std::move(result), done] {
            if (current_ != search) return;
            running_ = false;
            current_.reset();
            done(result);
          },
          Qt::QueuedConnection);
    }
    search->finished = true;
  });
  workers_.push_back(Worker{search, std::move(worker)});
}

void SolverTask::cancel() {
  if (current_) current_->stop.request_stop();
  current_.reset();
  running_ = false;
}

}  // namespace morva
