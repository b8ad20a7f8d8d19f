// SPDX-License-Identifier: GPL-3.0-or-later
// How short the lines of the game's help are: each deal is solved from its start four ways, the
// first solution, the hint's first answer (kHintBudget), the line the help follows, hints and
// the demonstration alike (kHelpLineBudget), and the fewest moves with a node budget large enough
// to prove most of them. Node budgets only, but for the hint's time cap on its first solution, so
// the figures repeat on any machine.
//
//   solver_lines [--jobs J] [--proof-nodes N] FIRST LAST
//
// One line per deal (deal first hint help-line fewest proven nodes-of-each clicks), then the share
// of the lines within 5 % of a proven fewest, the worst, any line longer than the first, how long
// the help's line takes to search from the start, and how long a demonstration of it takes at
// the game's pace (a card move every kDemonstrationStepMs, a click on the stock in
// DemonstrationClickMs).

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "game/deal_number.h"
#include "game/move.h"
#include "solver/help.h"
#include "solver/solver.h"

namespace {

using namespace morva;
using Clock = std::chrono::steady_clock;

struct DealLines {
  std::uint32_t deal = 0;
  SolveResult first, hint, demo, proof;
  double hintMs = 0;
  double helpMs = 0;
  int clicks = 0;  // clicks on the stock and turn-backs of the help's line
};

// The line of `r` against the proven fewest: within 5 %, and by how much.
struct Tally {
  const char* name;
  int within = 0;
  int compared = 0;
  int longerThanFirst = 0;
  double worst = 1.0;
  std::uint32_t worstDeal = 0;
  long nodes = 0;

  void add(const DealLines& row, const SolveResult& r) {
    nodes += static_cast<long>(r.nodes);
    if (r.cardMoves > row.first.cardMoves) ++longerThanFirst;
    if (!row.proof.shortest) return;
    ++compared;
    const double ratio = static_cast<double>(r.cardMoves) / row.proof.cardMoves;
    if (ratio <= 1.05) ++within;
    if (ratio >= worst) {
      worst = ratio;
      worstDeal = row.deal;
    }
  }
  void print(int deals) const {
    std::printf(
        "%s: within 5 %% of the fewest %d of %d proven (%.2f %%), worst %.3f (deal %u), longer "
        "than the first %d, nodes %ld (mean %.0f)\n",
        name, within, compared, compared ? 100.0 * within / compared : 0.0, worst, worstDeal,
        longerThanFirst, nodes, static_cast<double>(nodes) / deals);
  }
};

}  // namespace

int main(int argc, char** argv) {
  unsigned jobs = 1;
  std::uint64_t proofNodes = 30000000;
  std::vector<std::uint32_t> range;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--jobs") == 0 && i + 1 < argc) {
      jobs = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
    } else if (std::strcmp(argv[i], "--proof-nodes") == 0 && i + 1 < argc) {
      proofNodes = std::strtoull(argv[++i], nullptr, 10);
    } else {
      range.push_back(static_cast<std::uint32_t>(std::strtoul(argv[i], nullptr, 10)));
    }
  }
  if (range.size() != 2 || range[0] == 0 || range[1] < range[0] || jobs == 0) {
    std::fputs("usage: solver_lines [--jobs J] [--proof-nodes N] FIRST LAST\n", stderr);
    return 2;
  }
  const std::uint32_t first = range[0];
  const std::uint32_t count = range[1] - range[0] + 1;
  std::vector<DealLines> rows(count);
  std::atomic<std::uint32_t> next{0};
  std::mutex print;
  std::printf(
      "deal first hint help-line fewest proven first-nodes hint-nodes help-nodes help-clicks\n");
  const auto work = [&] {
    for (std::uint32_t i = next++; i < count; i = next++) {
      DealLines& row = rows[i];
      row.deal = first + i;
      const Position p = DealPosition(DealDeck(row.deal));
      row.first = Solve(p, SolveGoal::AnySolution, SolveBudget{0, proofNodes});
      const auto t0 = Clock::now();
      row.hint = Solve(p, SolveGoal::FewestMoves, kHintBudget);
      row.hintMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
      const auto t1 = Clock::now();
      row.demo = Solve(p, SolveGoal::FewestMoves, kHelpLineBudget);
      row.helpMs = std::chrono::duration<double, std::milli>(Clock::now() - t1).count();
      for (const Move& m : row.demo.moves) row.clicks += m.kind != MoveKind::Card;
      row.proof = Solve(p, SolveGoal::FewestMoves, SolveBudget{0, proofNodes});
      const std::lock_guard lock(print);
      std::printf("%u %d %d %d %d %s %lu %lu %lu %d\n", row.deal, row.first.cardMoves,
                  row.hint.cardMoves, row.demo.cardMoves, row.proof.cardMoves,
                  row.proof.shortest ? "yes" : "no", static_cast<unsigned long>(row.first.nodes),
                  static_cast<unsigned long>(row.hint.nodes),
                  static_cast<unsigned long>(row.demo.nodes), row.clicks);
      std::fflush(stdout);
    }
  };
  std::vector<std::thread> threads;
  for (unsigned j = 0; j < jobs; ++j) threads.emplace_back(work);
  for (std::thread& t : threads) t.join();

  Tally hint{"hint's first answer"};
  Tally demo{"help's line (hints and demonstration)"};
  int proven = 0;
  int won = 0;
  std::vector<double> hintMs;
  std::vector<double> helpMs;
  std::vector<double> demoSeconds;
  for (const DealLines& row : rows) {
    if (row.first.verdict != SolveVerdict::Winnable) continue;
    ++won;
    proven += row.proof.shortest;
    hint.add(row, row.hint);
    demo.add(row, row.demo);
    hintMs.push_back(row.hintMs);
    helpMs.push_back(row.helpMs);
    demoSeconds.push_back((row.demo.cardMoves * kDemonstrationStepMs +
                           row.clicks * DemonstrationClickMs(kDemonstrationStepMs)) /
                          1000.0);
  }
  const auto at = [](std::vector<double>& v, double q) {
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5)];
  };
  std::printf("deals %u: winnable %d, fewest proven with %lu nodes for %d\n", count, won,
              static_cast<unsigned long>(proofNodes), proven);
  hint.print(won);
  demo.print(won);
  if (!hintMs.empty()) {
    std::printf("hint's first answer from the deal's start: median %.2f ms, longest %.2f ms\n",
                at(hintMs, 0.5), at(hintMs, 1.0));
    std::printf(
        "help's line from the deal's start: median %.2f ms, 90th percentile %.2f ms, 99th "
        "percentile %.2f ms, longest %.2f ms\n",
        at(helpMs, 0.5), at(helpMs, 0.9), at(helpMs, 0.99), at(helpMs, 1.0));
    std::printf(
        "demonstration at %d ms a card move and %d ms a click: median %.1f s, 90th percentile "
        "%.1f s, 99th percentile %.1f s, longest %.1f s\n",
        kDemonstrationStepMs, DemonstrationClickMs(kDemonstrationStepMs), at(demoSeconds, 0.5),
        at(demoSeconds, 0.9), at(demoSeconds, 0.99), at(demoSeconds, 1.0));
  }
  return 0;
}
