// SPDX-License-Identifier: GPL-3.0-or-later
// What must not be lost is saved at once, and a save that fails is told, never dropped.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "board/play.h"
#include "store/second_file.h"
#include "store/settings.h"
#include "support/deals.h"
#include "support/fakes.h"

namespace morva {
namespace {

namespace fs = std::filesystem;

// Checks that a win is in the settings file right after the winning move, that a failed save is
// reported to the table while play continues, and that an unreadable second file keeps its
// content. The constructor writes and loads a default file in a temporary folder, so the tests
// start from a valid one. winAll plays the last card, which sets off the recording and the save.
class SaveNowTest : public testing::Test {
 protected:
  SaveNowTest() {
    std::string templ = (fs::temp_directory_path() / "morva-save-now-XXXXXX").string();
    dir_ = mkdtemp(templ.data());
    g.AppDir = dir_ + "/";
    g.IniPath = g.AppDir + "Morva.ini";
    WriteDefaultIni(g);
    LoadSettings(g);
  }
  ~SaveNowTest() override { fs::remove_all(dir_); }

  // The last king played onto its foundation: the game is won with the moves made so far.
  void winAll() {
    // Read before AlmostWon sets up its position. The winning move counts as one, so 123 is set to
    // 122 and ends at 123 again.
    const std::int32_t made = g.session.pos.moves;
    test::AlmostWon(g, 0);
    g.session.pos.moves = made > 0 ? made - 1 : 0;
    ASSERT_TRUE(PlayMove(g, Move::Card(RowPlace(0), FoundationPlace(0))));
  }
  std::optional<std::string> onDisk(const std::string& key) const {
    return ReadIni(g, kSection, key);
  }

  std::string dir_;
  test::Fixture f;
  Game& g = f.game;
};

TEST_F(SaveNowTest, AWonGameIsInTheFileAtOnce) {
  f.game.switches.set(Switch::Sound, false);
  g.PlayerName = "Siegerin";
  g.session.pos.moves = 123;
  winAll();
  ASSERT_TRUE(g.session.recorded);
  // The name is padded to 20 characters, so the name and "#123#" fill exactly 25; time and date
  // stay out of the comparison.
  EXPECT_EQ(onDisk("Hs0").value_or("").substr(0, 25), "Siegerin            #123#");
  EXPECT_EQ(onDisk("Sound"), "False");
  EXPECT_TRUE(f.table.saveFailures.empty());
}

TEST_F(SaveNowTest, AFailedSaveIsToldAndPlayGoesOn) {
  chmod(g.IniPath.c_str(), 0444);
  const std::string before = test::Slurp(g.IniPath);

  NewGame(g);
  EXPECT_EQ(g.session.pos.stockCount, 76) << "the deal went on";
  ASSERT_EQ(f.table.saveFailures.size(), 1u);
  EXPECT_NE(f.table.saveFailures[0].find("schreibgeschützt"), std::string::npos);

  winAll();
  EXPECT_TRUE(g.session.recorded);
  EXPECT_TRUE(f.table.timer1) << "the victory runs";
  EXPECT_EQ(f.table.saveFailures.size(), 2u);
  EXPECT_EQ(test::Slurp(g.IniPath), before);
}

TEST_F(SaveNowTest, TheSecondFileIsNotWrittenOverWhenItCannotBeRead) {
  const std::string second = SecondFilePath(g.IniPath);
  std::ofstream(second) << "[Statistik]\nGespielt=40\n";
  chmod(second.c_str(), 0);
  fs::permissions(dir_, fs::perms::all);
  // Changing user needs root. Root must be back before Slurp, since mode 0 shuts user 65534 out of
  // the file.
  ASSERT_EQ(seteuid(65534), 0);
  const auto error = UpdateSecondFile(second, [](ProfileFile& p) { p.set("Stand", "x", "1"); });
  ASSERT_EQ(seteuid(0), 0);
  EXPECT_EQ(error, "Keine Berechtigung");
  EXPECT_EQ(test::Slurp(second), "[Statistik]\nGespielt=40\n");
}

}  // namespace
}  // namespace morva
