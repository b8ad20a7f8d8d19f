// SPDX-License-Identifier: GPL-3.0-or-later
// morva-solve: solves deals by number from their start; see --help and morva-solve(6).

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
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

// Used by Parse only when a search outside --stats has neither --budget-ms nor --nodes on its
// command line.
constexpr std::int64_t kAnyBudgetMs = 1000;
constexpr std::int64_t kFewestBudgetMs = 10000;
// --stats counts nodes only, so that its figures are the same on every machine.
constexpr std::uint64_t kStatsAnyNodes = 3000000;
constexpr std::uint64_t kStatsFewestNodes = 30000000;
constexpr unsigned kMaxJobs = 256;

// The limits and defaults stand here as plain text, so a change to the constants above must be
// made here too.
constexpr const char* kHelp =
    "usage: morva-solve [OPTIONS] FIRST [LAST]   solve deals FIRST..LAST, one line each\n"
    "       morva-solve [OPTIONS] --moves N      a solution of deal N, one move a line\n"
    "       morva-solve [OPTIONS] --stats FIRST LAST\n"
    "                                            the odds of deals FIRST..LAST\n"
    "       morva-solve --deal N                 the deck of deal N, 104 numbers 0..51\n"
    "       morva-solve --help\n"
    "\n"
    "Deal numbers run from 1 to 4294967295.\n"
    "\n"
    "options:\n"
    "  --fewest        look for the fewest card moves and prove them if the budget allows;\n"
    "                  without it, any solution (the first found)\n"
    "  --budget-ms N   at most N milliseconds per deal; 0: no time limit. Default 1000, with\n"
    "                  --fewest 10000; with --stats, or when --nodes is given, 0\n"
    "  --nodes N       at most N positions searched per deal; 0: no limit (default, but with\n"
    "                  --stats 3000000, with --stats --fewest 30000000). A node budget gives\n"
    "                  the same answers on every machine, a time budget does not\n"
    "  --jobs N        --stats only: split the range over N processes (1 to 256, default 1)\n"
    "  --help          this text\n"
    "\n"
    "Exit status: 0 done; 1 --moves found no solution; 2 the command line is wrong.\n";

// Once Parse has returned without help set, exactly one of deal, moves and range is filled, and
// main relies on that to pick the mode. With help set, none of the checks on combinations were
// made.
struct Options {
  SolveGoal goal = SolveGoal::AnySolution;
  SolveBudget budget;
  // Kept beside the budget because 0 is a value the user may give: --budget-ms 0 must stay
  // distinct from no --budget-ms, which gets a default.
  bool timeGiven = false;
  bool nodesGiven = false;
  bool help = false;
  bool stats = false;
  unsigned jobs = 1;
  std::optional<std::uint32_t> deal;   // --deal
  std::optional<std::uint32_t> moves;  // --moves
  // FIRST alone or FIRST and LAST, with LAST not below FIRST.
  std::vector<std::uint32_t> range;
};

// A command line that cannot be run: what was wrong, said once.
struct Refusal {
  // Holds the text without the program's name, which main puts in front.
  std::string why;
};

// The whole text must be digits. from_chars takes no blank and no plus sign, and for an unsigned
// type no minus; the test of end refuses "12x", and a value above 64 bits comes back as an error.
// Leading zeros pass: "007" gives 7.
std::optional<std::uint64_t> Number(std::string_view s) {
  std::uint64_t n = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), n);
  if (s.empty() || error != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return n;
}

std::string Quoted(std::string_view s) {
  return "\xE2\x80\x9E" + std::string(s) + "\xE2\x80\x9C";  // „s“
}

// A deal number, or why the text is none.
std::uint32_t DealNumber(std::string_view s) {
  const auto n = Number(s);
  if (!n) {
    // Sorts out which message fits. "abc" and the empty text are no number at all, while "-5" and
    // a string of digits too long for 64 bits are numbers out of range and fall through to the
    // refusal below.
    const bool negative = s.size() > 1 && s[0] == '-' && Number(s.substr(1));
    if (!negative && (s.empty() || s.find_first_not_of("0123456789") != std::string_view::npos)) {
      throw Refusal{Quoted(s) + " ist keine Spielnummer; Spielnummern liegen zwischen 1 und " +
                    std::to_string(kLastDealNumber)};
    }
  }
  if (!n || *n == 0 || *n > kLastDealNumber) {
    throw Refusal{"Spielnummer " + std::string(s) + " liegt nicht zwischen 1 und " +
                  std::to_string(kLastDealNumber)};
  }
  return static_cast<std::uint32_t>(*n);
}

