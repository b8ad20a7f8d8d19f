// SPDX-License-Identifier: GPL-3.0-or-later
// Does the event loop stall while the solver searches? A 1 ms precise QTimer on the user-interface
// thread records the gap between each two of its ticks, while the real SolverTask runs searches
// one after the other, each started from the last one's result as the game starts them:
//   idle         no search, the bare timer;
//   hard         "&Lösbar?"'s search (fewest moves, 10 s) on hard deals from their start;
//   hints        "&Tipp"'s first answer (kHintBudget) at every position along the help's lines,
//                each with the help's line (kHelpLineBudget) started beside it;
//   busy idle    no search of ours, one of another SolverTask busy on every core;
//   busy hints   the hints again with every core busy as well.
// Each search runs on SolverTask's own thread.
//
//   tipp_stall [SECONDS]   the length of each phase, default 10 (hard: one search per deal, until
//                          all are done)

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "bench/gap_meter.h"
#include "game/deal_number.h"
#include "game/rules.h"
#include "shell/solver_task.h"
#include "solver/help.h"

namespace {

using namespace morva;
using bench::Wait;

// Deals whose any-solution search from the start takes more than 1 s (found with morva-solve):
// fewest moves spends the whole 10 s on them.
constexpr std::uint32_t kHardDeals[] = {247, 294, 964, 1253, 1445, 1486, 2070, 2556, 2563};

struct Job {
  Position position;
  SolveGoal goal;
  SolveBudget budget;
};

// Runs its jobs one after another through one SolverTask, the next started from the result
// callback of the one before; with `loop`, starts again from the first. With `shorten`, each job
// also starts the help's line from its position beside it, as a hint does, replacing the one
// before.
class Chain {
 public:
  Chain(std::vector<Job> jobs, bool loop, bool shorten = false)
      : jobs_(std::move(jobs)), loop_(loop), shorten_(shorten) {}
  void start() { next(); }
  void stop() {
    stopped_ = true;
    task_.cancel();
    task_.stopShortening();
  }
  bool done() const { return done_; }
  int finished() const { return finished_; }
  // The longest the user-interface thread spent in one SolverTask::start, in ms.
  double longestStart() const { return longestStart_; }

 private:
  void next() {
    if (stopped_) return;
    if (at_ == jobs_.size()) {
      if (!loop_) {
        done_ = true;
        return;
      }
      at_ = 0;
    }
    const Job& j = jobs_[at_++];
    QElapsedTimer t;
    t.start();
    task_.start(j.position, j.goal, j.budget, [this](const SolveResult&) {
      ++finished_;
      next();
    });
    if (shorten_) task_.shorten(j.position, kHelpLineBudget, [](const SolveResult&) {});
    longestStart_ = std::max(longestStart_, static_cast<double>(t.nsecsElapsed()) / 1e6);
  }

  SolverTask task_;
  std::vector<Job> jobs_;
  bool loop_;
  bool shorten_;
  std::size_t at_ = 0;
  int finished_ = 0;
  double longestStart_ = 0.0;
  bool stopped_ = false;
  bool done_ = false;
};

// The positions along the help's line of each deal, as a player meets them, each searched as
// the hint's first answer is.
std::vector<Job> HintJobs(std::uint32_t deals) {
  std::vector<Job> jobs;
  for (std::uint32_t d = 1; d <= deals; ++d) {
    Position p = DealPosition(DealDeck(d));
    const SolveResult game = Solve(p, SolveGoal::FewestMoves, kHelpLineBudget);
    for (const Move& m : game.moves) {
      jobs.push_back(Job{p, SolveGoal::FewestMoves, kHintBudget});
      ApplyInPlace(p, m);
    }
  }
  return jobs;
}

std::vector<Job> HardJobs(std::size_t count, std::size_t from) {
  std::vector<Job> jobs;
  constexpr std::size_t n = std::size(kHardDeals);
  for (std::size_t i = 0; i < count; ++i) {
    jobs.push_back(Job{DealPosition(DealDeck(kHardDeals[(from + i) % n])), SolveGoal::FewestMoves,
                       SolveBudget{10000}});
  }
  return jobs;
}

// One phase's line.
void Report(const char* phase, const bench::Gaps& g, const Chain* chain = nullptr) {
  std::printf(
      "%-10s ticks %6zu, gap median %.3f ms, 99th %.3f ms, 99.9th %.3f ms, longest "
      "%.3f ms (%.3f ms on this thread), over 16 ms %td, most on this thread in a gap "
      "%.3f ms",
      phase, g.ticks, g.median, g.p99, g.p999, g.longest, g.longestCpu, g.overFrame, g.busiest);
  if (chain) {
    std::printf("; searches %d, longest start %.3f ms", chain->finished(), chain->longestStart());
  }
  std::puts("");
  std::fflush(stdout);
}

// Runs the event loop until the chain has done all its jobs.
void WaitFor(const Chain& chain) {
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (chain.done()) loop.quit();
  });
  poll.start(50);
  loop.exec();
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
  const int phaseMs = std::max(1, seconds) * 1000;
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  std::printf("cores %u, phases of %d s\n", cores, phaseMs / 1000);

  // Prepared before any phase: the hint positions of deals 1..20 (some 20,000 of them).
  const std::vector<Job> hints = HintJobs(20);
  bench::GapMeter meter;
  Wait(200);

  meter.begin();
  Wait(phaseMs);
  Report("idle", meter.end());

  {
    Chain hard(HardJobs(3, 0), false);
    meter.begin();
    hard.start();
    WaitFor(hard);
    Report("hard", meter.end(), &hard);
  }
  {
    Chain chain(hints, true, true);
    meter.begin();
    chain.start();
    Wait(phaseMs);
    chain.stop();
    Report("hints", meter.end(), &chain);
  }

  // Every core busy with a search of its own, each in its own SolverTask.
  std::vector<std::unique_ptr<Chain>> load;
  for (unsigned c = 0; c < cores; ++c) {
    load.push_back(std::make_unique<Chain>(HardJobs(4, c), true));
    load.back()->start();
  }
  Wait(200);
  meter.begin();
  Wait(phaseMs);
  Report("busy idle", meter.end());
  {
    Chain chain(hints, true, true);
    meter.begin();
    chain.start();
    Wait(phaseMs);
    chain.stop();
    Report("busy hints", meter.end(), &chain);
  }
  for (auto& c : load) c->stop();
  return 0;
}
