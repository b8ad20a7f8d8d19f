// SPDX-License-Identifier: GPL-3.0-or-later
// What must not be lost is saved at once, and a save that fails is told, never dropped.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "board/deal.h"
#include "game/rules.h"
#include "store/game_file.h"
#include "store/second_file.h"
#include "store/settings.h"
#include "support/deals.h"
#include "support/fakes.h"

namespace morva {
namespace {

namespace fs = std::filesystem;

// Checks that a win reaches the files within the action that causes it, and that a refused save is
// reported to the fake table while play goes on. Each test starts in its own temporary folder,
// where the default file is written first and then loaded, so memory and disk agree. winAll swaps
// in an almost finished position and plays the last card through the ordinary actions, and onDisk
// reads the result back from the file, not from the settings in memory. f and g name the same
// fixture.
class SaveNowTest : public testing::Test {
 protected:
  SaveNowTest() {
    // mkdtemp replaces the X characters in place, so it needs a writable string of its own.
    std::string templ = (fs::temp_directory_path() / "morva-save-now-XXXXXX").string();
    dir_ = mkdtemp(templ.data());
    g.settings().appDir = dir_ + "/";
    g.settings().iniPath = g.settings().appDir + "Morva.ini";
    WriteDefaultIni(g.settings(), g.dates, g.clock.today());
    test::LoadFiles(g);
  }
  ~SaveNowTest() override { fs::remove_all(dir_); }

  // The last king played onto its foundation: the game is won with the moves made so far.
  void winAll() {
    // The winning move itself adds one, so the count is set one lower beforehand: 123 becomes 122,
    // and the finished game shows 123 again. A count of 0 stays 0, not -1.
    const std::int32_t made = g.session().position().moves;
    test::AlmostWon(g.session(), 0);
    test::EditPosition(g.session(), [&](Position& p) { p.moves = made > 0 ? made - 1 : 0; });
    ASSERT_TRUE(g.actions().playMove(Move::Card(RowPlace(0), FoundationPlace(0))));
  }
  std::optional<std::string> onDisk(const std::string& key) const {
    return ReadIni(g.settings(), kSection, key);
  }

  std::string dir_;
  test::Fixture f;
  test::Fixture& g = f;
};

TEST_F(SaveNowTest, AWonGameIsInTheFileAtOnce) {
  f.settings().switches.set(Switch::Sound, false);
  g.settings().playerName = "Siegerin";
  test::EditPosition(g.session(), [&](Position& p) { p.moves = 123; });
  winAll();
  ASSERT_TRUE(g.session().isWon());
  // The name is padded to 20 characters, and "#123#" adds five, which makes the 25 compared here.
  EXPECT_EQ(onDisk("Hs0").value_or("").substr(0, 25), "Siegerin            #123#");
  EXPECT_EQ(onDisk("Sound"), "False");
  EXPECT_TRUE(f.table.saveFailures.empty());
}

TEST_F(SaveNowTest, AFailedSaveIsToldAndPlayGoesOn) {
  chmod(g.settings().iniPath.c_str(), 0444);
  const std::string before = test::Slurp(g.settings().iniPath);

  NewGame(g.session(), g.settings(), g.random);
  EXPECT_EQ(g.session().position().stockCount, 76) << "the deal went on";
  ASSERT_EQ(f.table.saveFailures.size(), 1u);
  EXPECT_NE(f.table.saveFailures[0].find("schreibgeschützt"), std::string::npos);

  winAll();
  EXPECT_TRUE(g.session().isWon());
  EXPECT_TRUE(f.table.timer1) << "the victory runs";
  // The new deal caused the first report and the win the second.
  EXPECT_EQ(f.table.saveFailures.size(), 2u);
  EXPECT_EQ(test::Slurp(g.settings().iniPath), before);
}

TEST_F(SaveNowTest, TheSecondFileIsNotWrittenOverWhenItCannotBeRead) {
  const std::string second = SecondFilePath(g.settings().iniPath);
  std::ofstream(second) << "[Statistik]\nGespielt=40\n";
  chmod(second.c_str(), 0);
  // mkdtemp makes the folder private to its owner. Opened to all, it leaves the file's own mode as
  // the one obstacle.
  fs::permissions(dir_, fs::perms::all);
  ASSERT_EQ(seteuid(65534), 0);
  const auto error = UpdateSecondFile(second, [](ProfileFile& p) { p.set("Stand", "x", "1"); });
  // The user must be restored before the file is read back, as its mode is still 0.
  ASSERT_EQ(seteuid(0), 0);
  EXPECT_EQ(error, "Keine Berechtigung");
  EXPECT_EQ(test::Slurp(second), "[Statistik]\nGespielt=40\n");
}

// A win is a win however it is reached: by a redo of a restored game's last step, or standing in
// the restored file itself. Either is counted, enters the list, clears the saved game and starts
// the victory.
TEST_F(SaveNowTest, AWinByRedoOrInARestoredFileIsAWin) {
  f.settings().switches.set(Switch::Sound, false);
  g.settings().playerName = "Wiederholt";
  // With 0 the history's one step is still to be redone; with 1 it is already played, so the
  // restored position is the won one.
  for (const std::size_t done : {0u, 1u}) {
    SCOPED_TRACE(done ? "won in the file" : "won by redo");
    test::DealInOrder(f.session(), f.settings(), f.random);
    test::AlmostWon(g.session(), 0);
    const Position almost = g.session().position();
    const Move last = Move::Card(RowPlace(0), FoundationPlace(0));
    History h;
    h.steps.push_back(Step{{last}, almost, Apply(almost, last)});
    h.done = done;
    const int wonBefore = g.session().statistics().won;
    const Outcome o = g.session().restore({done ? h.steps[0].after : almost, h, 7, 30, false});
    EXPECT_EQ(o.won, done == 1);
    if (!done) {
      ASSERT_TRUE(g.actions().redo());
    }
    EXPECT_TRUE(g.session().isWon());
    EXPECT_EQ(g.session().statistics().won, wonBefore + 1);
    EXPECT_TRUE(g.victory().running());
    EXPECT_EQ(onDisk("Hs0").value_or("").substr(0, 21), "Wiederholt          #");
    EXPECT_FALSE(ReadSavedGame(SecondFilePath(g.settings().iniPath)))
        << "a won game is no longer saved";
    // Stopped so that the next round's check sees a victory which that round started.
    g.victory().stop();
  }
}

}  // namespace
}  // namespace morva
