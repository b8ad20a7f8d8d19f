// SPDX-License-Identifier: GPL-3.0-or-later
// Hand-edited statistics: every value is held to its range when read, and a count at its
// largest value stays there through the games that follow.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <limits>
#include <string>

#include "store/second_file.h"
#include "store/statistics.h"
#include "support/deals.h"
#include "support/saves.h"
#include "support/temp_folder.h"

namespace morva {
namespace {

using namespace test;

constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kMost64 = std::numeric_limits<std::int64_t>::max();

Statistics With(void (*set)(Statistics&)) {
  Statistics s;
  set(s);
  return s;
}

TEST(StatisticsRange, EachValueIsHeldToItsRange) {
  const struct {
    const char* text;
    Statistics expected;
  } cases[] = {
      // Counts too large for their kind are clamped: that many were played at least.
      {"Gespielt=2147483648", With([](Statistics& s) { s.played = kMost; })},
      {"Gespielt=99999999999999999999999", With([](Statistics& s) { s.played = kMost; })},
      {"Gespielt=9\nGewonnen=4\nMit_Hilfe=1", With([](Statistics& s) {
         s.played = 9;
         s.won = 4;
         s.wonHelped = 1;
       })},
      // A negative count is damaged and ignored.
      {"Gespielt=5\nLaengste_Gewinnserie=-1\nWenigste_Zuege=-7",
       With([](Statistics& s) { s.played = 5; })},
      // The streak is clamped at both ends, short of the value whose length has no number; the
      // longest of its kind is at least as long.
      {"Serie=-2147483648",
       With([](Statistics& s) { s.streak = -kMost, s.longestLosses = kMost; })},
      {"Serie=-9999999999",
       With([](Statistics& s) { s.streak = -kMost, s.longestLosses = kMost; })},
      {"Serie=2147483648", With([](Statistics& s) { s.streak = kMost, s.longestWins = kMost; })},
      {"Serie=3\nLaengste_Gewinnserie=2",
       With([](Statistics& s) { s.streak = 3, s.longestWins = 3; })},
      {"Kuerzeste_Zeit=-1\nZuege_gewonnener_Spiele=9223372036854775808",
       With([](Statistics& s) { s.wonMoves = kMost64; })},
      {"Gespielt=1x\nGewonnen= \nSerie=--3\nKuerzeste_Zeit=+4",
       With([](Statistics& s) { s.shortestSeconds = 4; })},
  };
  TempFolder dir;
  const std::string path = dir.file(kSecondFileName);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::ofstream(path) << "[Statistik]\n" << c.text << "\n";
    EXPECT_EQ(test::LoadStatistics(path), c.expected);
  }
}

struct Counted : ::testing::Test {
  Counted() {
    f.settings().iniPath = dir.file("Morva.ini");
    f.settings().switches.set(Switch::Sound, false);
  }
  // The section as the player left it, loaded as at start-up.
  void load(const std::string& section) {
    std::ofstream(SecondFilePath(f.settings().iniPath)) << "[Statistik]\n" << section;
    test::LoadFiles(f);
  }
  TempFolder dir;
  Fixture f;
};

TEST_F(Counted, ALongestLosingStreakGrowsNoFurtherOnTheNextDeal) {
  load("Gespielt=3\nSerie=-2147483648\nOffen=True\n");
  DealInOrder(f.session(), f.settings(), f.random);  // the game left open is lost
  EXPECT_EQ(f.session().statistics().streak, -kMost);
  EXPECT_EQ(f.session().statistics().longestLosses, kMost);
  EXPECT_EQ(test::LoadStatistics(SecondFilePath(f.settings().iniPath)).streak, -kMost);
}

TEST_F(Counted, CountsAtTheirLargestStayThereThroughAMoveAndAWin) {
  load(
      "Gespielt=2147483647\nGewonnen=2147483647\nMit_Hilfe=2147483647\nSerie=2147483647\n"
      "Zuege_gewonnener_Spiele=9223372036854775807\n");
  DealInOrder(f.session(), f.settings(), f.random);
  f.actions().stockClick();  // the first move makes the game played
  EXPECT_EQ(f.session().statistics().played, kMost);
  EXPECT_TRUE(f.session().statistics().unfinished);
  Statistics s = f.session().statistics();
  CountWon(s, 200, 60, false);
  EXPECT_EQ(s.played, kMost);
  EXPECT_EQ(s.won, kMost);
  EXPECT_EQ(s.streak, kMost);
  EXPECT_EQ(s.wonMoves, kMost64);
  EXPECT_EQ(s.fewestMoves, 200);
}

}  // namespace
}  // namespace morva
