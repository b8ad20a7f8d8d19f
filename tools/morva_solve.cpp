// SPDX-License-Identifier: GPL-3.0-or-later
// morva-solve: solves deals by number from their start; see --help and morva-solve(6).

#include <getopt.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/deal_number.h"
#include "game/notation.h"
#include "game/rules.h"
#include "solve_language.h"
#include "solve_stats.h"
#include "solve_summary.h"
#include "solver/solver.h"

namespace {

using namespace morva;
using namespace morva::tools;

// Turns a command line into one Options value and runs the single task it names: a deck, a
// solution, a table of solved deals or statistics. Parse reads the options through Take, then the
// plain deal numbers, and Check refuses combinations that contradict each other before it fills in
// the default budgets. A bad line is thrown as a Refusal from wherever it is noticed and reported
// in main with status 2. Messages are worded through Say while they are built, so the language has
// to be set before parsing starts.
constexpr std::int64_t kAnyBudgetMs = 1000;
// The time limits apply outside --stats, and only when neither --budget-ms nor --nodes was given;
// Check puts them in.
constexpr std::int64_t kFewestBudgetMs = 10000;
// --stats counts nodes only, so that its figures are the same on every machine.
constexpr std::uint64_t kStatsAnyNodes = 3000000;
constexpr std::uint64_t kStatsFewestNodes = 30000000;
// Upper bound that Take hands to Count for --jobs. The help texts spell out this and the default
// budgets as plain digits, so a change here needs the same change in both languages.
constexpr unsigned kMaxJobs = 256;

// Printed with fputs, not as a printf format, so a percent sign could stand here as it is.
constexpr const char* kHelpGerman =
    "Aufruf: morva-solve [OPTIONEN] ERSTE [LETZTE]  löst die Spiele ERSTE..LETZTE, je eine Zeile\n"
    "        morva-solve [OPTIONEN] --moves N       eine Lösung des Spiels N, ein Zug je Zeile\n"
    "        morva-solve [OPTIONEN] --stats ERSTE LETZTE\n"
    "                                               die Aussichten der Spiele ERSTE..LETZTE\n"
    "        morva-solve --deal N                   das Blatt des Spiels N, 104 Zahlen 0..51\n"
    "        morva-solve --help | --version\n"
    "\n"
    "Spielnummern reichen von 1 bis 4294967295. Werte stehen nach der Option oder nach\n"
    "einem Gleichheitszeichen: --nodes 5000 oder --nodes=5000.\n"
    "\n"
    "Optionen:\n"
    "  --fewest        sucht die wenigsten Kartenzüge und beweist sie, wenn das Budget reicht;\n"
    "                  ohne sie irgendeine Lösung (die erste gefundene)\n"
    "  --budget-ms N   höchstens N Millisekunden je Spiel; 0: keine Zeitgrenze. Vorgabe 1000,\n"
    "                  mit --fewest 10000; mit --stats oder mit --nodes 0\n"
    "  --nodes N       höchstens N durchsuchte Stellungen je Spiel; 0: keine Grenze (Vorgabe,\n"
    "                  aber mit --stats 3000000, mit --stats --fewest 30000000). Ein\n"
    "                  Knotenbudget gibt auf jedem Rechner dieselben Antworten, ein Zeitbudget "
    "nicht\n"
    "  --memory-mb N   höchstens N MB Speicher je Spiel (16 bis 65536, Vorgabe 256); mehr\n"
    "                  entscheidet manches Spiel, das sonst unbekannt bleibt\n"
    "  --jobs N        nur --stats: verteilt den Bereich auf N Prozesse (1 bis 256, Vorgabe 1)\n"
    "  --checkpoint DATEI\n"
    "                  nur --stats: zählt jeden Block von 1000000 Nummern einmal und schreibt\n"
    "                  ihn in DATEI; ein neuer Lauf setzt dort fort, die Summe deckt alles\n"
    "                  bisher Gezählte des Bereichs\n"
    "  --help          dieser Text\n"
    "  --version       die Version\n"
    "\n"
    "Die Sprache folgt LANGUAGE, LC_ALL, LC_MESSAGES und LANG wie im Spiel: Englisch oder\n"
    "Deutsch, sonst Deutsch.\n"
    "\n"
    "Rückgabewert: 0 fertig; 1 --moves fand keine Lösung oder ein Prozess von --stats\n"
    "scheiterte; 2 die Befehlszeile ist falsch.\n";

constexpr const char* kHelpEnglish =
    "usage: morva-solve [OPTIONS] FIRST [LAST]   solve deals FIRST..LAST, one line each\n"
    "       morva-solve [OPTIONS] --moves N      a solution of deal N, one move a line\n"
    "       morva-solve [OPTIONS] --stats FIRST LAST\n"
    "                                            the odds of deals FIRST..LAST\n"
    "       morva-solve --deal N                 the deck of deal N, 104 numbers 0..51\n"
    "       morva-solve --help | --version\n"
    "\n"
    "Deal numbers run from 1 to 4294967295. A value follows its option or an equals sign:\n"
    "--nodes 5000 or --nodes=5000.\n"
    "\n"
    "options:\n"
    "  --fewest        look for the fewest card moves and prove them if the budget allows;\n"
    "                  without it, any solution (the first found)\n"
    "  --budget-ms N   at most N milliseconds per deal; 0: no time limit. Default 1000, with\n"
    "                  --fewest 10000; with --stats, or when --nodes is given, 0\n"
    "  --nodes N       at most N positions searched per deal; 0: no limit (default, but with\n"
    "                  --stats 3000000, with --stats --fewest 30000000). A node budget gives\n"
    "                  the same answers on every machine, a time budget does not\n"
    "  --memory-mb N   at most N MB of memory per deal (16 to 65536, default 256); more\n"
    "                  decides some deals that stay unknown otherwise\n"
    "  --jobs N        --stats only: split the range over N processes (1 to 256, default 1)\n"
    "  --checkpoint FILE\n"
    "                  --stats only: count each block of 1000000 numbers once and keep it in\n"
    "                  FILE; a new run goes on from there, and the summary covers all of the\n"
    "                  range counted so far\n"
    "  --help          this text\n"
    "  --version       the version\n"
    "\n"
    "The language follows LANGUAGE, LC_ALL, LC_MESSAGES and LANG as the game does: English or\n"
    "German, else German.\n"
    "\n"
    "Exit status: 0 done; 1 --moves found no solution or a process of --stats failed; 2 the\n"
    "command line is wrong.\n";

// Everything the command line said. After Check exactly one of deal, moves and range is filled,
// unless help or version was asked for.
struct Options {
  SolveGoal goal = SolveGoal::AnySolution;
  SolveBudget budget;
  // Both flags record that the option was written at all. The value cannot tell, because 0 is a
  // valid entry that means no limit.
  bool timeGiven = false;
  bool nodesGiven = false;
  bool help = false;
  bool version = false;
  bool stats = false;
  unsigned jobs = 1;
  std::string checkpoint;
  std::optional<std::uint32_t> deal;   // --deal
  std::optional<std::uint32_t> moves;  // --moves
  // The plain arguments: one number for a single deal, two for FIRST and LAST. Parse refuses a
  // third.
  std::vector<std::uint32_t> range;
};

// A command line that cannot be run: what was wrong, said once.
struct Refusal {
  std::string why;
};

// Takes the text only if all of it is an unsigned decimal number. Empty text, a sign, a blank, a
// trailing letter as in "12x" and a value beyond 64 bits all give nullopt, so callers cannot tell
// overflow from nonsense without looking at the text again.
std::optional<std::uint64_t> Number(std::string_view s) {
  std::uint64_t n = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), n);
  if (s.empty() || error != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return n;
}

