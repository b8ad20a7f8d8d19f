// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/solver_task.h"

#include <QMetaObject>
#include <atomic>

#include "assistant/shortest_way.h"

namespace morva {

// Runs solver work on worker threads and hands results back to this object's thread as queued
// calls. start and prove share the current_ slot through launchCurrent, while shorten has its own
// slot, shortening_, so neither kind stops the other. Both paths end in launch, which gives each
// run a Search record. A delivered result is heard only while its slot still holds that same
// Search pointer, so replacing or clearing the slot silences it.
struct SolverTask::Search {
  std::stop_source stop;
  std::atomic<bool> finished{false};
};

SolverTask::SolverTask(QObject* parent) : QObject(parent) {}

SolverTask::~SolverTask() {
  cancel();
  stopShortening();
  // Replaced searches may still be running though no slot points to them. Asking all of them to
  // stop before the first join lets them wind down together.
  for (Worker& w : workers_) w.search->stop.request_stop();
  // A search looks at its stop every few hundred positions: these joins are short.
  workers_.clear();
}

std::shared_ptr<SolverTask::Search> SolverTask::launch(Work work, Finish finish, Finish early) {
  // Only searches that have ended are joined here: the event loop never waits for one.
  std::erase_if(workers_, [](const Worker& w) { return w.search->finished.load(); });
  auto search = std::make_shared<Search>();
  // The destructor joins every worker, so `this` outlives them; a call posted to it and not yet
  // delivered is dropped with it.
  std::jthread worker(
      [this, search, work = std::move(work), finish = std::move(finish), early = std::move(early)] {
        const Done post = [this, search, early](const SolveResult& r) {
          if (!early || search->stop.stop_requested()) return;
          QMetaObject::invokeMethod(
              this, [search, r, early] { early(search, r); }, Qt::QueuedConnection);
        };
        SolveResult result = work(search->stop.get_token(), post);
        // This check only spares a useless call: a stop can still come after posting, so the
        // callbacks compare pointers again on delivery.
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
  launchCurrent(
      p,
      [p, goal, budget](std::stop_token stop, const Done&) {
        return Solve(p, goal, budget, std::move(stop));
      },
      std::move(done));
}

void SolverTask::prove(const Position& p, Done first, Done done) {
  launchCurrent(
      p,
      [p](std::stop_token stop, const Done& early) {
        return ProveShortestWay(p, std::move(stop), early);
      },
      std::move(done),
      [this, first = std::move(first)](const std::shared_ptr<Search>& search,
                                       const SolveResult& result) {
        // current_ stays set, since the proof goes on after its first solution and its end must
        // pass the same test.
        if (current_ == search) first(result);
      });
}

void SolverTask::launchCurrent(const Position& p, Work work, Done done, Finish early) {
  cancel();
  position_ = p;
  running_ = true;
  // Even a worker that ends at once finds current_ set: its queued call waits for the event loop,
  // which runs after this assignment.
  current_ = launch(
      std::move(work),
      [this, done = std::move(done)](const std::shared_ptr<Search>& search,
                                     const SolveResult& result) {
        // A search replaced or cancelled meanwhile has no say.
        if (current_ != search) return;
        // Cleared before done runs, so done may start a new search; clearing afterwards would wipe
        // that search's state.
        running_ = false;
        current_.reset();
        done(result);
      },
      std::move(early));
}

void SolverTask::cancel() {
  if (current_) current_->stop.request_stop();
  current_.reset();
  running_ = false;
}

void SolverTask::shorten(const Position& p, SolveBudget budget, Done done) {
  stopShortening();
  shorteningFrom_ = p;
  shortening_ = launch(
      [p, budget](std::stop_token stop, const Done&) {
        return Solve(p, SolveGoal::FewestMoves, budget, std::move(stop));
      },
      [this, done = std::move(done)](const std::shared_ptr<Search>& search,
                                     const SolveResult& result) {
        if (shortening_ != search) return;
        // Emptied first, so that done sees shortening() false and may call shorten again.
        shortening_.reset();
        done(result);
      });
}

void SolverTask::stopShortening() {
  if (shortening_) shortening_->stop.request_stop();
  shortening_.reset();
}

}  // namespace morva
