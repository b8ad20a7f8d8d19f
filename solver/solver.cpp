// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/solver.h"

#include <algorithm>
#include <array>

#include "solver/layout.h"
#include "solver/meter.h"
#include "solver/replay.h"
#include "solver/search.h"
#include "solver/visit_table.h"

namespace morva {

using namespace solver;

namespace {

// The search's own stacks get an eighth of the budget, the tables of layouts the rest, shared
// alike by the searches of the portfolio below.
constexpr std::size_t kStackShare = 8;

// A depth-first search tries first the moves that bring the cards the foundations need next
// nearest the top (Search::Order::Guided), and decides most deals at once; on a few it wanders
// for a long time. Two searches beside it restart afresh, with a new seed, once they have spent
// their allowance, each trying the moves of a layout in a shuffled order: one plainly shuffled,
// the other guided with its ties shuffled. A short run finds a solution where one order is
// stuck. The three get alternate slices of nodes, doubling, so none costs the others more than
// about three times its own work. The allowances of the restarts follow the Luby sequence
// (1 1 2 1 1 2 4 ...) times a unit: long runs for the plain shuffle, short ones for the guided.
// Over deals 1..1,000,000 no deal needs more than 300,000 nodes this way.
constexpr std::uint64_t kFirstSlice = 1000;
constexpr std::uint64_t kShuffledUnit = 3000;
constexpr std::uint64_t kGuidedUnit = 300;

std::uint64_t Luby(std::uint64_t i) {
  // The i-th term, from 1.
  for (;;) {
    std::uint64_t k = 1;
    while ((std::uint64_t{1} << k) - 1 < i) ++k;
    if (i == (std::uint64_t{1} << k) - 1) return std::uint64_t{1} << (k - 1);
    i -= (std::uint64_t{1} << (k - 1)) - 1;
  }
}

// One search of the portfolio with its own table: one order run to its end (a restart unit of
// 0), or shuffled orders restarted. A limit of -1 asks for any solution.
class Runner {
 public:
  Runner(const Layout& start, Meter& meter, std::size_t tableBytes, std::size_t stackBytes,
         VisitTable& lost, Search::Order order, std::uint64_t unit, std::uint64_t seedBase)
      : meter_(meter),
        table_(tableBytes),
        search_(start, meter, table_, stackBytes),
        order_(order),
        restarts_(unit != 0),
        unit_(unit),
        seed_(seedBase) {
    search_.setOrder(order);
    search_.shareLost(&lost);
  }

  // A new goal: the next run starts afresh, with the layouts of the last one when it tried all
  // a lower limit allowed (their moves to spare are as many as the search needs to try).
  void aim(int limit) {
    search_.abandon();
    keep_ = exhausted_ && limit_ >= 0 && limit > limit_;
    exhausted_ = false;
    limit_ = limit;
    luby_ = 0;
    active_ = true;
  }
  bool active() const { return active_; }
  int limit() const { return limit_; }

  // Goes on for `nodes` nodes; Solved and Exhausted end the goal.
  Search::Outcome go(std::vector<Step>& path, std::uint64_t nodes) {
    const std::uint64_t end = meter_.nodes() + nodes;
    while (meter_.nodes() < end) {
      std::uint64_t give = end - meter_.nodes();
      if (!search_.paused()) {
        if (!keep_ || table_.crowded()) table_.clear();
        keep_ = false;
        if (restarts_) {
          restartEnd_ = meter_.nodes() + Luby(++luby_) * unit_;
          search_.setOrder(order_, ++seed_ * 0x9E3779B97F4A7C15ull);
        }
      }
      if (restarts_) give = std::min(end, restartEnd_) - meter_.nodes();
      const Search::Outcome o = search_.paused() ? search_.resume(path, give)
                                : limit_ < 0     ? search_.any(path, give)
                                                 : search_.within(limit_, path, give);
      // A restart out of room for its stack makes way for the next one.
      if (o == Search::Outcome::Full && restarts_) continue;
      if (o != Search::Outcome::Capped) {
        active_ = false;
        exhausted_ = o == Search::Outcome::Exhausted && !restarts_;
        return o;
      }
      if (restarts_ && meter_.nodes() >= restartEnd_) search_.abandon();
    }
    return Search::Outcome::Capped;
  }