// U+201C closes a German quotation and opens an English one, which is why it appears in both
// calls.
std::string Quoted(std::string_view s) {
  return Say("\u201E", "\u201C") + std::string(s) + Say("\u201C", "\u201D");
}

std::string Last() {
  return std::to_string(kLastDealNumber);
}

// A deal number, or why the text is none.
std::uint32_t DealNumber(std::string_view s) {
  // Two different refusals follow. "abc" or empty text is no number at all, while "-5", "0" and a
  // row of digits too long for 64 bits are numbers out of range and fall through to the second
  // message.
  const auto n = Number(s);
  if (!n) {
    const bool negative = s.size() > 1 && s[0] == '-' && Number(s.substr(1));
    if (!negative && (s.empty() || s.find_first_not_of("0123456789") != std::string_view::npos)) {
      throw Refusal{Quoted(s) +
                    Say(" ist keine Spielnummer; Spielnummern liegen zwischen 1 und ",
                        " is no deal number; deal numbers run from 1 to ") +
                    Last()};
    }
  }
  if (!n || *n == 0 || *n > kLastDealNumber) {
    throw Refusal{Say("Spielnummer ", "deal number ") + std::string(s) +
                  Say(" liegt nicht zwischen 1 und ", " is not between 1 and ") + Last()};
  }
  // The range check above comes first, so the cast drops no bits.
  return static_cast<std::uint32_t>(*n);
}

