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

// The search's own stacks get an eighth of the budget, the tables of layouts the rest: half of it
// for the plain search, which may have to prove a deal lost, and half for the other one.
constexpr std::size_t kStackShare = 8;

// The plain depth-first search decides most deals at once, but on a few it wanders for
// millions of nodes. A second search beside it tries the moves of each layout in a shuffled
// order and starts afresh, with a new seed, once it has spent its allowance: a short run finds a
// solution where the plain order is stuck. Both get alternate slices of nodes, doubling, so
// neither costs the other more than twice its own work. The allowances of the restarts follow
// the Luby sequence (1 1 2 1 1 2 4 ...) times kRestartUnit.
constexpr std::uint64_t kFirstSlice = 4000;
constexpr std::uint64_t kRestartUnit = 1000;

std::uint64_t Luby(std::uint64_t i) {
  // The i-th term, from 1.
  for (;;) {
    std::uint64_t k = 1;
    while ((std::uint64_t{1} << k) - 1 < i) ++k;
    if (i == (std::uint64_t{1} << k) - 1) return std::uint64_t{1} << (k - 1);
    i -= (std::uint64_t{1} << (k - 1)) - 1;
  }
}

// Nodes a run may still take: the slice, or less when the whole budget ends sooner.
std::uint64_t Give(std::uint64_t slice, std::uint64_t left) {
  return left == 0 ? slice : std::min(slice, left);
}

class Portfolio {
 public:
  Portfolio(const Layout& start, Meter& meter, std::size_t tableBytes, std::size_t stackBytes)
      : meter_(meter),
        plainTable_(tableBytes / 2),
        otherTable_(tableBytes / 2),
        plain_(start, meter, plainTable_, stackBytes / 2),
        other_(start, meter, otherTable_, stackBytes / 2) {}

  // Any solution; Exhausted proves the layout lost.
  Search::Outcome first(std::vector<Step>& best) {
    for (std::uint64_t slice = kFirstSlice;; slice *= 2) {
      Search::Outcome o = plain_.paused() ? plain_.resume(best, slice) : plain_.any(best, slice);
      if (o != Search::Outcome::Capped) return o;
      o = shuffled(best, slice);
      if (o != Search::Outcome::Capped) return o;
    }
  }

  // Shortens `best` in turns of doubling slices: one search proves, limit by limit from `floor`
  // up, that no solution is shorter; the other looks for one halfway between `floor` and the best
  // so far. Stops once `floor` meets the best (true: proven shortest), when the solve's budget is
  // spent, or after `nodes` nodes unless 0.
  bool shorten(int& floor, std::vector<Step>& best, std::uint64_t nodes) {
    plain_.abandon();
    other_.abandon();
    const std::uint64_t end = nodes ? meter_.nodes() + nodes : 0;
    const auto left = [&]() -> std::uint64_t {
      if (end == 0) return 0;
      return meter_.nodes() >= end ? 1 : end - meter_.nodes();
    };
    const auto spent = [&] { return end != 0 && meter_.nodes() >= end; };
    int target = -1;  // the limit of the search that looks for a shorter line
    for (std::uint64_t slice = kFirstSlice; floor < static_cast<int>(best.size()); slice *= 2) {
      if (spent() || meter_.why() != SolveStop::Done) return false;
      std::vector<Step> path;
      Search::Outcome o = Search::Outcome::Capped;
      if (plain_.paused() && plain_.limit() == floor) {
        o = plain_.resume(path, Give(slice, left()));
      } else {
        plainTable_.clear();
        o = plain_.within(floor, path, Give(slice, left()));
      }
      switch (o) {
        case Search::Outcome::Solved:
          best = std::move(path);
          return true;
        case Search::Outcome::Exhausted:
          // Without a cut the layout would be lost, and it is not: it has a solution.
          ++floor;
          continue;
        case Search::Outcome::Stopped:
          return false;
        case Search::Outcome::Capped:
          break;
      }
      if (target < floor) {
        target = floor + (static_cast<int>(best.size()) - 1 - floor) / 2;
        if (target <= floor) continue;  // the proving search is at that limit already
        otherTable_.clear();
        o = other_.within(target, path, Give(slice, left()));
      } else {
        o = other_.resume(path, Give(slice, left()));
      }
      switch (o) {
        case Search::Outcome::Solved:
          best = std::move(path);
          target = -1;
          break;
        case Search::Outcome::Exhausted:
          floor = std::max(floor, target + 1);
          target = -1;
          break;
        case Search::Outcome::Stopped:
          return false;
        case Search::Outcome::Capped:
          break;
      }
    }
    return true;
  }

  std::size_t peakBytes() const {
    return plainTable_.peakBytes() + otherTable_.peakBytes() + plain_.peakStackBytes() +
           other_.peakStackBytes();
  }

 private:
  // The shuffled restarts' share of a slice.
  Search::Outcome shuffled(std::vector<Step>& best, std::uint64_t slice) {
    const std::uint64_t end = meter_.nodes() + slice;
    while (meter_.nodes() < end) {
      if (!other_.paused()) {
        ++restarts_;
        restartEnd_ = meter_.nodes() + Luby(restarts_) * kRestartUnit;
        otherTable_.clear();
        other_.setOrder(Search::Order::Shuffled, restarts_ * 0x9E3779B97F4A7C15ull);
      }
      const std::uint64_t give = std::min(end, restartEnd_) - meter_.nodes();
      const Search::Outcome o =
          other_.paused() ? other_.resume(best, give) : other_.any(best, give);
      if (o != Search::Outcome::Capped) return o;
      if (meter_.nodes() >= restartEnd_) other_.abandon();
    }
    return Search::Outcome::Capped;
  }

  Meter& meter_;
  VisitTable plainTable_;
  VisitTable otherTable_;
  Search plain_;
  Search other_;
  std::uint64_t restarts_ = 0;
  std::uint64_t restartEnd_ = 0;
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
  Portfolio search(start, meter, budget.memoryBytes - stackBytes, stackBytes);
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