  std::size_t peakBytes() const { return table_.peakBytes() + search_.peakStackBytes(); }
  // The search the deal space is counted with, or the game's (SolveBudget::asCounted).
  void setCounted(bool asCounted) {
    search_.setWholeChains(!asCounted);
    search_.setOwnStack(!asCounted);
  }

 private:
  Meter& meter_;
  VisitTable table_;
  Search search_;
  Search::Order order_;
  bool restarts_;
  std::uint64_t unit_;
  std::uint64_t seed_;
  int limit_ = -1;
  bool active_ = false;
  bool exhausted_ = false;  // the last run tried all its limit allowed
  bool keep_ = false;       // the next run starts with the layouts of the last
  std::uint64_t luby_ = 0;
  std::uint64_t restartEnd_ = 0;
};

class Portfolio {
  static constexpr std::size_t kLostShare = 8;
  static std::size_t RunnerTable(std::size_t tableBytes) {
    return (tableBytes - tableBytes / kLostShare) / 3;
  }

 public:
  // The three share what they prove lost without a bound, in an eighth of the tables' memory,
  // so none tries it again, and a restart keeps what the run before it tried to the end.
  Portfolio(const Layout& start, Meter& meter, std::size_t tableBytes, std::size_t stackBytes,
            bool asCounted)
      : meter_(meter),
        lost_(tableBytes / kLostShare),
        plain_(start, meter, RunnerTable(tableBytes), stackBytes / 3, lost_, Search::Order::Guided,
               0, 0),
        half_(start, meter, RunnerTable(tableBytes), stackBytes / 3, lost_, Search::Order::Shuffled,
              kShuffledUnit, 1000000),
        near_(start, meter, RunnerTable(tableBytes), stackBytes / 3, lost_,
              Search::Order::GuidedShuffled, kGuidedUnit, 2000000) {
    for (Runner* r : {&plain_, &half_, &near_}) r->setCounted(asCounted);
  }

  // Any solution; Exhausted proves the layout lost. The guided search out of room for its stack
  // leaves the restarts to go on.
  Search::Outcome first(std::vector<Step>& best) {
    plain_.aim(-1);
    half_.aim(-1);
    near_.aim(-1);
    for (std::uint64_t slice = kFirstSlice;; slice *= 2) {
      for (Runner* r : {&plain_, &half_, &near_}) {
        if (!r->active()) continue;
        const Search::Outcome o = r->go(best, slice);
        if (o != Search::Outcome::Capped && o != Search::Outcome::Full) return o;
      }
    }
  }