// Both limits are inclusive, and the refusal names them, so the user sees the range that holds for
// this option.
std::uint64_t Count(std::string_view option, std::string_view s, std::uint64_t max,
                    std::uint64_t min = 0) {
  const auto n = Number(s);
  if (!n || *n < min || *n > max) {
    throw Refusal{std::string(option) + " " + std::string(s) + ": erwartet wird eine Zahl von " +
                  std::to_string(min) + " bis " + std::to_string(max)};
  }
  return *n;
}

// Works in three steps: read the arguments from left to right, refuse combinations that make no
// sense, then fill in the budgets not given. An option given twice keeps its last value, so
// "--deal 1 --deal 2" means deal 2. Each refusal is thrown and ends in main with status 2.
Options Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    // Moves i on to the value it returns, so the loop does not read that value again as an
    // argument of its own. Call it once per option.
    const auto value = [&]() -> std::string_view {
      if (i + 1 >= argc) throw Refusal{std::string(a) + " braucht einen Wert"};
      return argv[++i];
    };
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--fewest") {
      o.goal = SolveGoal::FewestMoves;
    } else if (a == "--stats") {
      o.stats = true;
    } else if (a == "--budget-ms") {
      o.budget.milliseconds = static_cast<std::int64_t>(Count(a, value(), (1u << 31) - 1));
      o.timeGiven = true;
    } else if (a == "--nodes") {
      o.budget.nodes = Count(a, value(), UINT64_MAX);
      o.nodesGiven = true;
    } else if (a == "--jobs") {
      o.jobs = static_cast<unsigned>(Count(a, value(), kMaxJobs, 1));
    } else if (a == "--deal" || a == "--moves") {
      const std::string_view v = value();
      // In "--deal --stats" the value is missing and --stats is the next option. A single dash
      // goes on to DealNumber, which reports "-5" as out of range.
      if (v.starts_with("--")) throw Refusal{std::string(a) + " braucht einen Wert"};
      (a == "--deal" ? o.deal : o.moves) = DealNumber(v);
    } else if (a.starts_with("--") ||
               (a.starts_with("-") && a.size() > 1 && !Number(a.substr(1)))) {
      // "-x" ends here, but "-5" does not: the condition lets a negative number through to
      // DealNumber, whose message about the range fits it better.
      throw Refusal{"unbekannte Option " + Quoted(a)};
    } else if (o.range.size() < 2) {
      o.range.push_back(DealNumber(a));
    } else {
      // The literal is split after the escape because a hex escape takes in every hex digit that
      // follows: joined up, the c of "chstens" would become part of it. The same holds for the e
      // after \x9F further down.
      throw Refusal{
          "h\xC3\xB6"
          "chstens zwei Spielnummern (ERSTE LETZTE), nicht auch noch " +
          Quoted(a)};
    }
  }
  // Help skips the checks below, but not those of the loop: "--help --foo" has already been
  // refused.
  if (o.help) return o;
  const int modes = (o.deal ? 1 : 0) + (o.moves ? 1 : 0) + (!o.range.empty() ? 1 : 0);
  // Comes before the test for two range numbers, so that "--stats --deal 5" is told of the clash
  // and not of a missing range.
  if (o.stats && (o.deal || o.moves)) {
    throw Refusal{
        "--stats gilt f\xC3\xBCr einen Bereich ERSTE LETZTE, nicht mit --deal oder --moves"};
  }
  if (modes == 0) throw Refusal{"keine Spielnummer angegeben"};
  if (modes > 1)
    throw Refusal{
        "--deal, --moves und ein Bereich schlie\xC3\x9F"
        "en einander aus"};
  if (o.stats && o.range.size() != 2) throw Refusal{"--stats braucht ERSTE und LETZTE Spielnummer"};
  if (o.jobs > 1 && !o.stats) throw Refusal{"--jobs gilt nur mit --stats"};
  // Equal numbers pass and mean a single deal. SolveRange needs at least one deal, since its means
  // and percentiles cannot be formed from none.
  if (o.range.size() == 2 && o.range[1] < o.range[0]) {
    throw Refusal{"die letzte Spielnummer " + std::to_string(o.range[1]) +
                  " liegt vor der ersten " + std::to_string(o.range[0])};
  }
  const bool fewest = o.goal == SolveGoal::FewestMoves;
  // A time budget does not replace this default: "--stats --budget-ms 50" has both limits. Only
  // --nodes changes it, and --nodes 0 lifts it.
  if (o.stats && !o.nodesGiven) o.budget.nodes = fewest ? kStatsFewestNodes : kStatsAnyNodes;
  // Without a budget of its own a search gets the time the figures are measured with.
  if (!o.stats && !o.timeGiven && !o.nodesGiven) {
    o.budget.milliseconds = fewest ? kFewestBudgetMs : kAnyBudgetMs;
  }
  return o;
}