// Reads an option's number, with both bounds included. A refusal names the option, the text as
// typed and the accepted range, so "--jobs 0" is answered with 1 to 256.
std::uint64_t Count(std::string_view option, std::string_view s, std::uint64_t max,
                    std::uint64_t min = 0) {
  const auto n = Number(s);
  if (!n || *n < min || *n > max) {
    throw Refusal{std::string(option) + " " + std::string(s) +
                  Say(": erwartet wird eine Zahl von ", ": a number from ") + std::to_string(min) +
                  Say(" bis ", " to ") + std::to_string(max) + Say("", " is expected")};
  }
  return *n;
}

std::string NeedsValue(std::string_view option) {
  return std::string(option) + Say(" braucht einen Wert", " needs a value");
}

// Codes start above every character value, so a long option can never be mistaken for 'h', 'V',
// ':' or '?'. Parse also tells long from short by comparing with kFewest, which therefore has to
// stay the smallest.
enum Key : int {
  kFewest = 1000,
  kStats,
  kBudgetMs,
  kNodes,
  kJobs,
  kMemory,
  kCheckpoint,
  kDeal,
  kMoves,
  kHelp,
  kVersion
};

// Eleven options and the row of nulls at which getopt_long stops; a new option needs a larger
// array size too. The null flag pointer makes getopt_long return the Key itself.
constexpr std::array<option, 12> kLongOptions{
    {{"fewest", no_argument, nullptr, kFewest},
     {"stats", no_argument, nullptr, kStats},
     {"budget-ms", required_argument, nullptr, kBudgetMs},
     {"nodes", required_argument, nullptr, kNodes},
     {"jobs", required_argument, nullptr, kJobs},
     {"memory-mb", required_argument, nullptr, kMemory},
     {"checkpoint", required_argument, nullptr, kCheckpoint},
     {"deal", required_argument, nullptr, kDeal},
     {"moves", required_argument, nullptr, kMoves},
     {"help", no_argument, nullptr, kHelp},
     {"version", no_argument, nullptr, kVersion},
     {nullptr, 0, nullptr, 0}}};

// "--nodes" for kNodes.
std::string OptionName(int key) {
  for (const option& o : kLongOptions) {
    if (o.name && o.val == key) return std::string("--") + o.name;
  }
  return {};
}

// Stores one option without looking at the others, so their order on the line does not matter;
// Check compares them later. An option given twice keeps its last value.
void Take(Options& o, int key, std::string_view name, std::string_view value) {
  switch (key) {
    case kFewest:
      o.goal = SolveGoal::FewestMoves;
      break;
    case kStats:
      o.stats = true;
      break;
    case kBudgetMs:
      // The limit is 2147483647 milliseconds.
      o.budget.milliseconds = static_cast<std::int64_t>(Count(name, value, (1u << 31) - 1));
      o.timeGiven = true;
      break;
    case kNodes:
      o.budget.nodes = Count(name, value, UINT64_MAX);
      o.nodesGiven = true;
      break;
    case kJobs:
      o.jobs = static_cast<unsigned>(Count(name, value, kMaxJobs, 1));
      break;
    case kMemory:
      // Megabytes become bytes by a shift of 20: 256 gives 268435456. The cast comes before the
      // shift, so the largest entry, 65536, needs a size_t wider than 32 bits.
      o.budget.memoryBytes = static_cast<std::size_t>(Count(name, value, 65536, 16)) << 20;
      break;
    case kCheckpoint:
      // "--checkpoint=" reaches this point with an empty value. An empty path means no checkpoint
      // elsewhere, so it would otherwise be ignored silently.
      if (value.empty()) throw Refusal{NeedsValue(name)};
      o.checkpoint = value;
      break;
    // getopt_long takes the next element as the value whatever it looks like, so "--moves --fewest
    // 5" arrives with "--fewest" as the value. A single dash goes on to DealNumber, which answers
    // "-5" with the range message.
    case kDeal:
    case kMoves:
      // A value that is the next option is a value forgotten.
      if (value.starts_with("--")) throw Refusal{NeedsValue(name)};
      (key == kDeal ? o.deal : o.moves) = DealNumber(value);
      break;
    case kHelp:
      o.help = true;
      break;
    case kVersion:
      o.version = true;
      break;
  }
}

