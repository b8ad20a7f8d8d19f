#include "solver/solver.h"

#include <algorithm>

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

// Iterative deepening on the number of card moves from the lower bound up: the first limit that
// holds a solution holds a shortest one. It stops short of the solution already known.
bool Shorten(Search& search, const Layout& start, VisitTable& table, std::vector<Step>& best) {
  for (int limit = LowerBound(start); limit < static_cast<int>(best.size()); ++limit) {
    table.clear();
    std::vector<Step> path;
    switch (search.within(limit, path)) {
      case Search::Outcome::Solved:
        best = std::move(path);
        return true;
      case Search::Outcome::Stopped:
        return false;
      case Search::Outcome::Exhausted:
        break;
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
  switch (search.any(best)) {
    case Search::Outcome::Solved:
      result.verdict = SolveVerdict::Winnable;
      if (goal == SolveGoal::FewestMoves) result.shortest = Shorten(search, start, table, best);
      break;
    case Search::Outcome::Exhausted:
      result.verdict = SolveVerdict::Lost;
      break;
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

}  // namespace morva
