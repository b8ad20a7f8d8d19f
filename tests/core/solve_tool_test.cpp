// SPDX-License-Identifier: GPL-3.0-or-later
// The real morva-solve program: its solutions, read back as text, win their deals.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/solve_tool_run.h"
#include "game/deal_number.h"
#include "game/notation.h"
#include "game/rules.h"
#include "solver/solver.h"

namespace morva {
namespace {

// A sample of deals 1..200; the node budget makes the program's answers the same on every run.
TEST(SolveTool, PrintedSolutionsReplayToAWonGame) {
  // The numbers step by 20 through the range, with 200 added so that its last deal is tried too.
  for (const int deal : {1, 21, 41, 61, 81, 101, 121, 141, 161, 181, 200}) {
    SCOPED_TRACE(deal);
    const Output run = Solve("--nodes 50000 --moves " + std::to_string(deal));
    ASSERT_EQ(run.status, 0);
    Position p = DealPosition(DealDeck(static_cast<std::uint32_t>(deal)));
    int cards = 0;
    // Each line is parsed against the position as it stands at that point, so a move must be
    // applied before the next line is read.
    for (const std::string& text : run.lines) {
      const std::optional<Move> m = ParseMove(p, text);
      ASSERT_TRUE(m.has_value()) << text;
      // A card move adds 1 and any other kind adds 0, which keeps this count apart from the number
      // of lines printed.
      cards += m->kind == MoveKind::Card;
      ApplyInPlace(p, *m);
    }
    EXPECT_TRUE(IsWon(p));
    EXPECT_EQ(p.moves, cards);
    // The replay starts from a fresh deal, where each card still needs at least one move to get
    // home, so a won game cannot have fewer card moves than cards.
    EXPECT_GE(cards, kCardCount);
  }
}

// Both runs share one deal and one node budget. The search for fewest moves may stop at that
// budget without a proof, so the test asks only for a solution no longer than the other, not for a
// known length.
TEST(SolveTool, FewestMovesSolutionIsNoLonger) {
  const Output any = Solve("--nodes 50000 --moves 5");
  const Output fewest = Solve("--fewest --nodes 50000 --moves 5");
  ASSERT_EQ(any.status, 0);
  ASSERT_EQ(fewest.status, 0);
  const auto cardMoves = [](const Output& r) {
    int n = 0;
    // A line "S" is no card move and is left out, since the goal counts card moves; the solution
    // with fewer of those may still print more lines.
    for (const std::string& line : r.lines) n += line != "S";
    return n;
  };
  EXPECT_LE(cardMoves(fewest), cardMoves(any));
}

TEST(SolveTool, PrintsTheDeckOfADeal) {
  // 4294967295 is the largest value 32 bits hold and the last deal number accepted, so parsing it
  // through a signed 32-bit type would fail here.
  const Output run = Solve("--deal 4294967295");
  ASSERT_EQ(run.status, 0);
  ASSERT_EQ(run.lines.size(), 1u);
  std::istringstream numbers(run.lines[0]);
  std::vector<CardId> printed;
  for (CardId c = 0; numbers >> c;) printed.push_back(c);
  const DeckCards deck = DealDeck(4294967295u);
  // Comparing whole vectors checks the number of cards as well as their order.
  EXPECT_EQ(printed, std::vector<CardId>(deck.begin(), deck.end()));
}

TEST(SolveTool, OneLinePerDealThenTheSummary) {
  const Output run = Solve("--nodes 20000 1 3");
  ASSERT_EQ(run.status, 0);
  // Eight lines are the heading, one for each of the three deals, and four of summary.
  ASSERT_EQ(run.lines.size(), 8u);
  EXPECT_EQ(run.lines[0], "deal result moves proven nodes ms");
  // The heading takes index 0, so deal i stands on line i.
  for (int i = 1; i <= 3; ++i) {
    std::istringstream line(run.lines[static_cast<std::size_t>(i)]);
    int deal = 0;
    std::string result;
    line >> deal >> result;
    EXPECT_EQ(deal, i);
    EXPECT_EQ(result, "winnable");
  }
  // rfind with position 0 matches only at the start of the line. The summary lines are compared by
  // their beginnings because times and memory differ from run to run.
  EXPECT_EQ(run.lines[4].rfind("deals 3: winnable 3, lost 0, unknown 0; decided 100.00 %", 0), 0u)
      << run.lines[4];
  EXPECT_EQ(run.lines[5].rfind("time: median ", 0), 0u);
  EXPECT_EQ(
      run.lines[6].rfind("nodes: budget 20000 nodes and no time limit per deal, searched ", 0), 0u)
      << run.lines[6];
  EXPECT_EQ(run.lines[7].rfind("peak memory ", 0), 0u);
}

// The arguments are pasted into a shell command as they stand; the message is compared whole, byte
// for byte.
struct BadInput {
  const char* args;
  const char* message;  // the first line on the error output
};

TEST(SolveTool, SaysWhatIsWrongWithACommandLine) {
  const std::string range = " liegt nicht zwischen 1 und 4294967295";
  const std::vector<BadInput> cases = {
      {"--deal 0", "morva-solve: Spielnummer 0 liegt nicht zwischen 1 und 4294967295"},
      {"--deal 4294967296",
       "morva-solve: Spielnummer 4294967296 liegt nicht zwischen 1 und 4294967295"},
      {"--moves -3", "morva-solve: Spielnummer -3 liegt nicht zwischen 1 und 4294967295"},
      {"0", "morva-solve: Spielnummer 0 liegt nicht zwischen 1 und 4294967295"},
      {"--deal abc",
       "morva-solve: \xE2\x80\x9E"
       "abc\xE2\x80\x9C ist keine Spielnummer; Spielnummern liegen "
       "zwischen 1 und 4294967295"},
      {"--deal", "morva-solve: --deal braucht einen Wert"},
      {"--moves --fewest", "morva-solve: --moves braucht einen Wert"},
      {"--nodes", "morva-solve: --nodes braucht einen Wert"},
      {"1 2 3",
       "morva-solve: h\xC3\xB6"
       "chstens zwei Spielnummern (ERSTE LETZTE), nicht auch noch "
       "\xE2\x80\x9E"
       "3\xE2\x80\x9C"},
      {"5 3", "morva-solve: die letzte Spielnummer 3 liegt vor der ersten 5"},
      {"", "morva-solve: keine Spielnummer angegeben"},
      {"1 --deal 2",
       "morva-solve: --deal, --moves und ein Bereich schlie\xC3\x9F"
       "en einander aus"},
      {"--bogus 1", "morva-solve: unbekannte Option \xE2\x80\x9E--bogus\xE2\x80\x9C"},
      {"--budget-ms soon 1",
       "morva-solve: --budget-ms soon: erwartet wird eine Zahl von 0 bis 2147483647"},
      {"--stats 1", "morva-solve: --stats braucht ERSTE und LETZTE Spielnummer"},
      {"--stats 1 5 --jobs 0", "morva-solve: --jobs 0: erwartet wird eine Zahl von 1 bis 256"},
      {"--jobs 2 1 5", "morva-solve: --jobs gilt nur mit --stats"},
      {"--nodes=x 1",
       "morva-solve: --nodes x: erwartet wird eine Zahl von 0 bis "
       "18446744073709551615"},
      {"--checkpoint f 1 5", "morva-solve: --checkpoint gilt nur mit --stats"},
      {"--stats --checkpoint f --budget-ms 5 1 5",
       "morva-solve: --checkpoint zählt nur mit einem Knotenbudget, ohne --budget-ms"},
  };
  for (const BadInput& bad : cases) {
    SCOPED_TRACE(bad.args);
    // The order of the redirections matters: the error output is first joined to the pipe, then
    // the standard output alone is thrown away. The other way round, both would go to /dev/null
    // and no line would arrive.
    const Output run = Solve(std::string(bad.args) + " 2>&1 >/dev/null", "LANG=de_DE.UTF-8");
    // The status is the one pclose gives, a wait status and not an exit code, so WEXITSTATUS has a
    // meaning only once WIFEXITED holds.
    ASSERT_TRUE(WIFEXITED(run.status));
    // A bad command line exits with 2, unlike a checkpoint counted with another search, which
    // exits with 1.
    EXPECT_EQ(WEXITSTATUS(run.status), 2);
    ASSERT_EQ(run.lines.size(), 2u);
    EXPECT_EQ(run.lines[0], bad.message);
    EXPECT_EQ(run.lines[1], "(morva-solve --help: alle Optionen)");
  }
}

// As the game: the first language asked for that it speaks, German when none or the C locale.
TEST(SolveTool, SpeaksTheLanguageOfTheLocale) {
  // The settings are assignments handed to env, after the caller's own language variables have
  // been removed.
  struct Case {
    const char* settings;
    bool english;
  };
  // LANGUAGE goes before LC_ALL, LC_ALL before LC_MESSAGES, and that before LANG. LANGUAGE is a
  // list tried in order: "fr:en:de" passes over French, which the program does not speak, and ends
  // at English.
  const std::vector<Case> cases = {
      {"", false},
      {"LANG=C", false},
      {"LC_ALL=C.UTF-8", false},
      {"LANG=de_DE.UTF-8", false},
      {"LANG=en_GB.UTF-8", true},
      {"LANG=fr_FR.UTF-8", false},
      {"LC_MESSAGES=en_US.UTF-8 LANG=de_DE.UTF-8", true},
      {"LC_ALL=de_DE.UTF-8 LC_MESSAGES=en_US.UTF-8", false},
      {"LANGUAGE=en LANG=de_DE.UTF-8", true},
      {"LANGUAGE=fr:en:de", true},
      {"LANGUAGE=de:en LANG=en_US.UTF-8", false},
      {"LANGUAGE= LANG=en_US.UTF-8", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings);
    // Help, results and errors are each checked, so that no one kind of output can stay behind in
    // the other language.
    const Output help = Solve("--help", c.settings);
    ASSERT_FALSE(help.lines.empty());
    EXPECT_EQ(help.lines[0].rfind(c.english ? "usage: " : "Aufruf: ", 0), 0u) << help.lines[0];
    const Output results = Solve("--nodes 20000 1", c.settings);
    ASSERT_EQ(results.status, 0);
    EXPECT_EQ(results.lines.at(0), c.english ? "deal result moves proven nodes ms"
                                             : "Spiel Ergebnis Züge bewiesen Knoten ms");
    EXPECT_EQ(results.lines.at(1).rfind(c.english ? "1 winnable " : "1 gewinnbar ", 0), 0u);
    const Output error = Solve("--deal 0 2>&1", c.settings);
    ASSERT_EQ(error.lines.size(), 2u);
    EXPECT_EQ(error.lines[0], c.english
                                  ? "morva-solve: deal number 0 is not between 1 and 4294967295"
                                  : "morva-solve: Spielnummer 0 liegt nicht zwischen 1 und "
                                    "4294967295");
  }
}

TEST(SolveTool, TakesAValueAfterAnEqualsSignAndTellsItsVersion) {
  // The columns but the time.
  const auto figures = [](const Output& run) {
    std::vector<std::string> lines;
    // Starts past the heading and takes at most three deal lines. Cutting at the last space drops
    // the ms column, the one figure that differs between equal runs: "900 12" at the end of a line
    // becomes "900".
    for (std::size_t i = 1; i < 4 && i < run.lines.size(); ++i) {
      lines.push_back(run.lines[i].substr(0, run.lines[i].rfind(' ')));
    }
    return lines;
  };
  const Output spaced = Solve("--fewest --nodes 30000 1 3");
  const Output joined = Solve("--fewest --nodes=30000 1 3");
  ASSERT_EQ(spaced.status, 0);
  ASSERT_EQ(joined.status, 0);
  EXPECT_EQ(figures(joined), figures(spaced));
  // Without this, two runs that printed no deals would compare as equal.
  EXPECT_EQ(figures(joined).size(), 3u);
  // Printed moves carry no time, so here the whole outputs can be compared.
  EXPECT_EQ(Solve("--moves=5 --nodes=50000").lines, Solve("--moves 5 --nodes 50000").lines);
  const Output version = Solve("--version");
  ASSERT_EQ(version.status, 0);
  ASSERT_EQ(version.lines.size(), 1u);
  EXPECT_EQ(version.lines[0], std::string("morva-solve ") + MORVA_VERSION);
}

TEST(SolveTool, HelpNamesEveryOption) {
  const Output run = Solve("--help");
  ASSERT_EQ(run.status, 0);
  std::string text;
  // The line ends are kept, so an option and its placeholder must stand together on one line of
  // the help to be found.
  for (const std::string& line : run.lines) text += line + "\n";
  for (const char* option :
       {"--fewest", "--budget-ms N", "--nodes N", "--jobs N", "--stats", "--checkpoint FILE",
        "--deal N", "--moves N", "--help", "--version", "0: no time limit"}) {
    EXPECT_NE(text.find(option), std::string::npos) << option;
  }
}

// The figures a line of --stats ends in, after `prefix`.
std::string After(const Output& run, const std::string& prefix) {
  // The first line that starts with the prefix counts. If there is none, the text returned names
  // the missing prefix, so a failed comparison shows which line was absent.
  for (const std::string& line : run.lines) {
    if (line.rfind(prefix, 0) == 0) return line.substr(prefix.size());
  }
  return "(no line " + prefix + ")";
}

// The range split over processes gives the counts the solver gives deal by deal here.
TEST(SolveTool, StatsOfARangeAddUpItsDeals) {
  // The range and the node budget are written again in the command line and the expected heading
  // below; all of them must change together.
  constexpr std::uint32_t kLast = 16;
  // No time limit, only nodes: a limit in time would let the counts here and in the worker
  // processes differ with the machine's load.
  const SolveBudget budget{0, 5000};
  std::array<long, 3> counts{};
  std::map<int, long> fewest;
  long unproven = 0;
  std::uint64_t nodes = 0;
  for (std::uint32_t deal = 1; deal <= kLast; ++deal) {
    // Given a position, this is the solver called in this process; given a string, as further
    // down, it runs the program.
    const SolveResult r = Solve(DealPosition(DealDeck(deal)), SolveGoal::FewestMoves, budget);
    // The verdict serves as the index, so the order winnable, lost, unknown in the enum is what
    // the summary comparison below relies on.
    ++counts[static_cast<std::size_t>(r.verdict)];
    nodes += r.nodes;
    // A won deal goes into exactly one of two tallies: proven shortest in 110 card moves, it adds
    // one to fewest[110]; otherwise it is unproven. The casts to void give both branches one type.
    if (r.verdict == SolveVerdict::Winnable)
      r.shortest ? (void)++fewest[r.cardMoves] : (void)++unproven;
  }
  // The comparison means little unless both tallies are filled, so the budget must leave some
  // deals unproven and prove others at two lengths or more.
  ASSERT_GT(unproven, 0) << "the budget leaves some unproven";
  ASSERT_GT(fewest.size(), 1u);
  const Output run = Solve("--stats 1 16 --jobs 3 --fewest --nodes 5000");
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(run.lines.at(0),
            "deals 1..16: 16, 3 processes, fewest moves, budget 5000 nodes and "
            "no time limit per deal");
  EXPECT_EQ(run.lines.at(1), "winnable " + std::to_string(counts[0]) + ", lost " +
                                 std::to_string(counts[1]) + ", unknown " +
                                 std::to_string(counts[2]));
  // The comma is compared along with the digits: a sum of 6123 must not pass for a printed 61234.
  EXPECT_EQ(After(run, "nodes searched ").substr(0, std::to_string(nodes).size() + 1),
            std::to_string(nodes) + ",");
  long proven = 0;
  // Each length must have its own line, and the " (" after the count keeps 1 from matching 12.
  for (const auto& [moves, deals] : fewest) {
    proven += deals;
    EXPECT_EQ(
        After(run, "fewest " + std::to_string(moves) + ": ").rfind(std::to_string(deals) + " (", 0),
        0u)
        << moves;
  }
  EXPECT_EQ(After(run, "fewest moves proven for "),
            std::to_string(proven) + " of " + std::to_string(counts[0]) + " winnable, unproven " +
                std::to_string(unproven));
  // Every deal won: the interval of the share won reaches 100 %.
  const std::string won = After(run, "winnable 100.0000 % (95 % confidence interval ");
  // The prefix is found only when the share won is printed as 100.0000 %; with one deal not won,
  // After returns its substitute text and this fails.
  EXPECT_TRUE(won.ends_with(" .. 100.0000 %)")) << won;
}

}  // namespace
}  // namespace morva