// Refuses what cannot run, then completes the budget, hence the reference that is not const. The
// code after Parse relies on these checks when it reads the range without testing its size.
void Check(Options& o) {
  const int modes = (o.deal ? 1 : 0) + (o.moves ? 1 : 0) + (!o.range.empty() ? 1 : 0);
  // Comes before the count of modes, so that --stats with --deal gets this message and not the
  // general one.
  if (o.stats && (o.deal || o.moves)) {
    throw Refusal{Say("--stats gilt für einen Bereich ERSTE LETZTE, nicht mit --deal oder --moves",
                      "--stats takes a range FIRST LAST, not --deal or --moves")};
  }
  if (modes == 0) throw Refusal{Say("keine Spielnummer angegeben", "no deal number given")};
  if (modes > 1) {
    throw Refusal{Say("--deal, --moves und ein Bereich schließen einander aus",
                      "--deal, --moves and a range exclude each other")};
  }
  if (o.stats && o.range.size() != 2) {
    throw Refusal{Say("--stats braucht ERSTE und LETZTE Spielnummer",
                      "--stats needs a FIRST and a LAST deal number")};
  }
  // "--jobs 1" passes without --stats, since it equals the default.
  if (o.jobs > 1 && !o.stats)
    throw Refusal{Say("--jobs gilt nur mit --stats", "--jobs needs --stats")};
  if (!o.checkpoint.empty() && !o.stats) {
    throw Refusal{Say("--checkpoint gilt nur mit --stats", "--checkpoint needs --stats")};
  }
  // Looks at the value, not at timeGiven, so an explicit "--budget-ms 0" is accepted.
  if (!o.checkpoint.empty() && o.budget.milliseconds != 0) {
    throw Refusal{Say("--checkpoint zählt nur mit einem Knotenbudget, ohne --budget-ms",
                      "--checkpoint counts with a node budget only, without --budget-ms")};
  }
  // Equal ends are allowed and mean one deal.
  if (o.range.size() == 2 && o.range[1] < o.range[0]) {
    throw Refusal{
        Say("die letzte Spielnummer ", "the last deal number ") + std::to_string(o.range[1]) +
        Say(" liegt vor der ersten ", " comes before the first ") + std::to_string(o.range[0])};
  }
  const bool fewest = o.goal == SolveGoal::FewestMoves;
  // An explicit "--nodes 0" stays unlimited because nodesGiven is set. Otherwise "--stats 1 100"
  // gets 3000000 nodes per deal, and 30000000 with --fewest.
  if (o.stats && !o.nodesGiven) o.budget.nodes = fewest ? kStatsFewestNodes : kStatsAnyNodes;
  // Without a budget of its own a search gets the time the figures are measured with.
  if (!o.stats && !o.timeGiven && !o.nodesGiven) {
    o.budget.milliseconds = fewest ? kFewestBudgetMs : kAnyBudgetMs;
  }
}

Options Parse(int argc, char** argv) {
  Options o;
  opterr = 0;  // the refusals below say it, in the tool's language
  // getopt keeps its place in globals; scanning begins after the program name.
  optind = 1;
  for (;;) {
    // The leading colon makes a missing value come back as ':' and not as '?', which lets the two
    // get different messages.
    const int key = getopt_long(argc, argv, ":hV", kLongOptions.data(), nullptr);
    if (key == -1) break;
    if (key == 'h') {
      o.help = true;
    } else if (key == 'V') {
      o.version = true;
    } else if (key == ':') {
      throw Refusal{NeedsValue(optopt >= kFewest
                                   ? OptionName(optopt)
                                   : "-" + std::string(1, static_cast<char>(optopt)))};
    } else if (key == '?') {
      // An unknown long option is the element just read, a short one a letter of it.
      const std::string shown = optopt != 0
                                    ? "-" + std::string(1, static_cast<char>(optopt))
                                    : std::string(argv[optind - 1])
                                          .substr(0, std::string_view(argv[optind - 1]).find('='));
      throw Refusal{Say("unbekannte Option ", "unknown option ") + Quoted(shown)};
    } else {
      // A unique abbreviation such as "--stat" is accepted by getopt_long; naming the option by
      // its key gives messages the full name. optarg is null for options that take no value.
      Take(o, key, OptionName(key), optarg ? optarg : "");
    }
  }
  // What getopt_long left over, from optind on, is read as deal numbers in the order written.
  for (int i = optind; i < argc; ++i) {
    if (o.range.size() == 2) {
      throw Refusal{Say("höchstens zwei Spielnummern (ERSTE LETZTE), nicht auch noch ",
                        "two deal numbers at most (FIRST LAST), not ") +
                    Quoted(argv[i])};
    }
    o.range.push_back(DealNumber(argv[i]));
  }
  // Help and version need no deal, so the checks would wrongly refuse them. A malformed deal
  // number has already been refused by then, even beside --help.
  if (!o.help && !o.version) Check(o);
  return o;
}