  // Shortens `best` in turns of doubling slices. The guided search proves, limit by limit from
  // `floor` up, that no solution is shorter; shuffled restarts look for one halfway between
  // `floor` and the best so far, and for one a twenty-fifth above `floor`. Stops once `floor`
  // meets the best (true: proven shortest), when the solve's budget is spent, or after `nodes`
  // nodes unless 0.
  //
  // Without an allowance of its own the shortening is a proof, and the guided search runs alone:
  // it must try every limit below the shortest way whatever the others find, and its search at
  // the shortest way's own limit finds that way, so the restarts beside it would only take two
  // thirds of the nodes (the proofs of deals 1..10,000 took 183 million nodes with them, 101
  // million without).
  bool shorten(int& floor, std::vector<Step>& best, std::uint64_t nodes) {
    const std::uint64_t end = nodes ? meter_.nodes() + nodes : 0;
    const bool proof = nodes == 0;
    plain_.aim(floor);
    half_.aim(-2);
    near_.aim(-2);
    std::uint64_t slice = kFirstSlice;
    while (floor < static_cast<int>(best.size())) {
      const int longest = static_cast<int>(best.size()) - 1;
      // A goal at or below the floor is proven out of reach; the next one is set from here.
      if (!plain_.active() || plain_.limit() < floor) plain_.aim(floor);
      if (!half_.active() || half_.limit() <= floor) {
        half_.aim(floor + (longest - floor) / 2);
      }
      if (!near_.active() || near_.limit() <= floor) {
        near_.aim(std::min(longest, floor + std::max(2, floor / 25)));
      }
      for (Runner* r : {&plain_, &half_, &near_}) {
        // A proof is the plain search's alone, as is a limit at or below the floor.
        if (r != &plain_ && (proof || r->limit() <= floor)) continue;
        if (meter_.why() != SolveStop::Done) return false;
        std::uint64_t give = slice;
        if (end != 0) {
          if (meter_.nodes() >= end) return false;
          give = std::min(give, end - meter_.nodes());
        }
        std::vector<Step> path;
        switch (r->go(path, give)) {
          case Search::Outcome::Solved:
            best = std::move(path);
            if (r == &plain_) return true;  // nothing shorter than the floor
            break;
          case Search::Outcome::Exhausted:
            // None within the limit: the layout has a solution, so the limit cut some off.
            floor = std::max(floor, r->limit() + 1);
            break;
          case Search::Outcome::Full:
            meter_.halt(SolveStop::Memory);
            return false;
          case Search::Outcome::Stopped:
            return false;
          case Search::Outcome::Capped:
            break;
        }
        if (floor >= static_cast<int>(best.size())) return true;
      }
      slice *= 2;
    }
    return true;
  }

  std::size_t peakBytes() const {
    return lost_.peakBytes() + plain_.peakBytes() + half_.peakBytes() + near_.peakBytes();
  }

 private:
  Meter& meter_;
  VisitTable lost_;
  Runner plain_;
  Runner half_;
  Runner near_;
};

}  // namespace

SolveResult Solve(const Position& p, SolveGoal goal, const SolveBudget& budget,
                  std::stop_token stop) {
  SolveResult result;
  if (!IsWhole(p)) {
    result.stop = SolveStop::BadPosition;
    return result;
  }
  Meter meter(budget, std::move(stop));
  const Layout start(p);
  const std::size_t stackBytes = budget.memoryBytes / kStackShare;
  Portfolio search(start, meter, budget.memoryBytes - stackBytes, stackBytes, budget.asCounted);
  std::vector<Step> best;
  int floor = LowerBound(start);
  switch (search.first(best)) {
    case Search::Outcome::Solved:
      result.verdict = SolveVerdict::Winnable;
      result.firstCardMoves = static_cast<int>(best.size());
      result.nodesFirst = meter.nodes();
      if (goal == SolveGoal::FewestMoves) {
        result.shortest = search.shorten(floor, best, budget.shortenNodes);
      }
      break;
    case Search::Outcome::Exhausted:
      result.verdict = SolveVerdict::Lost;
      break;
    case Search::Outcome::Capped:
    case Search::Outcome::Stopped:
    case Search::Outcome::Full:
      break;
  }
  if (result.verdict == SolveVerdict::Winnable) {
    result.moves = Replay(p, best);
    result.cardMoves = static_cast<int>(best.size());
    result.floor = result.shortest ? result.cardMoves : floor;
  }
  // Reaching the shortening's own allowance is not a stop of the solve.
  result.stop = meter.why();
  result.nodes = meter.nodes();
  result.peakBytes = search.peakBytes();
  return result;
}

const char* VerdictName(SolveVerdict v) {
  switch (v) {
    case SolveVerdict::Winnable:
      return "winnable";
    case SolveVerdict::Lost:
      return "lost";
    case SolveVerdict::Unknown:
      break;
  }
  return "unknown";
}

}  // namespace morva
