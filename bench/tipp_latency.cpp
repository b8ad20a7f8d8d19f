// SPDX-License-Identifier: GPL-3.0-or-later
// How long "&Tipp" takes at the positions a player meets: each deal is solved from its start as
// the help's line is (kHelpLineBudget), the line a player who follows the hints plays; then at
// every position along that line (after every move, stock clicks included, up to the last before
// the win) a fresh search runs as the hint's first answer runs it (kHintBudget: a first solution
// within 1 s, then a node budget of shortening), as for a player who reached it by moves of
// their own. Each search runs on one thread, as in the game; with --jobs J, J threads take whole
// deals in turn, each with its searches one after the other.
//
// Off the line: for each deal also the positions a player reaches by k random legal moves from
// the start (k = 25, 50, 100, 200, ... 700, the same moves on every run), each searched as a
// fresh hint; a position left without a hint is searched again with the line's budget to tell
// whether it can still be won.
//
//   tipp_latency [--jobs J] [--off-line] [LAST]          deals 1..LAST (default 300)
//   tipp_latency [--jobs J] [--off-line] FIRST LAST
//
// With --off-line only the positions off the line are searched.
//
// Prints the figures over all positions and over those reached by a card move, the lowest share
// of a range of 100 deals, the positions left without a hint after 1 s, those off the line over
// 100 ms by verdict and nodes, and the slowest.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "game/deal_number.h"
#include "game/rules.h"
#include "solver/help.h"
#include "solver/solver.h"
#include "support/random_walk.h"

