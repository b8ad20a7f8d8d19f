// The real morva-solve program: its solutions, read back as text, win their deals.

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "game/deal_number.h"
#include "game/notation.h"
#include "game/rules.h"

namespace morva {
namespace {

struct Output {
  int status = -1;
  std::vector<std::string> lines;
};

Output Solve(const std::string& args) {
  Output run;
  const std::string command = std::string(MORVA_SOLVE) + " " + args;
  FILE* out = popen(command.c_str(), "r");
  if (!out) return run;
  std::string line;
  for (int c = std::fgetc(out); c != EOF; c = std::fgetc(out)) {
    if (c != '\n') {
      line += static_cast<char>(c);
      continue;
    }
    run.lines.push_back(line);
    line.clear();
  }
  run.status = pclose(out);
  return run;
}

// A sample of deals 1..200; the node budget makes the program's answers the same on every run.
TEST(SolveTool, PrintedSolutionsReplayToAWonGame) {
  for (const int deal : {1, 21, 41, 61, 81, 101, 121, 141, 161, 181, 200}) {
    SCOPED_TRACE(deal);
    const Output run = Solve("--nodes 50000 --moves " + std::to_string(deal));
    ASSERT_EQ(run.status, 0);
    Position p = DealPosition(DealDeck(static_cast<std::uint32_t>(deal)));
    int cards = 0;
    for (const std::string& text : run.lines) {
      const std::optional<Move> m = ParseMove(p, text);
      ASSERT_TRUE(m.has_value()) << text;
      cards += m->kind == MoveKind::Card;
      ApplyInPlace(p, *m);
    }
    EXPECT_TRUE(IsWon(p));
    EXPECT_EQ(p.moves, cards);
    EXPECT_GE(cards, kCardCount);
  }
}

TEST(SolveTool, FewestMovesSolutionIsNoLonger) {
  const Output any = Solve("--nodes 50000 --moves 5");
  const Output fewest = Solve("--fewest --nodes 50000 --moves 5");
  ASSERT_EQ(any.status, 0);
  ASSERT_EQ(fewest.status, 0);
  const auto cardMoves = [](const Output& r) {
    int n = 0;
    for (const std::string& line : r.lines) n += line != "S";
    return n;
  };
  EXPECT_LE(cardMoves(fewest), cardMoves(any));
}

TEST(SolveTool, PrintsTheDeckOfADeal) {
  const Output run = Solve("--deal 4294967295");
  ASSERT_EQ(run.status, 0);
  ASSERT_EQ(run.lines.size(), 1u);
  std::istringstream numbers(run.lines[0]);
  std::vector<CardId> printed;
  for (CardId c = 0; numbers >> c;) printed.push_back(c);
  const DeckCards deck = DealDeck(4294967295u);
  EXPECT_EQ(printed, std::vector<CardId>(deck.begin(), deck.end()));
}

TEST(SolveTool, OneLinePerDealThenTheSummary) {
  const Output run = Solve("--nodes 20000 1 3");
  ASSERT_EQ(run.status, 0);
  ASSERT_EQ(run.lines.size(), 7u);
  EXPECT_EQ(run.lines[0], "deal result moves proven nodes ms");
  for (int i = 1; i <= 3; ++i) {
    std::istringstream line(run.lines[static_cast<std::size_t>(i)]);
    int deal = 0;
    std::string result;
    line >> deal >> result;
    EXPECT_EQ(deal, i);
    EXPECT_EQ(result, "winnable");
  }
  EXPECT_EQ(run.lines[4].rfind("deals 3: winnable 3, lost 0, unknown 0; decided 100.00 %", 0), 0u)
      << run.lines[4];
  EXPECT_EQ(run.lines[5].rfind("time: median ", 0), 0u);
  EXPECT_EQ(run.lines[6].rfind("peak memory ", 0), 0u);
}

TEST(SolveTool, RefusesWhatItCannotRead) {
  for (const char* args : {"", "0", "--moves", "--deal 4294967296", "5 3", "1 --deal 2", "x"}) {
    EXPECT_NE(Solve(std::string(args) + " 2>/dev/null").status, 0) << args;
  }
}

}  // namespace
}  // namespace morva