std::string BudgetText(const SolveBudget& b) {
  const std::string nodes =
      b.nodes ? "budget " + std::to_string(b.nodes) + " nodes" : "no node limit";
  const std::string ms = b.milliseconds ? std::to_string(b.milliseconds) + " ms" : "no time limit";
  return nodes + " and " + ms + " per deal";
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

// A lost deal and an undecided one both give status 1 and leave stdout empty; only the message on
// stderr tells them apart.
int PrintMoves(const Options& o) {
  Position p = Start(*o.moves);
  const SolveResult r = Solve(p, o.goal, o.budget);
  if (r.verdict != SolveVerdict::Winnable) {
    std::fprintf(stderr, "morva-solve: deal %u is %s\n", *o.moves,
                 r.verdict == SolveVerdict::Lost ? "lost" : "not decided within the budget");
    return 1;
  }
  // Each move is put into words from the position it is made in, so the text must come before the
  // move is applied.
  for (const Move& m : r.moves) {
    std::printf("%s\n", MoveText(p, m).c_str());
    ApplyInPlace(p, m);
  }
  return 0;
}

// Picks the nearest measured value and does not interpolate: of 100 times, share 0.99 gives 0.99 *
// 99 + 0.5 = 98.51, so index 98, and share 1.0 the last. The vector is taken by value, so sorting
// leaves the caller's order alone. It must not be empty, or size() - 1 wraps round.
double Percentile(std::vector<double> times, double share) {
  std::sort(times.begin(), times.end());
  const auto i = static_cast<std::size_t>(share * static_cast<double>(times.size() - 1) + 0.5);
  return times[i];
}

int SolveRange(const Options& o) {
  const std::uint32_t first = o.range[0];
  const std::uint32_t last = o.range.size() > 1 ? o.range[1] : first;
  const bool fewest = o.goal == SolveGoal::FewestMoves;
  // Indexed by the numeric value of SolveVerdict; the summary reads 0 as winnable, 1 as lost and 2
  // as unknown, so the order of that enum matters here and in Stats.
  std::array<long, 3> counts{};
  long proven = 0;
  long gap = 0;
  std::vector<double> times;
  std::uint64_t nodes = 0;
  std::uint64_t mostNodes = 0;
  std::printf("deal result moves proven nodes ms\n");
  // The counter is 64 bits wide because LAST may be 4294967295: a 32-bit one would wrap to 0 after
  // it and the loop would not end.
  for (std::uint64_t deal = first; deal <= last; ++deal) {
    const Position p = Start(static_cast<std::uint32_t>(deal));
    const auto t0 = std::chrono::steady_clock::now();
    const SolveResult r = Solve(p, o.goal, o.budget);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - t0;
    times.push_back(took.count());
    nodes += r.nodes;
    mostNodes = std::max(mostNodes, r.nodes);
    ++counts[static_cast<std::size_t>(r.verdict)];
    const bool won = r.verdict == SolveVerdict::Winnable;
    if (won) {
      if (r.shortest) {
        ++proven;
        // Sums the moves beyond one per card, for proven lengths only; an unproven solution might
        // still be shortened and would distort the mean.
        gap += r.cardMoves - kCardCount;
      }
      std::printf("%lu %s %d %s %lu %.2f\n", static_cast<unsigned long>(deal),
                  VerdictName(r.verdict), r.cardMoves, r.shortest ? "yes" : "no",
                  static_cast<unsigned long>(r.nodes), took.count());
    } else {
      // For a lost deal the proven column speaks of the verdict, for a won one of the length of
      // the solution.
      std::printf("%lu %s - %s %lu %.2f\n", static_cast<unsigned long>(deal),
                  VerdictName(r.verdict), r.verdict == SolveVerdict::Lost ? "yes" : "no",
                  static_cast<unsigned long>(r.nodes), took.count());
    }
    // Shows each line as its deal is done, even when stdout is a pipe or a file, which stdio would
    // buffer in blocks.
    std::fflush(stdout);
  }
  const auto deals = static_cast<double>(times.size());
  const long decided = counts[0] + counts[1];
  std::printf("deals %zu: winnable %ld, lost %ld, unknown %ld; decided %.2f %%\n", times.size(),
              counts[0], counts[1], counts[2], 100.0 * static_cast<double>(decided) / deals);
  std::printf("time: median %.2f ms, 99th percentile %.2f ms, longest %.2f ms\n",
              Percentile(times, 0.5), Percentile(times, 0.99), Percentile(times, 1.0));
  if (fewest && counts[0] > 0) {
    std::printf(
        "fewest moves: proven shortest %ld of %ld (%.1f %%), mean moves above 104 of the proven "
        "%.2f, unproven %ld\n",
        proven, counts[0], 100.0 * static_cast<double>(proven) / static_cast<double>(counts[0]),
        proven ? static_cast<double>(gap) / static_cast<double>(proven) : 0.0, counts[0] - proven);
  }
  std::printf("nodes: %s, searched %lu, mean %.0f, most %lu\n", BudgetText(o.budget).c_str(),
              static_cast<unsigned long>(nodes), static_cast<double>(nodes) / deals,
              static_cast<unsigned long>(mostNodes));
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in kilobytes, hence the division.
  std::printf("peak memory %.1f MB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
  return 0;
}

// One deal's answer as --stats gathers it from its processes.
struct Answer {
  // SolveShare writes this struct as raw bytes and Stats reads it back. That works because both
  // ends are the same program after a fork, and only while the members are plain values: a string
  // or a pointer would not survive.
  std::uint32_t deal = 0;
  std::uint8_t verdict = 0;
  std::uint8_t shortest = 0;
  std::uint16_t cardMoves = 0;
  std::uint64_t nodes = 0;
  double ms = 0;
};

// Wilson's score interval at 95 %: sound also when nearly every deal is won.
std::pair<double, double> Interval(double hits, double n) {
  // The normal quantile for 95 % two-sided. With 100 hits of 100 the interval runs from about
  // 0.963 to 1, where the simple formula would shrink to a point. n must be above 0.
  constexpr double z = 1.959963984540054;
  const double p = hits / n;
  const double middle = (p + z * z / (2 * n)) / (1 + z * z / n);
  const double half = z / (1 + z * z / n) * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n));
  // At 0 or n hits one end falls right on 0 or 1, and rounding could push it just past.
  return {std::max(0.0, middle - half), std::min(1.0, middle + half)};
}