Position Start(std::uint32_t deal) {
  return DealPosition(DealDeck(deal));
}

int PrintDeal(std::uint32_t deal) {
  const DeckCards deck = DealDeck(deal);
  // The space precedes every number except the first, so the line has no trailing blank.
  for (std::size_t i = 0; i < deck.size(); ++i) std::printf(i ? " %d" : "%d", deck[i]);
  std::printf("\n");
  return 0;
}

// Prints moves only for a won deal. Otherwise standard output stays empty, the reason goes to
// standard error and the status is 1.
int PrintMoves(const Options& o) {
  Position p = Start(*o.moves);
  const SolveResult r = Solve(p, o.goal, o.budget);
  if (r.verdict != SolveVerdict::Winnable) {
    std::fprintf(stderr,
                 r.verdict == SolveVerdict::Lost
                     ? Say("morva-solve: Spiel %u ist verloren\n", "morva-solve: deal %u is lost\n")
                     : Say("morva-solve: Spiel %u ist im Budget nicht entschieden\n",
                           "morva-solve: deal %u is not decided within the budget\n"),
                 *o.moves);
    return 1;
  }
  for (const Move& m : r.moves) {
    // The text is made from the position before the move, so the move may be applied only
    // afterwards; p then stands ready for the next one.
    std::printf("%s\n", MoveText(p, m).c_str());
    ApplyInPlace(p, m);
  }
  return 0;
}

// Takes the times by value and sorts that copy, leaving the caller's order alone. The list must
// not be empty, as size() - 1 would wrap around.
double Percentile(std::vector<double> times, double share) {
  std::sort(times.begin(), times.end());
  // Rounds to the nearest rank: with 100 times, 0.99 * 99 + 0.5 = 98.51 picks index 98, and a
  // share of 1.0 picks the last.
  const auto i = static_cast<std::size_t>(share * static_cast<double>(times.size() - 1) + 0.5);
  return times[i];
}

