// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of section "Morva" come from one table: what a first start writes, what a load reads
// and what a save writes are the same keys, key by key.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "store/profile.h"
#include "store/settings.h"
#include "store/table_options.h"
#include "store/text.h"
#include "support/fakes.h"
#include "support/saves.h"

namespace morva {
namespace {

namespace fs = std::filesystem;

class StoreKeys : public testing::Test {
 protected:
  StoreKeys() {
    std::string templ = (fs::temp_directory_path() / "morva-keys-XXXXXX").string();
    dir_ = mkdtemp(templ.data());
    s.appDir = dir_ + "/";
    s.iniPath = s.appDir + "Morva.ini";
  }
  ~StoreKeys() override { fs::remove_all(dir_); }

  std::map<std::string, std::string> savedKeys() const {
    const ProfileFile f = ProfileFile::parse(test::Slurp(s.iniPath));
    std::map<std::string, std::string> keys;
    for (const SettingsKey& k : SettingsTable())
      keys[k.name] = f.get(kSection, k.name).value_or("");
    return keys;
  }

  std::string dir_;
  Settings s;
  test::GermanDates dates;
  const Date today{2026, 12, 18};
};

TEST_F(StoreKeys, TheDefaultFileHoldsEveryKeyOfTheTableInItsOrderAndASaveTheSameKeys) {
  const auto table = SettingsTable();
  ASSERT_EQ(table.size(), 18u);
  WriteDefaultIni(s, dates, today);
  // Its bytes are those of every first start (SettingsTest.FirstStartWritesTheDefaults).
  std::istringstream lines(test::Slurp(s.iniPath));
  std::string line;
  ASSERT_TRUE(std::getline(lines, line));
  EXPECT_EQ(line, "[Morva]");
  for (const SettingsKey& k : table) {
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_EQ(line.substr(0, line.find('=')), k.name);
  }
  EXPECT_FALSE(std::getline(lines, line)) << line;

  LoadSettings(s, dates, today);
  const KeyValues keys = SettingsKeys(s, dates);
  ASSERT_EQ(keys.size(), table.size());
  std::set<std::string> names;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(keys[i].first, table[i].name);
    // The file's keys match without letter case: two that differ only so would be one.
    std::string lower;
    for (const char c : keys[i].first) lower += static_cast<char>(std::tolower(c));
    EXPECT_TRUE(names.insert(lower).second) << keys[i].first;
  }
}

TEST_F(StoreKeys, TheDefaultsWrittenLoadAsAFreshSettingsValue) {
  WriteDefaultIni(s, dates, today);
  // Opposite of every default, so that each key must be read to come out right.
  s.playerName = "x";
  s.tableColour = s.emptyColour = 1;
  s.cardBack = 60;
  s.switches = Switches{false, true, true, true};
  LoadSettings(s, dates, today);

  Settings fresh;
  for (int i = 0; i < 10; ++i) fresh.highscores[i] = DefaultEntry(today);
  EXPECT_EQ(SettingsKeys(s, dates), SettingsKeys(fresh, dates));
  EXPECT_EQ(s.switches, Switches{});
}

// A value of each type other than its default, and how a save writes it back.
struct Sample {
  const char* text;
  const char* saved;
};

Sample SampleOf(const SettingsKey& k) {
  switch (k.type) {
    case SettingType::Name:
      return {"Anna", "Anna"};
    case SettingType::Colour:
      return {"255", "255"};
    case SettingType::Switch:
      return Switches{}.on(k.which) ? Sample{"FALSE", "False"} : Sample{"TRUE", "True"};
    case SettingType::Back:
      return {"60", "60"};
    case SettingType::Score:
      break;
  }
  return {"Anna#12#34#01.02.2026", "Anna                #12#34#01.02.2026"};
}

TEST_F(StoreKeys, EachKeyIsReadAndWrittenBackOnItsOwn) {
  WriteDefaultIni(s, dates, today);
  LoadSettings(s, dates, today);
  ASSERT_EQ(test::SaveSettings(s, dates), std::nullopt);
  const auto defaults = savedKeys();

  for (const SettingsKey& k : SettingsTable()) {
    SCOPED_TRACE(k.name);
    fs::remove(s.iniPath);
    WriteDefaultIni(s, dates, today);
    ProfileFile f = ProfileFile::parse(test::Slurp(s.iniPath));
    const Sample sample = SampleOf(k);
    f.set(kSection, k.name, sample.text);
    std::ofstream(s.iniPath, std::ios::binary) << f.serialize();

    Settings loaded = s;
    LoadSettings(loaded, dates, today);
    ASSERT_EQ(test::SaveSettings(loaded, dates), std::nullopt);
    auto expected = defaults;
    expected[k.name] = sample.saved;
    EXPECT_EQ(savedKeys(), expected);
  }
}

// A switch of Morva.ini and a table option read the same texts the same way; an option keeps
// its default where a switch of Morva.ini is off.
TEST_F(StoreKeys, SwitchesOfBothFilesReadAlike) {
  struct Case {
    const char* text;
    std::optional<bool> reads;
  };
  const Case cases[] = {
      {"True", true},     {"true", true},          {"TRUE", true},         {"  tRuE  ", true},
      {"False", false},   {"fALSE", false},        {"1", std::nullopt},    {"yes", std::nullopt},
      {"", std::nullopt}, {"Truee", std::nullopt}, {"wahr", std::nullopt},
  };
  const std::string second = dir_ + "/Morva-Spiel.ini";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::ofstream(s.iniPath, std::ios::binary) << "[Morva]\nSound=" << c.text << "\n";
    s.switches.sound = !c.reads.value_or(false);
    LoadSettings(s, dates, today);
    EXPECT_EQ(s.switches.sound, c.reads.value_or(false));

    std::ofstream(second, std::ios::binary)
        << "[Optionen]\nStatuszeile=" << c.text << "\nTisch_anpassen=" << c.text << "\n";
    const TableOptions o = test::LoadTableOptions(second);
    EXPECT_EQ(o.statusLine, c.reads.value_or(TableOptions{}.statusLine));
    EXPECT_EQ(o.fitTable, c.reads.value_or(TableOptions{}.fitTable));
  }
}

}  // namespace
}  // namespace morva
