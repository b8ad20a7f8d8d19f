// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/table_options.h"
#include "support/saves.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "store/second_file.h"
#include "support/fakes.h"

namespace morva {
namespace {

namespace fs = std::filesystem;

// Writes a small ini file, loads or saves the table options through it and compares the options or
// the file's exact text. Each test has a fresh folder from SetUp, in which the file does not exist
// until spit or a save creates it; TearDown removes the folder.
class TableOptionsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs that run at the same time out of each other's folder.
    dir = fs::temp_directory_path() / ("morva-table-options-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    path = (dir / kSecondFileName).string();
  }
  void TearDown() override { fs::remove_all(dir); }
  // Replaces the whole file. Binary mode keeps the line ends as given, and the temporary stream
  // closes at the end of the statement, so a load that follows sees the full text.
  void spit(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

  fs::path dir;
  std::string path;
};

TEST_F(TableOptionsFile, AMissingFileGivesTheDefaults) {
  EXPECT_EQ(test::LoadTableOptions(path), (TableOptions{false, true}));
  EXPECT_FALSE(fs::exists(path));
}

TEST_F(TableOptionsFile, SavedOptionsReadBackAndKeepTheFilesOtherLines) {
  spit("; kept\r\n[Statistik]\r\nGewonnen=3\r\n");
  // Each of the three values is saved both as true and as false, so none can pass merely by
  // keeping its default.
  for (const TableOptions& o :
       {TableOptions{true, false, true}, TableOptions{false, true, false},
        TableOptions{true, true, true}, TableOptions{false, false, false}}) {
    ASSERT_EQ(test::SaveTableOptions(path, o), std::nullopt);
    EXPECT_EQ(test::LoadTableOptions(path), o);
  }
  // Four saves leave a single [Optionen] section, added after the lines already there. Options not
  // named in the braces are written with their defaults, as Hilfe_ankuendigen=True shows.
  EXPECT_EQ(test::Slurp(path),
            "; kept\r\n[Statistik]\r\nGewonnen=3\r\n[Optionen]\r\nTisch_anpassen=False\r\n"
            "Statuszeile=False\r\nAnimationen=False\r\nHilfe_ankuendigen=True\r\n"
            "Loesbarkeit_anzeigen=False\r\n");
}

TEST_F(TableOptionsFile, TheCardDeckIsWrittenOnceChosenAndReadBack) {
  spit("[Optionen]\r\nStatuszeile=True\r\n");
  ASSERT_EQ(test::SaveTableOptions(path, TableOptions{}), std::nullopt);
  EXPECT_EQ(test::Slurp(path).find("Kartenbild"), std::string::npos) << "never chosen";
  TableOptions chosen;
  chosen.cardDeck = "svg-oxygen";
  ASSERT_EQ(test::SaveTableOptions(path, chosen), std::nullopt);
  EXPECT_EQ(test::LoadTableOptions(path), chosen);
  // Back to Morva's own: the key stays, empty.
  ASSERT_EQ(test::SaveTableOptions(path, TableOptions{}), std::nullopt);
  // Were the key left out of this save, the earlier svg-oxygen line could stay in the file and be
  // loaded again.
  EXPECT_NE(test::Slurp(path).find("Kartenbild=\r\n"), std::string::npos) << test::Slurp(path);
  EXPECT_EQ(test::LoadTableOptions(path), TableOptions{});
}

TEST_F(TableOptionsFile, ValuesThatAreNeitherTrueNorFalseKeepTheDefault) {
  struct Case {
    const char* text;
    TableOptions expected;
  };
  // The defaults are {false, true}. Letter case and blanks around a value do not matter, and the
  // same keys under [Morva] are not read: there they hold the opposite of both defaults, so
  // reading them would show.
  const Case cases[] = {
      {"[Optionen]\nTisch_anpassen=TRUE\nStatuszeile=false\n", {true, false}},
      {"[optionen]\ntisch_anpassen=  True  \n", {true, true}},
      {"[Optionen]\nTisch_anpassen=1\nStatuszeile=nein\n", {false, true}},
      {"[Optionen]\nTisch_anpassen=\nStatuszeile\n", {false, true}},
      {"[Morva]\nTisch_anpassen=True\nStatuszeile=False\n", {false, true}},
      {"\x01\x02 garbage ]]==\n[Optionen]\nStatuszeile=False", {false, false}},
  };
  for (const Case& c : cases) {
    spit(c.text);
    EXPECT_EQ(test::LoadTableOptions(path), c.expected) << c.text;
  }
}

}  // namespace
}  // namespace morva