int SolveRange(const Options& o) {
  const std::uint32_t first = o.range[0];
  const std::uint32_t last = o.range.size() > 1 ? o.range[1] : first;
  const bool fewest = o.goal == SolveGoal::FewestMoves;
  // Indexed by the verdict's numeric value. The summary reads 0 as winnable, 1 as lost and 2 as
  // unknown, so the order of SolveVerdict matters here.
  std::array<long, 3> counts{};
  long proven = 0;
  long gap = 0;
  std::vector<double> times;
  std::uint64_t nodes = 0;
  std::uint64_t mostNodes = 0;
  std::printf("%s\n",
              Say("Spiel Ergebnis Züge bewiesen Knoten ms", "deal result moves proven nodes ms"));
  // Counts in 64 bits: a 32-bit counter would wrap to 0 after 4294967295 and the loop would never
  // end.
  for (std::uint64_t deal = first; deal <= last; ++deal) {
    const Position p = Start(static_cast<std::uint32_t>(deal));
    // The clock starts after dealing, so the time covers the search alone.
    const auto t0 = std::chrono::steady_clock::now();
    const SolveResult r = Solve(p, o.goal, o.budget);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - t0;
    times.push_back(took.count());
    nodes += r.nodes;
    mostNodes = std::max(mostNodes, r.nodes);
    ++counts[static_cast<std::size_t>(r.verdict)];
    const bool won = r.verdict == SolveVerdict::Winnable;
    // A win counts as proven only if its length is known to be the shortest; a lost verdict is
    // proven by itself, an unknown one never.
    const bool sure = won ? r.shortest : r.verdict == SolveVerdict::Lost;
    if (won && r.shortest) {
      ++proven;
      // Sums the moves beyond one per card, for proven wins only; with 104 cards, a win in 110
      // moves adds 6.
      gap += r.cardMoves - kCardCount;
    }
    const std::string moves = won ? std::to_string(r.cardMoves) : "-";
    std::printf("%lu %s %s %s %lu %s\n", static_cast<unsigned long>(deal), VerdictWord(r.verdict),
                moves.c_str(), sure ? Say("ja", "yes") : Say("nein", "no"),
                static_cast<unsigned long>(r.nodes), Fixed(took.count(), 2).c_str());
    // Shows each line as soon as its deal is done, even into a pipe, where output would otherwise
    // wait in the buffer.
    std::fflush(stdout);
  }
  const auto deals = static_cast<double>(times.size());
  const long decided = counts[0] + counts[1];
  std::printf(Say("Spiele %zu: gewinnbar %ld, verloren %ld, unbekannt %ld; entschieden %s %%\n",
                  "deals %zu: winnable %ld, lost %ld, unknown %ld; decided %s %%\n"),
              times.size(), counts[0], counts[1], counts[2],
              Fixed(100.0 * static_cast<double>(decided) / deals, 2).c_str());
  std::printf(Say("Zeit: Median %s ms, 99. Perzentil %s ms, längste %s ms\n",
                  "time: median %s ms, 99th percentile %s ms, longest %s ms\n"),
              Fixed(Percentile(times, 0.5), 2).c_str(), Fixed(Percentile(times, 0.99), 2).c_str(),
              Fixed(Percentile(times, 1.0), 2).c_str());
  // The test for a win also keeps the division by counts[0] away from zero; proven can still be 0
  // and has its own guard below.
  if (fewest && counts[0] > 0) {
    std::printf(
        Say("wenigste Züge: bewiesen %ld von %ld (%s %%), Züge über 104 im Mittel der bewiesenen "
            "%s, unbewiesen %ld\n",
            "fewest moves: proven shortest %ld of %ld (%s %%), mean moves above 104 of the proven "
            "%s, unproven %ld\n"),
        proven, counts[0],
        Fixed(100.0 * static_cast<double>(proven) / static_cast<double>(counts[0]), 1).c_str(),
        Fixed(proven ? static_cast<double>(gap) / static_cast<double>(proven) : 0.0, 2).c_str(),
        counts[0] - proven);
  }
  std::printf(Say("Knoten: %s, durchsucht %lu, im Mittel %s, höchstens %lu\n",
                  "nodes: %s, searched %lu, mean %s, most %lu\n"),
              BudgetText(o.budget).c_str(), static_cast<unsigned long>(nodes),
              Fixed(static_cast<double>(nodes) / deals, 0).c_str(),
              static_cast<unsigned long>(mostNodes));
  // Linux reports ru_maxrss in kilobytes, hence the division by 1024. It is the peak of the whole
  // process, not of one deal.
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf(Say("Speicher höchstens %s MB\n", "peak memory %s MB\n"),
              Fixed(static_cast<double>(usage.ru_maxrss) / 1024.0, 1).c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  SetLanguage(LanguageOf([](const char* name) -> const char* { return std::getenv(name); }));
  Options o;
  try {
    o = Parse(argc, argv);
  } catch (const Refusal& r) {
    std::fprintf(stderr, "morva-solve: %s\n%s\n", r.why.c_str(),
                 Say("(morva-solve --help: alle Optionen)", "(morva-solve --help: every option)"));
    return 2;
  }
  if (o.help) {
    std::fputs(Say(kHelpGerman, kHelpEnglish), stdout);
    return 0;
  }
  if (o.version) {
    std::printf("morva-solve %s\n", MORVA_VERSION);
    return 0;
  }
  // Check let exactly one mode through, so past these two lines the range holds the numbers.
  if (o.deal) return PrintDeal(*o.deal);
  if (o.moves) return PrintMoves(o);
  if (!o.stats) return SolveRange(o);
  try {
    // Both ends exist, because Check demands two numbers for --stats.
    return RunStats(StatsRun{o.range[0], o.range[1], o.goal, o.budget, o.jobs, o.checkpoint});
  } catch (const CheckpointError& e) {
    std::fprintf(stderr, "morva-solve: %s\n", e.what());
    return 1;
  }
}
