// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/highscores.h"
#include "support/saves.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "store/profile.h"
#include "store/settings.h"
#include "support/fakes.h"

namespace morva {
namespace {

// Stands for the won game in the expected lists. It cannot be mistaken for an old entry, as those
// are named "t0" to "t9".
constexpr const char* kNew = "<neu>";

struct RecordCase {
  const char* name;
  std::vector<int> moves;  // the list before, places 1..10
  int moveCount;
  // The list after, by the Time each entry had before ("t3" was place 4); kNew the won game.
  std::vector<std::string> after;
};

// The won game goes in before the first entry with as many moves or more, so a tie ranks above the
// older entry. Those below move down one place and the tenth drops out: 40 moves on the ladder
// take place 4, and 101 moves change nothing.
TEST(RecordHighscore, RanksTheWonGame) {
  const std::vector<int> ladder = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
  const std::vector<std::string> unchanged = {"t0", "t1", "t2", "t3", "t4",
                                              "t5", "t6", "t7", "t8", "t9"};
  const RecordCase cases[] = {
      {"first win on the default list",
       std::vector<int>(10, 999),
       150,
       {kNew, "t0", "t1", "t2", "t3", "t4", "t5", "t6", "t7", "t8"}},
      {"better than all", ladder, 5, {kNew, "t0", "t1", "t2", "t3", "t4", "t5", "t6", "t7", "t8"}},
      {"more moves than every entry", ladder, 101, unchanged},
      {"equal to place 4",
       ladder,
       40,
       {"t0", "t1", "t2", kNew, "t3", "t4", "t5", "t6", "t7", "t8"}},
      {"between places 4 and 5",
       ladder,
       41,
       {"t0", "t1", "t2", "t3", kNew, "t4", "t5", "t6", "t7", "t8"}},
      {"only place 10 at or above",
       {10, 20, 30, 40, 50, 60, 70, 80, 90, 999},
       500,
       {"t0", "t1", "t2", "t3", "t4", "t5", "t6", "t7", "t8", kNew}},
      {"equal to place 10",
       ladder,
       100,
       {"t0", "t1", "t2", "t3", "t4", "t5", "t6", "t7", "t8", kNew}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::Fixture f;
    test::Fixture& g = f;
    for (int i = 0; i < 10; ++i) {
      // Every field depends on i, so an entry that moves down can be recognised, and a field left
      // behind in its old place shows up.
      g.settings().highscores[i] = {FixName("Alt " + std::to_string(i)), c.moves[i],
                                    "t" + std::to_string(i), Date{2020, 1, i + 1},
                                    i % 2 ? "" : "früher"};
    }
    g.settings().playerName = "Gewinnerin";
    // The move count is set before restore, which is handed the position as it is then. Restoring
    // at clock 400 starts the game's time there, so recording at 1000 gives "600".
    test::EditPosition(g.session(), [&](Position& p) { p.moves = c.moveCount; });
    f.clock.seconds = 400;  // the game began here
    g.session().restore({g.session().position(), {}, 0, 0, false});
    f.clock.seconds = 1000;
    g.saver().recordHighscore();

    // Slot 10 lies behind the ten ranked places and takes the won game in every case, even with
    // 101 moves, when the list itself stays as it was.
    EXPECT_EQ(g.settings().highscores[10].moves, c.moveCount);
    EXPECT_EQ(g.settings().highscores[10].time, "600");
    for (int i = 0; i < 10; ++i) {
      const HighscoreEntry& e = g.settings().highscores[i];
      if (c.after[i] == kNew) {
        EXPECT_EQ(e.name, "Gewinnerin          ") << i;
        EXPECT_EQ(e.moves, c.moveCount) << i;
        EXPECT_EQ(e.time, "600") << i;
        EXPECT_EQ(e.date, f.clock.date) << i;
        EXPECT_EQ(e.storedDate, "") << i;
      } else {
        EXPECT_EQ(e.time, c.after[i]) << i;
        // Recovers the old index from the tag: "t3" gives 3. One digit is enough for ten entries.
        const int was = c.after[i][1] - '0';
        EXPECT_EQ(e.name, FixName("Alt " + std::to_string(was))) << i;
        EXPECT_EQ(e.moves, c.moves[was]) << i;
        EXPECT_EQ(e.date, (Date{2020, 1, was + 1})) << i;
        EXPECT_EQ(e.storedDate, was % 2 ? "" : "früher") << i;
      }
    }
  }
}

// The time is the clock now minus the clock at the start, and never below zero. Over midnight that
// is 87000 - 85800 = 1200; with the clock 1000 seconds behind the start it is 0, not -1000.
TEST(RecordHighscore, ElapsedTimeComesFromTheMonotonicClock) {
  const struct {
    const char* name;
    std::int64_t start, now;
    const char* time;
  } cases[] = {
      {"over midnight, 23:50 to 00:10", 23 * 3600 + 50 * 60, 24 * 3600 + 10 * 60, "1200"},
      {"no time at all", 5000, 5000, "0"},
      {"a clock behind the start counts as nothing", 5000, 4000, "0"},
  };
  for (const auto& c : cases) {
    test::Fixture f;
    // A list of default entries lets the 120 moves rank first, so the same time can be checked in
    // place 1 and in slot 10.
    for (int i = 0; i < 10; ++i) f.settings().highscores[i] = DefaultEntry(f.clock.date);
    test::EditPosition(f.session(), [&](Position& p) { p.moves = 120; });
    f.clock.seconds = c.start;  // the game began here
    f.session().restore({f.session().position(), {}, 0, 0, false});
    f.clock.seconds = c.now;
    f.saver().recordHighscore();
    EXPECT_EQ(f.settings().highscores[0].time, c.time) << c.name;
    EXPECT_EQ(f.settings().highscores[10].time, c.time) << c.name;
  }
}

// The length counts characters and not bytes. The umlaut case has 24 letters of two bytes each in
// UTF-8; 20 of them stay, which is 40 bytes, and no letter is cut in half.
TEST(FixName, PadsAndCutsByCharacter) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"", std::string(20, ' ')},
      {"Anna", "Anna                "},
      {"Jörg Müller", "Jörg Müller         "},
      {"Zwanzig Zeichen genau", "Zwanzig Zeichen gena"},
      {"ÄÖÜäöüßÄÖÜäöüßÄÖÜäöüßÄÖÜ", "ÄÖÜäöüßÄÖÜäöüßÄÖÜäöü"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FixName(c.in), c.out) << c.in;
    EXPECT_EQ(Utf8Length(FixName(c.in)), 20u) << c.in;
  }
}

