// SPDX-License-Identifier: GPL-3.0-or-later
// Where the settings go, for a copy built from source and for an installed copy, whoever runs it.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <variant>

#include "store/location.h"
#include "support/temp_folder.h"

namespace morva {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

struct PlaceCase {
  const char* name;
  ProgramCopy copy;
  bool holdsIni;      // the program folder already has a Morva.ini
  mode_t folderMode;  // of the program folder
  const char* where;  // "program" or "config"
};

void PrintTo(const PlaceCase& c, std::ostream* out) {
  *out << c.name;
}

class SettingsFolder : public testing::TestWithParam<PlaceCase> {};

// The program folder's state does not matter to an installed copy: even when it can be written
// (as root always can) or holds a Morva.ini left by an earlier run, the settings go to the
// player's own folder.
TEST_P(SettingsFolder, FollowsTheKindOfCopy) {
  const PlaceCase& c = GetParam();
  TempFolder top;
  const fs::path program = top.path / "games";
  const fs::path config = top.path / "home/.config/morva";
  fs::create_directories(program);
  if (c.holdsIni) std::ofstream(program / "Morva.ini") << "[Morva]\n";
  ::chmod(program.c_str(), c.folderMode);

  const auto chosen = ChooseSettingsFolder(program.string(), config.string(), c.copy);
  ::chmod(program.c_str(), 0755);
  ASSERT_TRUE(std::holds_alternative<std::string>(chosen))
      << std::get<NoSettingsFolder>(chosen).description;
  const std::string expected =
      (std::string(c.where) == "program" ? program : config).string() + "/";
  EXPECT_EQ(std::get<std::string>(chosen), expected);
  if (std::string(c.where) == "config") {
    ASSERT_TRUE(fs::is_directory(config));
    EXPECT_EQ(fs::status(config).permissions() & fs::perms::group_all, fs::perms::none);
    EXPECT_EQ(fs::status(config).permissions() & fs::perms::others_all, fs::perms::none);
  } else {
    EXPECT_FALSE(fs::exists(config)) << "no configuration folder is made";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Copies, SettingsFolder,
    testing::Values(PlaceCase{"BuiltWritable", ProgramCopy::Built, false, 0755, "program"},
                    PlaceCase{"BuiltHoldingIni", ProgramCopy::Built, true, 0555, "program"},
                    PlaceCase{"InstalledWritable", ProgramCopy::Installed, false, 0755, "config"},
                    PlaceCase{"InstalledHoldingIni", ProgramCopy::Installed, true, 0755, "config"},
                    PlaceCase{"InstalledReadOnly", ProgramCopy::Installed, false, 0555, "config"}),
    [](const testing::TestParamInfo<PlaceCase>& tested) { return std::string(tested.param.name); });

// An installed copy that cannot use the configuration folder says so, naming only that folder,
// and still leaves the program folder alone.
TEST(SettingsFolder, AnInstalledCopyWithoutAConfigurationFolderNamesOnlyThatFolder) {
  TempFolder top;
  const fs::path program = top.path / "games";
  fs::create_directories(program);
  std::ofstream(top.path / "home") << "a file where the home folder should be";
  const std::string config = (top.path / "home/.config/morva").string();

  const auto blocked = ChooseSettingsFolder(program.string(), config, ProgramCopy::Installed);
  ASSERT_TRUE(std::holds_alternative<NoSettingsFolder>(blocked));
  EXPECT_EQ(std::get<NoSettingsFolder>(blocked).description,
            "Die Einstellungen können nicht im Konfigurationsordner „" + config +
                "/“ gespeichert werden: Ein Teil des Pfades ist kein Ordner");

  const auto none = ChooseSettingsFolder(program.string(), "", ProgramCopy::Installed);
  ASSERT_TRUE(std::holds_alternative<NoSettingsFolder>(none));
  EXPECT_EQ(std::get<NoSettingsFolder>(none).description,
            "Es gibt keinen Konfigurationsordner für die Einstellungen.");
  EXPECT_TRUE(fs::is_empty(program));
}

}  // namespace
}  // namespace morva