namespace {

using namespace morva;
using Clock = std::chrono::steady_clock;

constexpr double kTargetMs = 100.0;

struct Sample {
  double ms;
  std::uint32_t deal;
  int step;  // moves made from the deal's start
  bool afterCard;
  bool offLine;  // reached by random moves, not on the help's line
  SolveVerdict verdict;
  std::uint64_t nodes;
  bool winnable = false;  // off the line, left without a hint: winnable by the line's budget
};

double Percentile(const std::vector<double>& sorted, double q) {
  if (sorted.empty()) return 0.0;
  const auto i = static_cast<std::size_t>(q * static_cast<double>(sorted.size() - 1) + 0.5);
  return sorted[i];
}

enum class Part { Every, Card, OffLine };

bool In(const Sample& s, Part part) {
  switch (part) {
    case Part::Every:
      return !s.offLine;
    case Part::Card:
      return !s.offLine && s.afterCard;
    case Part::OffLine:
      break;
  }
  return s.offLine;
}

void Report(const char* title, const std::vector<Sample>& all, Part part) {
  std::vector<double> ms;
  std::uint64_t nodes = 0;
  int unknown = 0;
  int lost = 0;  // on the line of a solution a fault of the solver; off it, a game lost
  for (const Sample& s : all) {
    if (!In(s, part)) continue;
    ms.push_back(s.ms);
    nodes += s.nodes;
    if (s.verdict == SolveVerdict::Unknown) ++unknown;
    if (s.verdict == SolveVerdict::Lost) ++lost;
  }
  std::sort(ms.begin(), ms.end());
  const auto within = std::count_if(ms.begin(), ms.end(), [](double t) { return t <= kTargetMs; });
  const double share =
      ms.empty() ? 0.0 : 100.0 * static_cast<double>(within) / static_cast<double>(ms.size());
  std::printf(
      "%s: positions %zu, within %.0f ms %.3f %%, median %.3f ms, 99th percentile %.3f ms, "
      "99.9th percentile %.3f ms, longest %.3f ms, not winnable %d (unknown %d, lost %d)\n",
      title, ms.size(), kTargetMs, share, Percentile(ms, 0.5), Percentile(ms, 0.99),
      Percentile(ms, 0.999), ms.empty() ? 0.0 : ms.back(), unknown + lost, unknown, lost);
  const auto late = std::count_if(ms.begin(), ms.end(), [](double t) { return t > 1000.0; });
  std::printf("%s: without a hint after 1 s %ld (over 1 s %ld, not winnable %d)\n", title,
              static_cast<long>(late) + unknown + lost, static_cast<long>(late), unknown + lost);
  if (part == Part::OffLine) {
    // Off the line a position may be lost for good; only a winnable one owes a hint.
    int owed = 0;
    for (const Sample& s : all) {
      owed += s.offLine && s.verdict == SolveVerdict::Unknown && s.winnable;
    }
    std::printf("%s: winnable (by the line's budget) but without a hint %d\n", title, owed);
  }
  std::printf("%s: nodes %lu, mean %.0f per position\n", title, static_cast<unsigned long>(nodes),
              ms.empty() ? 0.0 : static_cast<double>(nodes) / static_cast<double>(ms.size()));
  // Each range of 100 deals on its own: the lowest share within the target.
  std::map<std::uint32_t, std::pair<long, long>> blocks;
  for (const Sample& s : all) {
    if (!In(s, part)) continue;
    auto& [in, n] = blocks[(s.deal - 1) / 100];
    in += s.ms <= kTargetMs;
    ++n;
  }
  double lowest = 100.0;
  std::uint32_t lowestBlock = 0;
  for (const auto& [block, count] : blocks) {
    const double blockShare =
        100.0 * static_cast<double>(count.first) / static_cast<double>(count.second);
    if (blockShare < lowest) {
      lowest = blockShare;
      lowestBlock = block;
    }
  }
  std::printf("%s: lowest share within %.0f ms of a range of 100 deals %.3f %% (deals %u..%u)\n",
              title, kTargetMs, lowest, lowestBlock * 100 + 1, lowestBlock * 100 + 100);
}

// Positions off the help's line: k random legal moves from the deal's start.
void MeasureOffLine(std::uint32_t deal, std::vector<Sample>& out) {
  for (const int k : {25, 50, 100, 200, 300, 400, 500, 600, 700}) {
    const Position p = test::RandomWalk(deal, k);
    if (IsWon(p)) continue;
    const auto t0 = Clock::now();
    const SolveResult hint = Solve(p, SolveGoal::FewestMoves, kHintBudget);
    const std::chrono::duration<double, std::milli> took = Clock::now() - t0;
    Sample s{took.count(), deal, k, true, true, hint.verdict, hint.nodes};
    if (hint.verdict == SolveVerdict::Unknown) {
      s.winnable =
          Solve(p, SolveGoal::AnySolution, kHelpLineBudget).verdict == SolveVerdict::Winnable;
    }
    out.push_back(s);
  }
}

// One deal: the game a player wins here is the help's line from the start; false when there is
// none within its budget.
bool MeasureDeal(std::uint32_t deal, bool offLineOnly, std::vector<Sample>& out) {
  if (offLineOnly) {
    MeasureOffLine(deal, out);
    return true;
  }
  Position p = DealPosition(DealDeck(deal));
  const SolveResult game = Solve(p, SolveGoal::FewestMoves, kHelpLineBudget);
  if (game.verdict != SolveVerdict::Winnable) return false;
  int step = 0;
  bool afterCard = true;  // the start counts with the card moves: it is where a game begins
  for (const Move& m : game.moves) {
    const auto t0 = Clock::now();
    const SolveResult hint = Solve(p, SolveGoal::FewestMoves, kHintBudget);
    const std::chrono::duration<double, std::milli> took = Clock::now() - t0;
    out.push_back(Sample{took.count(), deal, step, afterCard, false, hint.verdict, hint.nodes});
    afterCard = m.kind == MoveKind::Card;
    ApplyInPlace(p, m);
    ++step;
  }
  MeasureOffLine(deal, out);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  unsigned jobs = 1;
  int a = 1;
  if (a + 1 < argc && std::strcmp(argv[a], "--jobs") == 0) {
    jobs = static_cast<unsigned>(std::strtoul(argv[a + 1], nullptr, 10));
    a += 2;
  }
  const bool offLineOnly = a < argc && std::strcmp(argv[a], "--off-line") == 0;
  if (offLineOnly) ++a;
  std::uint32_t first = 1;
  std::uint32_t last = 300;
  if (argc - a == 1) {
    last = static_cast<std::uint32_t>(std::strtoul(argv[a], nullptr, 10));
  } else if (argc - a == 2) {
    first = static_cast<std::uint32_t>(std::strtoul(argv[a], nullptr, 10));
    last = static_cast<std::uint32_t>(std::strtoul(argv[a + 1], nullptr, 10));
  } else if (argc != a) {
    std::fputs("usage: tipp_latency [--jobs J] [--off-line] [LAST] | FIRST LAST\n", stderr);
    return 2;
  }
  if (first == 0 || last < first || jobs == 0) {
    std::fputs("tipp_latency: deals are numbered from 1, and at least one job runs\n", stderr);
    return 2;
  }

  std::vector<Sample> samples;
  std::vector<std::uint32_t> unsolved;
  std::mutex lock;
  std::atomic<std::uint32_t> next{first};
  {
    std::vector<std::jthread> threads;
    for (unsigned j = 0; j < jobs; ++j) {
      threads.emplace_back([&] {
        for (std::uint32_t deal = next++; deal <= last; deal = next++) {
          std::vector<Sample> mine;
          const bool solved = MeasureDeal(deal, offLineOnly, mine);
          const std::lock_guard<std::mutex> hold(lock);
          // Progress on the error stream: one line a deal, in the order they end.
          double sum = 0.0;
          double most = 0.0;
          for (const Sample& s : mine) {
            sum += s.ms;
            most = std::max(most, s.ms);
          }
          std::fprintf(stderr, "deal %u: positions %zu, %.1f s, longest %.1f ms\n", deal,
                       mine.size(), sum / 1e3, most);
          if (!solved) unsolved.push_back(deal);
          samples.insert(samples.end(), mine.begin(), mine.end());
        }
      });
    }
  }

  std::sort(unsolved.begin(), unsolved.end());
  std::printf("deals %u..%u, %u jobs: solved from the start %zu, not solved %zu", first, last, jobs,
              last - first + 1 - unsolved.size(), unsolved.size());
  for (const std::uint32_t d : unsolved) std::printf(" %u", d);
  std::puts("");
  Report("every move", samples, Part::Every);
  Report("card moves", samples, Part::Card);
  Report("off the line", samples, Part::OffLine);

  // The positions off the line over the target, by what the hint found and then by its nodes:
  // which kind of search keeps the player waiting.
  std::vector<Sample> slow;
  for (const Sample& s : samples) {
    if (s.offLine && s.ms > kTargetMs) slow.push_back(s);
  }
  std::sort(slow.begin(), slow.end(), [](const Sample& x, const Sample& y) {
    return x.verdict != y.verdict ? x.verdict < y.verdict : x.nodes > y.nodes;
  });
  std::printf("off the line over %.0f ms: %zu (deal, moves made, ms, verdict, nodes)\n", kTargetMs,
              slow.size());
  for (const Sample& s : slow) {
    std::printf(
        "  %u %d %.3f %s%s %lu\n", s.deal, s.step, s.ms, VerdictName(s.verdict),
        s.verdict == SolveVerdict::Unknown ? (s.winnable ? " (winnable)" : " (not won)") : "",
        static_cast<unsigned long>(s.nodes));
  }

  std::sort(samples.begin(), samples.end(),
            [](const Sample& x, const Sample& y) { return x.ms > y.ms; });
  std::puts("slowest (deal, moves made, ms, verdict, off the line):");
  for (std::size_t i = 0; i < std::min<std::size_t>(10, samples.size()); ++i) {
    const Sample& s = samples[i];
    std::printf("  %u %d %.3f %s%s\n", s.deal, s.step, s.ms, VerdictName(s.verdict),
                s.offLine ? " off" : "");
  }
  return 0;
}