TEST(RecordHighscore, LongNameIsCutTo20AndSavedSo) {
  test::Fixture f;
  test::Fixture& g = f;
  // mkdtemp replaces the X's in place, so the template must be a writable string of its own and
  // not a constant.
  std::string templ = (std::filesystem::temp_directory_path() / "morva-highscores-XXXXXX").string();
  const std::string dir = mkdtemp(templ.data());
  g.settings().iniPath = dir + "/Morva.ini";
  // The defaults are written and then loaded, so the list comes from a file. The player's name is
  // set only after that, where the load cannot replace it.
  WriteDefaultIni(g.settings(), g.dates, g.clock.today());
  test::LoadFiles(g);
  g.settings().playerName = "Maximilian Müller-Lüdenscheidt";
  test::EditPosition(g.session(), [&](Position& p) { p.moves = 321; });
  f.clock.seconds = 0;
  g.session().restore({g.session().position(), {}, 0, 0, false});
  f.clock.seconds = 95;
  g.saver().recordHighscore();
  EXPECT_EQ(g.settings().highscores[0].name, "Maximilian Müller-Lü");
  ASSERT_EQ(test::SaveSettings(g.settings(), g.dates), std::nullopt);

  std::ifstream in(g.settings().iniPath, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // The newlines at both ends make the match cover a whole line: name, moves, time and date,
  // parted by '#'. The 95 is the clock's run from 0 to 95.
  EXPECT_NE(text.str().find("\nHs0=Maximilian Müller-Lü#321#95#18.12.2026\n"), std::string::npos);
  EXPECT_NE(text.str().find("\nHs1=Spieler 1           #999#999#18.12.2026\n"), std::string::npos);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace morva
