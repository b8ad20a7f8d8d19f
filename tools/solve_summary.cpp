// SPDX-License-Identifier: GPL-3.0-or-later
#include "solve_summary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "game/position.h"
#include "solve_language.h"

namespace morva::tools {

namespace {

// Wilson's score interval at 95 %: sound also when nearly every deal is won.
std::pair<double, double> Interval(double hits, double n) {
  // Wants n above 0, since p divides by it; PrintSummary returns before calling this when nothing
  // was counted. At p = 0 an interval built on p's own spread would shrink to nothing, while this
  // one stays open: 0 hits of 100 give a middle and a half of about 0.0185 each, so 0 .. 0.037.
  constexpr double z = 1.959963984540054;
  const double p = hits / n;
  const double middle = (p + z * z / (2 * n)) / (1 + z * z / n);
  const double half = z / (1 + z * z / n) * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n));
  // With p at 0 or 1 one end falls on 0 or 1 on paper; the clamp keeps rounding from pushing it
  // outside.
  return {std::max(0.0, middle - half), std::min(1.0, middle + half)};
}

std::string Share(double part, double whole) {
  // The percent sign is left to the caller's format: 1 of 3 gives 33.3333, or 33,3333 in German. A
  // whole of 0 must be ruled out before.
  return Fixed(100.0 * part / whole, 4);
}

// Winnable deals without a proof stand in unproven and enter neither the percentages nor the mean,
// which are taken over the proven ones.
void PrintFewest(const Tally& total) {
  std::uint64_t proven = 0;
  std::int64_t gap = 0;
  for (const auto& [moves, deals] : total.fewest) {
    proven += deals;
    // Weighted by the deals: with kCardCount at the 104 the text names, 104:2 and 106:1 add up to
    // a gap of 2, a mean of 0.667 over 3 deals.
    gap += (moves - kCardCount) * static_cast<std::int64_t>(deals);
  }
  std::printf(Say("wenigste Züge bewiesen für %llu von %llu gewinnbaren, unbewiesen %llu\n",
                  "fewest moves proven for %llu of %llu winnable, unproven %llu\n"),
              static_cast<unsigned long long>(proven),
              static_cast<unsigned long long>(total.counts[0]),
              static_cast<unsigned long long>(total.unproven));
  for (const auto& [moves, deals] : total.fewest) {
    std::printf(Say("wenigste %d: %llu (%s %% der bewiesenen)\n",
                    "fewest %d: %llu (%s %% of the proven)\n"),
                moves, static_cast<unsigned long long>(deals),
                Fixed(100.0 * static_cast<double>(deals) / static_cast<double>(proven), 2).c_str());
  }
  // The loop above divides by proven too, but has no pass for an empty map; the mean needs its own
  // test.
  if (proven > 0) {
    std::printf(Say("Züge über 104 im Mittel der bewiesenen %s\n",
                    "mean moves above 104 of the proven %s\n"),
                Fixed(static_cast<double>(gap) / static_cast<double>(proven), 3).c_str());
  }
}

}  // namespace

const char* VerdictWord(SolveVerdict v) {
  switch (v) {
    case SolveVerdict::Winnable:
      return Say("gewinnbar", "winnable");
    case SolveVerdict::Lost:
      return Say("verloren", "lost");
    // Leaves the switch for the last return, which also catches a value outside the enum.
    case SolveVerdict::Unknown:
      break;
  }
  return Say("unbekannt", "unknown");
}

std::string BudgetText(const SolveBudget& b) {
  // A limit of 0 is worded as no limit, for the nodes and the time alike.
  const std::string nodes =
      b.nodes ? Say("Budget ", "budget ") + std::to_string(b.nodes) + Say(" Knoten", " nodes")
              : Say("keine Knotengrenze", "no node limit");
  const std::string ms = b.milliseconds ? std::to_string(b.milliseconds) + " ms"
                                        : Say("keine Zeitgrenze", "no time limit");
  return nodes + Say(" und ", " and ") + ms + Say(" je Spiel", " per deal");
}

