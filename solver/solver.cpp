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

// The search's own stacks get an eighth of the budget, the table of layouts the rest.
constexpr std::size_t kStackShare = 8;

// Most deals fall to a plain depth-first search at once. For the others, a search that may waste
// only a few moves beyond the lower bound finds a solution far sooner than one that may wander;
// the plain search without a limit comes last, to prove a position lost.
constexpr std::uint64_t kQuickNodes = 100000;
constexpr std::array<int, 5> kSlacks{2, 4, 8, 16, 32};

// `floor` rises to the fewest card moves a solution can still have. The plain search's solutions
// are long: a search for the fewest moves keeps one only until a limited search finds a shorter.
Search::Outcome FindAny(Search& search, VisitTable& table, SolveGoal goal, int& floor,
                        std::vector<Step>& best) {
  Search::Outcome o = search.any(best, kQuickNodes);
  if (o == Search::Outcome::Exhausted || o == Search::Outcome::Stopped) return o;
  if (o == Search::Outcome::Solved && goal == SolveGoal::AnySolution) return o;
  const bool found = o == Search::Outcome::Solved;
  const int bound = floor;
  for (const int slack : kSlacks) {
    const int limit = bound + slack;
    if (found && limit >= static_cast<int>(best.size())) break;
    table.clear();
    std::vector<Step> path;
    o = search.within(limit, path);
    if (o == Search::Outcome::Solved) best = std::move(path);
    if (o != Search::Outcome::Exhausted) return found ? Search::Outcome::Solved : o;
    if (!search.cut()) return o;
    floor = limit + 1;
  }
  if (found) return Search::Outcome::Solved;
  table.clear();
  return search.any(best);
}

// Iterative deepening on the number of card moves: the first limit that holds a solution holds a
// shortest one. It stops short of the solution already known.
bool Shorten(Search& search, VisitTable& table, int floor, std::vector<Step>& best) {
  for (int limit = floor; limit < static_cast<int>(best.size()); ++limit) {
    table.clear();
    std::vector<Step> path;
    switch (search.within(limit, path)) {
      case Search::Outcome::Solved:
        best = std::move(path);
        return true;
      case Search::Outcome::Exhausted:
        break;
      case Search::Outcome::Capped:
      case Search::Outcome::Stopped:
        return false;
    }
  }
  return true;
}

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
  VisitTable table(budget.memoryBytes - stackBytes);
  Search search(start, meter, table, stackBytes);
  std::vector<Step> best;
  int floor = LowerBound(start);
  switch (FindAny(search, table, goal, floor, best)) {
    case Search::Outcome::Solved:
      result.verdict = SolveVerdict::Winnable;
      if (goal == SolveGoal::FewestMoves) result.shortest = Shorten(search, table, floor, best);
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
  }
  result.stop = meter.why();
  result.nodes = meter.nodes();
  result.peakBytes = table.peakBytes() + search.peakStackBytes();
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
