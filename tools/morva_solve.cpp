// morva-solve: solves deals by number from their start.
//   morva-solve [--fewest] [--budget-ms N] [--nodes N] FIRST [LAST]
//       one line per deal (number, result, card moves, proven shortest, nodes, milliseconds),
//       then a summary: the count of each result, median and 99th-percentile time, peak memory
//   morva-solve --deal N      the deck of deal N after the shuffle, 104 numbers 0..51
//   morva-solve [--fewest] [--budget-ms N] [--nodes N] --moves N
//       a solution of deal N, one move a line, in the game's move notation

#include <sys/resource.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/deal_number.h"
#include "game/notation.h"
#include "game/rules.h"
#include "solver/solver.h"

namespace {

using namespace morva;

constexpr std::int64_t kAnyBudgetMs = 1000;
constexpr std::int64_t kFewestBudgetMs = 10000;

struct Options {
  SolveGoal goal = SolveGoal::AnySolution;
  SolveBudget budget;
  bool timeGiven = false;
  std::optional<std::uint32_t> deal;   // --deal
  std::optional<std::uint32_t> moves;  // --moves
  std::vector<std::uint32_t> range;
};

std::optional<std::uint64_t> Number(std::string_view s) {
  std::uint64_t n = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), n);
  if (s.empty() || error != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return n;
}

std::optional<std::uint32_t> DealNumber(std::string_view s) {
  const auto n = Number(s);
  if (!n || *n == 0 || *n > kLastDealNumber) return std::nullopt;
  return static_cast<std::uint32_t>(*n);
}

int Usage() {
  std::fputs(
      "usage: morva-solve [--fewest] [--budget-ms N] [--nodes N] FIRST [LAST]\n"
      "       morva-solve [--fewest] [--budget-ms N] [--nodes N] --moves N\n"
      "       morva-solve --deal N\n",
      stderr);
  return 2;
}

std::optional<Options> Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--fewest") {
      o.goal = SolveGoal::FewestMoves;
    } else if (a == "--budget-ms" && hasValue) {
      const auto n = Number(argv[++i]);
      if (!n) return std::nullopt;
      o.budget.milliseconds = static_cast<std::int64_t>(*n);
      o.timeGiven = true;
    } else if (a == "--nodes" && hasValue) {
      const auto n = Number(argv[++i]);
      if (!n) return std::nullopt;
      o.budget.nodes = *n;
    } else if ((a == "--deal" || a == "--moves") && hasValue) {
      const auto n = DealNumber(argv[++i]);
      if (!n) return std::nullopt;
      (a == "--deal" ? o.deal : o.moves) = *n;
    } else if (const auto n = DealNumber(a); n && o.range.size() < 2) {
      o.range.push_back(*n);
    } else {
      return std::nullopt;
    }
  }
  const int modes = (o.deal ? 1 : 0) + (o.moves ? 1 : 0) + (o.range.empty() ? 0 : 1);
  if (modes != 1) return std::nullopt;
  if (o.range.size() == 2 && o.range[1] < o.range[0]) return std::nullopt;
  // Without a budget of its own a search gets the time the figures are measured with.
  if (!o.timeGiven && o.budget.nodes == 0) {
    o.budget.milliseconds = o.goal == SolveGoal::FewestMoves ? kFewestBudgetMs : kAnyBudgetMs;
  }
  return o;
}

Position Start(std::uint32_t deal) {
  return DealPosition(DealDeck(deal));
}

int PrintDeal(std::uint32_t deal) {
  const DeckCards deck = DealDeck(deal);
  for (std::size_t i = 0; i < deck.size(); ++i) std::printf(i ? " %d" : "%d", deck[i]);
  std::printf("\n");
  return 0;
}

int PrintMoves(const Options& o) {
  Position p = Start(*o.moves);
  const SolveResult r = Solve(p, o.goal, o.budget);
  if (r.verdict != SolveVerdict::Winnable) {
    std::fprintf(stderr, "morva-solve: deal %u is %s\n", *o.moves,
                 r.verdict == SolveVerdict::Lost ? "lost" : "not decided within the budget");
    return 1;
  }
  for (const Move& m : r.moves) {
    std::printf("%s\n", MoveText(p, m).c_str());
    ApplyInPlace(p, m);
  }
  return 0;
}

double Percentile(std::vector<double> times, double share) {
  std::sort(times.begin(), times.end());
  const auto i = static_cast<std::size_t>(share * static_cast<double>(times.size() - 1) + 0.5);
  return times[i];
}

int SolveRange(const Options& o) {
  const std::uint32_t first = o.range[0];
  const std::uint32_t last = o.range.size() > 1 ? o.range[1] : first;
  const bool fewest = o.goal == SolveGoal::FewestMoves;
  std::array<long, 3> counts{};
  long proven = 0;
  long gap = 0;
  std::vector<double> times;
  std::printf("deal result moves proven nodes ms\n");
  for (std::uint64_t deal = first; deal <= last; ++deal) {
    const Position p = Start(static_cast<std::uint32_t>(deal));
    const auto t0 = std::chrono::steady_clock::now();
    const SolveResult r = Solve(p, o.goal, o.budget);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - t0;
    times.push_back(took.count());
    ++counts[static_cast<std::size_t>(r.verdict)];
    const bool won = r.verdict == SolveVerdict::Winnable;
    if (won) {
      proven += r.shortest;
      gap += r.cardMoves - kCardCount;
      std::printf("%lu %s %d %s %lu %.2f\n", static_cast<unsigned long>(deal),
                  VerdictName(r.verdict), r.cardMoves, r.shortest ? "yes" : "no",
                  static_cast<unsigned long>(r.nodes), took.count());
    } else {
      std::printf("%lu %s - %s %lu %.2f\n", static_cast<unsigned long>(deal),
                  VerdictName(r.verdict), r.verdict == SolveVerdict::Lost ? "yes" : "no",
                  static_cast<unsigned long>(r.nodes), took.count());
    }
    std::fflush(stdout);
  }
  const auto deals = static_cast<double>(times.size());
  const long decided = counts[0] + counts[1];
  std::printf("deals %zu: winnable %ld, lost %ld, unknown %ld; decided %.2f %%\n", times.size(),
              counts[0], counts[1], counts[2], 100.0 * static_cast<double>(decided) / deals);
  std::printf("time: median %.2f ms, 99th percentile %.2f ms, longest %.2f ms\n",
              Percentile(times, 0.5), Percentile(times, 0.99), Percentile(times, 1.0));
  if (fewest && counts[0] > 0) {
    std::printf("fewest moves: proven shortest %ld of %ld (%.1f %%), mean moves above 104 %.2f\n",
                proven, counts[0],
                100.0 * static_cast<double>(proven) / static_cast<double>(counts[0]),
                static_cast<double>(gap) / static_cast<double>(counts[0]));
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak memory %.1f MB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const auto o = Parse(argc, argv);
  if (!o) return Usage();
  if (o->deal) return PrintDeal(*o->deal);
  if (o->moves) return PrintMoves(*o);
  return SolveRange(*o);
}