void PrintSummary(const StatsRun& run, const Tally& total, const TimeTally& times) {
  // Widened before the subtraction, so that 0..4294967295 gives 4294967296 instead of wrapping to
  // 0.
  const std::uint64_t range = std::uint64_t{run.last} - run.first + 1;
  const std::uint64_t counted = total.deals();
  const bool fewest = run.goal == SolveGoal::FewestMoves;
  std::string scope = std::to_string(counted);
  // Counted comes from the verdicts, not from the range, so a checkpoint that covers part of the
  // range shows here as a smaller number.
  if (!run.checkpoint.empty()) {
    scope += counted == range ? Say(" (Checkpoint ", " (checkpoint ") + run.checkpoint + ")"
                              : Say(" gezählt von ", " counted of ") + std::to_string(range) +
                                    Say(", der Rest noch nicht (Checkpoint ",
                                        ", the rest not yet (checkpoint ") +
                                    run.checkpoint + ")";
  }
  // One argument list serves both languages: the two formats must keep the same conversions in the
  // same order.
  std::printf(
      Say("Spiele %u..%u: %s, %u Prozesse, %s, %s\n", "deals %u..%u: %s, %u processes, %s, %s\n"),
      run.first, run.last, scope.c_str(), run.jobs,
      fewest ? Say("wenigste Züge", "fewest moves") : Say("irgendeine Lösung", "any solution"),
      BudgetText(run.budget).c_str());
  std::printf("%s %llu, %s %llu, %s %llu\n", VerdictWord(SolveVerdict::Winnable),
              static_cast<unsigned long long>(total.counts[0]), VerdictWord(SolveVerdict::Lost),
              static_cast<unsigned long long>(total.counts[1]), VerdictWord(SolveVerdict::Unknown),
              static_cast<unsigned long long>(total.counts[2]));
  // The shares, the intervals and the mean below divide by n.
  if (counted == 0) return;
  const auto n = static_cast<double>(counted);
  // The index doubles as the verdict, as in Tally::add, which counts under the verdict's own
  // value.
  for (std::size_t v = 0; v < 3; ++v) {
    const auto [low, high] = Interval(static_cast<double>(total.counts[v]), n);
    std::printf(Say("%s %s %% (95-%%-Konfidenzintervall %s .. %s %%)\n",
                    "%s %s %% (95 %% confidence interval %s .. %s %%)\n"),
                VerdictWord(static_cast<SolveVerdict>(v)),
                Share(static_cast<double>(total.counts[v]), n).c_str(),
                Fixed(100.0 * low, 4).c_str(), Fixed(100.0 * high, 4).c_str());
  }
  std::printf(Say("Knoten durchsucht %llu, im Mittel %s je Spiel, höchstens %llu (Spiel %u)\n",
                  "nodes searched %llu, mean %s per deal, most %llu (deal %u)\n"),
              static_cast<unsigned long long>(total.nodes),
              Fixed(static_cast<double>(total.nodes) / n, 0).c_str(),
              static_cast<unsigned long long>(total.mostNodes), total.mostDeal);
  // A run that found its whole range in the checkpoint has timed no deal, and prints no times.
  if (times.count() > 0) {
    // With a checkpoint the other figures may include earlier runs, so the line says how many
    // deals its times stand for.
    const std::string whose = run.checkpoint.empty()
                                  ? std::string()
                                  : Say(" (die ", " (the ") + std::to_string(times.count()) +
                                        Say(" Spiele dieses Laufs)", " deals of this run)");
    std::printf(Say("Zeit%s: Median %s ms, 99. Perzentil %s ms, längste %s ms\n",
                    "time%s: median %s ms, 99th percentile %s ms, longest %s ms\n"),
                whose.c_str(), Fixed(times.percentile(0.5), 2).c_str(),
                Fixed(times.percentile(0.99), 2).c_str(), Fixed(times.longest(), 2).c_str());
  }
  if (fewest) PrintFewest(total);
  if (total.notWon.empty()) {
    std::printf("%s\n", Say("nicht gewonnen: keines", "not won: none"));
    return;
  }
  std::printf("%s", Say("nicht gewonnen:", "not won:"));
  // Without a checkpoint the blocks were merged in the order the workers finished them, so the
  // deals can be out of order. The total is const, hence a copy to sort.
  std::vector<NotWon> notWon = total.notWon;
  std::sort(notWon.begin(), notWon.end(),
            [](const NotWon& a, const NotWon& b) { return a.deal < b.deal; });
  for (const NotWon& d : notWon) std::printf(" %u (%s)", d.deal, VerdictWord(d.verdict));
  std::printf("\n");
}

}  // namespace morva::tools