// Deals first + k, first + k + jobs, ... of the range, written to `out`.
void SolveShare(const Options& o, unsigned k, std::FILE* out) {
  // Deals 1 to 10 with three jobs split into 1 4 7 10, 2 5 8 and 3 6 9, so neighbouring deals go
  // to different processes.
  for (std::uint64_t deal = o.range[0] + k; deal <= o.range[1]; deal += o.jobs) {
    const Position p = Start(static_cast<std::uint32_t>(deal));
    const auto t0 = std::chrono::steady_clock::now();
    const SolveResult r = Solve(p, o.goal, o.budget);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - t0;
    const Answer a{static_cast<std::uint32_t>(deal),
                   static_cast<std::uint8_t>(r.verdict),
                   static_cast<std::uint8_t>(r.shortest),
                   static_cast<std::uint16_t>(r.cardMoves),
                   r.nodes,
                   took.count()};
    std::fwrite(&a, sizeof a, 1, out);
  }
  // A child leaves by _exit, which does not flush stdio; without this its last answers would be
  // lost.
  std::fflush(out);
}

int Stats(const Options& o) {
  // Each process writes its answers to a file of its own; they are read once all have ended.
  std::vector<std::FILE*> files;
  std::vector<pid_t> children;
  // The files must exist before the fork: a tmpfile has no name to open it by, so parent and child
  // share it through the inherited descriptor.
  for (unsigned k = 0; k < o.jobs; ++k) {
    std::FILE* f = std::tmpfile();
    if (!f) {
      std::perror("morva-solve: tmpfile");
      return 1;
    }
    files.push_back(f);
  }
  std::fflush(stdout);
  for (unsigned k = 1; k < o.jobs; ++k) {
    const pid_t child = fork();
    if (child < 0) {
      std::perror("morva-solve: fork");
      return 1;
    }
    if (child == 0) {
      SolveShare(o, k, files[k]);
      // Keeps the child from running on into the parent's loop and from flushing its copies of the
      // parent's buffers.
      _exit(0);
    }
    children.push_back(child);
  }
  // This process takes share 0 itself, after the forks so that all shares run at once; --jobs 1
  // forks nothing.
  SolveShare(o, 0, files[0]);
  bool failed = false;
  // Waits for every child even after one has failed. A child ended by a signal counts as failed
  // too, since WIFEXITED is then false.
  for (const pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    failed = failed || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
  }
  if (failed) {
    std::fputs("morva-solve: a process of --jobs failed\n", stderr);
    return 1;
  }
  std::vector<Answer> answers;
  for (std::FILE* f : files) {
    // A child's writes also moved the parent's position, because a fork shares the file offset.
    std::rewind(f);
    for (Answer a; std::fread(&a, sizeof a, 1, f) == 1;) answers.push_back(a);
    std::fclose(f);
  }
  std::array<long, 3> counts{};
  // Proven shortest length to number of deals; the map's order prints the lengths ascending.
  std::map<int, long> fewest;
  long unproven = 0;
  std::uint64_t nodes = 0;
  std::uint64_t mostNodes = 0;
  std::uint32_t mostDeal = 0;
  std::vector<double> times;
  for (const Answer& a : answers) {
    ++counts[a.verdict];
    nodes += a.nodes;
    // Answers come file by file, not in deal order. Of equal counts the first one read stays, so a
    // tie may name another deal under another --jobs.
    if (a.nodes > mostNodes) {
      mostNodes = a.nodes;
      mostDeal = a.deal;
    }
    times.push_back(a.ms);
    if (a.verdict == static_cast<std::uint8_t>(SolveVerdict::Winnable)) {
      if (a.shortest) {
        ++fewest[a.cardMoves];
      } else {
        ++unproven;
      }
    }
  }
  const auto n = static_cast<double>(answers.size());
  const bool byFewest = o.goal == SolveGoal::FewestMoves;
  std::printf("deals %u..%u: %zu, %u processes, %s, %s\n", o.range[0], o.range[1], answers.size(),
              o.jobs, byFewest ? "fewest moves" : "any solution", BudgetText(o.budget).c_str());
  std::printf("winnable %ld, lost %ld, unknown %ld\n", counts[0], counts[1], counts[2]);
  for (std::size_t v = 0; v < 3; ++v) {
    const auto [low, high] = Interval(static_cast<double>(counts[v]), n);
    std::printf("%s %.4f %% (95 %% confidence interval %.4f .. %.4f %%)\n",
                VerdictName(static_cast<SolveVerdict>(v)),
                100.0 * static_cast<double>(counts[v]) / n, 100.0 * low, 100.0 * high);
  }
  std::printf("nodes searched %lu, mean %.0f per deal, most %lu (deal %u)\n",
              static_cast<unsigned long>(nodes), static_cast<double>(nodes) / n,
              static_cast<unsigned long>(mostNodes), mostDeal);
  std::printf("time: median %.2f ms, 99th percentile %.2f ms, longest %.2f ms\n",
              Percentile(times, 0.5), Percentile(times, 0.99), Percentile(times, 1.0));
  if (byFewest) {
    long proven = 0;
    long gap = 0;
    for (const auto& [moves, deals] : fewest) {
      proven += deals;
      // Weighted by the deals of that length: three deals at two moves above kCardCount add 6.
      gap += (moves - kCardCount) * deals;
    }
    std::printf("fewest moves proven for %ld of %ld winnable, unproven %ld\n", proven, counts[0],
                unproven);
    for (const auto& [moves, deals] : fewest) {
      std::printf("fewest %d: %ld (%.2f %% of the proven)\n", moves, deals,
                  100.0 * static_cast<double>(deals) / static_cast<double>(proven));
    }
    // The loop above needs no such guard, since with nothing proven the map is empty and its
    // division is not reached.
    if (proven > 0) {
      std::printf("mean moves above 104 of the proven %.3f\n",
                  static_cast<double>(gap) / static_cast<double>(proven));
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  try {
    o = Parse(argc, argv);
  } catch (const Refusal& r) {
    std::fprintf(stderr, "morva-solve: %s\n(morva-solve --help: alle Optionen)\n", r.why.c_str());
    return 2;
  }
  if (o.help) {
    std::fputs(kHelp, stdout);
    return 0;
  }
  // --deal uses the number alone; a goal or budget given with it is accepted and has no effect.
  if (o.deal) return PrintDeal(*o.deal);
  if (o.moves) return PrintMoves(o);
  if (o.stats) return Stats(o);
  return SolveRange(o);
}
