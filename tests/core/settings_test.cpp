// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/settings.h"
#include "support/saves.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>

#include "store/profile.h"
#include "support/fakes.h"

namespace morva {
namespace {

namespace fs = std::filesystem;

// Checks how the settings file is created, read, converted and saved, mostly by comparing exact
// bytes on disk. A test puts a chosen file into a fresh temporary folder, LoadFiles turns it into
// settings, SaveSettings writes them back, and a second test::Fixture with the same iniPath plays
// the next start of the program. WriteDefaultIni reports a failure by throwing, SaveSettings by
// returning a text. Tests about permissions set the mode bits first and then hold an AsOtherUser
// around the calls under test, whose end restores the user before the folder is removed.
void Spit(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// From the source tree the tests run for; __FILE__ may be relative (-ffile-prefix-map).
std::string Corpus(const std::string& name) {
  const char* source = std::getenv("MORVA_SOURCE_DIR");
  // Without the variable, three steps up from tests/core/settings_test.cpp lead through tests/core
  // and tests to the root of the tree.
  const fs::path root =
      source ? fs::path(source) : fs::path(__FILE__).parent_path().parent_path().parent_path();
  return test::Slurp((root / "tests/data/settings" / name).string());
}

// Permission bits do not stop root, so a test that needs a read-only folder runs as nobody.
class AsOtherUser {
 public:
  // Only the effective user changes, so the real user stays root and the destructor can switch
  // back. Started by an ordinary user, the class does nothing, since permission bits already
  // apply.
  AsOtherUser() : was_(geteuid()) {
    if (was_ == 0 && seteuid(65534) != 0) ADD_FAILURE() << "seteuid";
  }
  ~AsOtherUser() {
    // Going on under the wrong user would falsify the tests that follow, and a destructor has no
    // way to return the failure, so the process ends.
    if (was_ == 0 && seteuid(0) != 0) std::abort();
  }

 private:
  // The effective user before the switch; 0 is the one value for which anything is changed and
  // restored.
  uid_t was_;
};

// Gives each test an empty folder and a path to a file that does not exist yet. Nothing is written
// or loaded here, so each test decides what the program finds at its start.
class SettingsTest : public testing::Test {
 protected:
  SettingsTest() {
    std::string templ = (fs::temp_directory_path() / "morva-settings-XXXXXX").string();
    dir_ = mkdtemp(templ.data());
    g.settings().appDir = dir_ + "/";
    g.settings().iniPath = g.settings().appDir + "Morva.ini";
  }
  ~SettingsTest() override {
    // A test may have left the folder at 0555, and an ordinary user could not delete the files in
    // it then.
    chmod(dir_.c_str(), 0700);
    fs::remove_all(dir_);
  }

  std::string file() const { return test::Slurp(g.settings().iniPath); }
  void write(const std::string& bytes) const { Spit(g.settings().iniPath, bytes); }
  void makeReadOnly() const { chmod(dir_.c_str(), 0555); }
  bool on(Switch s) const { return f.settings().switches.on(s); }
  // The check marks the opposite of what a load should give, so a load must set each one.
  void presetSwitches(bool value) {
    for (Switch s : {Switch::Sound, Switch::ShowCards, Switch::Collector, Switch::RandomBack}) {
      f.settings().switches.set(s, value);
    }
  }

  std::string dir_;
  test::Fixture f;
  test::Fixture& g = f;
  const std::string today = "18.12.2026";
};

// The exact text of a first start, built once from the fixed lines and the entries Hs0 to Hs9.
// Names are unpadded and some switches are in lower case here, unlike what a later save writes, so
// the two expected texts cannot be shared.
const std::string kDefaultFile = [] {
  std::string s =
      "[Morva]\nSpielername=Spieler 1\nHintergrund=32768\nLeerfeld=32768\nZeige Karten=False\n"
      "Rückseite=54\nSammler=false\nSound=true\nzufällige_Rückseite=false\n";
  for (int i = 0; i < 10; ++i) s += "Hs" + std::to_string(i) + "=Spieler 1#999#999#18.12.2026\n";
  return s;
}();

TEST_F(SettingsTest, FirstStartWritesTheDefaults) {
  WriteDefaultIni(g.settings(), g.dates, g.clock.today());
  EXPECT_EQ(file(), kDefaultFile);
  // One entry in the folder means that no temporary file was left beside the new one.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), {}), 1);
}

// Whether the file has content decides, not whether it is complete: zero bytes count as a first
// start, while two lines are enough for the file to be left byte for byte.
TEST_F(SettingsTest, AnEmptyFileGetsTheDefaultsAFileWithContentIsLeft) {
  write("");
  WriteDefaultIni(g.settings(), g.dates, g.clock.today());
  EXPECT_EQ(file(), kDefaultFile);

  const std::string partial = "[Morva]\nSound=false\n";
  write(partial);
  WriteDefaultIni(g.settings(), g.dates, g.clock.today());
  EXPECT_EQ(file(), partial);
}

TEST_F(SettingsTest, DefaultsLoad) {
  WriteDefaultIni(g.settings(), g.dates, g.clock.today());
  // Values that differ from the defaults, so that a load which skipped the name, the card back or
  // one of the switches that are off would show.
  presetSwitches(true);
  g.settings().playerName = "x";
  g.settings().cardBack = 60;
  test::LoadFiles(g);
  EXPECT_EQ(g.settings().playerName, "Spieler 1");
  EXPECT_EQ(g.settings().tableColour, 32768u);
  EXPECT_EQ(g.settings().emptyColour, 32768u);
  EXPECT_EQ(g.settings().cardBack, 54);
  EXPECT_FALSE(on(Switch::ShowCards));
  EXPECT_FALSE(on(Switch::Collector));
  EXPECT_TRUE(on(Switch::Sound));
  EXPECT_FALSE(on(Switch::RandomBack));
  for (int i = 0; i < 10; ++i) {
    // The file holds the bare name; loading pads it to 20 characters. The moves become a number,
    // while the time stays text.
    EXPECT_EQ(g.settings().highscores[i].name, "Spieler 1           ");
    EXPECT_EQ(g.settings().highscores[i].moves, 999);
    EXPECT_EQ(g.settings().highscores[i].time, "999");
    EXPECT_EQ(g.settings().highscores[i].date, (Date{2026, 12, 18}));
    // The date is kept twice, as a parsed value and as the text it was read from. The text is what
    // a later save writes back.
    EXPECT_EQ(g.settings().highscores[i].storedDate, "18.12.2026");
  }
}

TEST_F(SettingsTest, SaveWritesPaddedNamesAndCapitalisedSwitches) {
  WriteDefaultIni(g.settings(), g.dates, g.clock.today());
  test::LoadFiles(g);
  ASSERT_EQ(test::SaveSettings(g.settings(), g.dates), std::nullopt);
  // Loading and saving without a change still rewrites the defaults in the saver's own form:
  // "false" becomes "False" and the names in the list are padded. The order of the keys stays.
  std::string expected =
      "[Morva]\nSpielername=Spieler 1\nHintergrund=32768\nLeerfeld=32768\nZeige Karten=False\n"
      "Rückseite=54\nSammler=False\nSound=True\nzufällige_Rückseite=False\n";
  for (int i = 0; i < 10; ++i) {
    expected += "Hs" + std::to_string(i) + "=Spieler 1           #999#999#18.12.2026\n";
  }
  EXPECT_EQ(file(), expected);
}

TEST_F(SettingsTest, RoundTripKeepsEverything) {
  // The '#' would be a separator in a list entry, but this name has a line to itself and must come
  // back whole.
  g.settings().playerName = "Jörg #1 Müller";
  g.settings().tableColour = 0x123456;
  g.settings().emptyColour = 0xFEDCBA;
  // The highest card back a load accepts; 66 would come back as 54.
  g.settings().cardBack = 65;
  f.settings().switches.set(Switch::ShowCards, true);
  f.settings().switches.set(Switch::Collector, false);
  f.settings().switches.set(Switch::Sound, false);
  f.settings().switches.set(Switch::RandomBack, true);
  for (int i = 0; i < 10; ++i) {
    auto& e = g.settings().highscores[i];
    e.name = FixName("Spielerin ä" + std::to_string(i));
    e.moves = 100 + i;
    e.time = std::to_string(60 * i);
    // The months run from 1 to 10, and day 28 exists in each of them, so every date is valid.
    e.date = Date{2020 + i, i + 1, 28};
  }
  // An entry whose date could not be read: the value is empty and the text carries it. The text
  // must reach the file and come back, and the value must stay empty after the load as well.
  g.settings().highscores[7].date = Date{};
  g.settings().highscores[7].storedDate = "2024-06-05";
  ASSERT_EQ(test::SaveSettings(g.settings(), g.dates), std::nullopt);
  const std::string saved = file();

  test::Fixture other;
  test::Fixture& h = other;
  h.settings().iniPath = g.settings().iniPath;
  test::LoadFiles(h);
  EXPECT_EQ(h.settings().playerName, g.settings().playerName);
  EXPECT_EQ(h.settings().tableColour, g.settings().tableColour);
  EXPECT_EQ(h.settings().emptyColour, g.settings().emptyColour);
  EXPECT_EQ(h.settings().cardBack, 65);
  for (Switch s : {Switch::Sound, Switch::ShowCards, Switch::Collector, Switch::RandomBack}) {
    EXPECT_EQ(other.settings().switches.on(s), f.settings().switches.on(s));
  }
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(h.settings().highscores[i].name, g.settings().highscores[i].name) << i;
    EXPECT_EQ(h.settings().highscores[i].moves, g.settings().highscores[i].moves) << i;
    EXPECT_EQ(h.settings().highscores[i].time, g.settings().highscores[i].time) << i;
    EXPECT_EQ(h.settings().highscores[i].date, g.settings().highscores[i].date) << i;
    // Read back, each date keeps the text it was written as.
    const std::string written = HighscoreText(g.settings().highscores[i], f.dates);
    // The date is the last field, so the search for '#' runs from the end, and one inside a name
    // could not mislead it.
    EXPECT_EQ(h.settings().highscores[i].storedDate, written.substr(written.rfind('#') + 1)) << i;
  }
  ASSERT_EQ(test::SaveSettings(h.settings(), h.dates), std::nullopt);
  // Saving what was just loaded must give the same bytes, or the file would change a little with
  // each start.
  EXPECT_EQ(file(), saved);
}

TEST_F(SettingsTest, SaveKeepsForeignLinesAndTheKeysPlaces) {
  // Holds a comment, an unknown key, the known keys in an unusual order and a second section that
  // also has a Sound key. A save may change values in [Morva], but none of these may move or
  // vanish.
  write("; von Hand\n[Morva]\nSound=false\nEigenes=1\nSpielername=Alt\n\n[Andere]\nSound=true\n");
  g.settings().playerName = "Neu";
  ASSERT_EQ(test::SaveSettings(g.settings(), g.dates), std::nullopt);
  const std::string saved = file();
  // Sound and Spielername are changed where they stand, with the unknown key still between them.
  // Keys that were missing follow after the last one present, beginning with Hintergrund.
  EXPECT_TRUE(saved.starts_with(
      "; von Hand\n[Morva]\nSound=True\nEigenes=1\nSpielername=Neu\nHintergrund=32768\n"));
  EXPECT_NE(saved.find("\nHs9="), std::string::npos);
  // The added keys end before the blank line that closes the section. Nothing was loaded, so the
  // last entry has no date and its line ends at the '#'. Sound in the other section keeps its
  // lower case.
  EXPECT_TRUE(saved.ends_with("#\n\n[Andere]\nSound=true\n"));
}

// A missing key is not the same as a default. The name loads empty, the colours as 0 and not
// 32768, and the switches as off, while the card back falls back to 54 and missing list entries
// become default ones dated today.
TEST_F(SettingsTest, PartialFileLoadsGapsAsEmptyAndIsNotCompleted) {
  const std::string partial = "[Morva]\nSound=true\nHs3=Anna#12#300#01.02.2025\n";
  write(partial);
  presetSwitches(true);
  WriteDefaultIni(g.settings(), g.dates, g.clock.today());
  test::LoadFiles(g);
  EXPECT_EQ(file(), partial);
  EXPECT_EQ(g.settings().playerName, "");
  EXPECT_EQ(g.settings().tableColour, 0u);
  EXPECT_EQ(g.settings().emptyColour, 0u);
  EXPECT_EQ(g.settings().cardBack, 54);
  EXPECT_FALSE(on(Switch::ShowCards));
  EXPECT_FALSE(on(Switch::Collector));
  EXPECT_TRUE(on(Switch::Sound));
  EXPECT_FALSE(on(Switch::RandomBack));
  EXPECT_EQ(g.settings().highscores[3].name, FixName("Anna"));
  EXPECT_EQ(g.settings().highscores[3].moves, 12);
  // The day comes first: 01.02.2025 is the first of February.
  EXPECT_EQ(g.settings().highscores[3].date, (Date{2025, 2, 1}));
  EXPECT_EQ(g.settings().highscores[2].name, FixName("Spieler 1"));
  EXPECT_EQ(g.settings().highscores[2].date, (Date{2026, 12, 18}));
}

TEST_F(SettingsTest, LeavesTheScratchEntryAlone) {
  WriteDefaultIni(g.settings(), g.dates, g.clock.today());
  // The file knows Hs0 to Hs9. Index 10 lies behind them, so a load that ran one entry too far
  // would overwrite these values.
  g.settings().highscores[10].moves = 42;
  g.settings().highscores[10].time = "77";
  test::LoadFiles(g);
  EXPECT_EQ(g.settings().highscores[10].moves, 42);
  EXPECT_EQ(g.settings().highscores[10].time, "77");
}

// One line of a file and what it must load as. Colours, card backs and switches share the one
// number type, with a switch as 1 or 0.
struct ValueCase {
  const char* key;
  const char* text;
  std::int64_t expected;
};

// Finds the setting that belongs to a key of the table. Keys not named here end at the last line
// as the random back switch, which is how its spellings in other cases get there; a key for a new
// setting needs a line of its own.
std::int64_t Observed(const test::Fixture& fx, const std::string& key) {
  const auto& g = fx;
  if (key == "Hintergrund") return g.settings().tableColour;
  if (key == "Leerfeld") return g.settings().emptyColour;
  // The table also spells this key in capitals, umlaut included, so a plain comparison would miss
  // it and fall through to the switch below.
  if (SameName(key, "Rückseite")) return g.settings().cardBack;
  if (key == "Sound") return fx.settings().switches.on(Switch::Sound);
  if (key == "Zeige Karten") return fx.settings().switches.on(Switch::ShowCards);
  if (key == "Sammler") return fx.settings().switches.on(Switch::Collector);
  return fx.settings().switches.on(Switch::RandomBack);
}

TEST_F(SettingsTest, ValuesConvert) {
  // A switch is on for "true" in any case, with blanks around it allowed, and off for anything
  // else. Numbers are read up to the first character that does not fit, and halves round away from
  // zero: "127.5" gives 128 and "-0.5" gives -1. Colours keep the low 24 bits, so 16777217 gives 1
  // and -1 gives 0xFFFFFF, but a value beyond 32 signed bits gives 0. A card back outside 54 to 65
  // becomes 54.
  const ValueCase cases[] = {
      {"Sound", "true", 1},
      {"Sound", "TRUE", 1},
      {"Zeige Karten", "True", 1},
      {"Sammler", "tRuE", 1},
      {"zufällige_Rückseite", "  true  ", 1},
      {"Sound", "false", 0},
      {"Sound", "yes", 0},
      {"Sound", "1", 0},
      {"Sound", "truely", 0},
      {"Sound", "", 0},
      {"Hintergrund", "12abc", 12},
      {"Hintergrund", "abc", 0},
      {"Hintergrund", "+5", 5},
      {"Hintergrund", "0x10", 0},
      {"Hintergrund", "16777217", 1},
      {"Hintergrund", "-1", 0xFFFFFF},
      {"Leerfeld", "-16777216", 0},
      {"Leerfeld", "2147483647", 0xFFFFFF},
      {"Leerfeld", "-2147483647", 1},
      {"Leerfeld", "2147483648", 0},
      {"Leerfeld", "4278190080", 0},
      {"Leerfeld", "99999999999999999999999", 0},
      {"Rückseite", "60", 60},
      {"Rückseite", "65", 65},
      {"Rückseite", "61xyz", 61},
      {"Rückseite", "53", 54},
      {"Rückseite", "66", 54},
      {"Rückseite", "70", 54},
      {"Rückseite", "-60", 54},
      {"Rückseite", "4294967350", 54},
      {"Hintergrund", "127.6", 128},
      {"Hintergrund", "127.4", 127},
      {"Hintergrund", "127.5", 128},
      {"Hintergrund", " 9.99abc", 10},
      {"Hintergrund", ".7", 1},
      {"Hintergrund", "12.", 12},
      {"Leerfeld", "-0.5", 0xFFFFFF},
      {"Leerfeld", "-2147483647.6", 0},
      {"Leerfeld", "2147483646.5", 0xFFFFFF},
      {"Leerfeld", "2147483647.5", 0},
      {"Rückseite", "59.5", 60},
      {"RÜCKSEITE", "61", 61},
      {"ZUFÄLLIGE_RÜCKSEITE", "true", 1},
      {"zufÄllige_rÜckseite", "true", 1},
  };
  for (const auto& c : cases) {
    test::Fixture fx;
    // A new fixture for each case, so no value loaded by an earlier one can pass for this one's
    // result.
    fx.settings().iniPath = g.settings().iniPath;
    // The section is in capitals in each case, so the loader must find it whatever its case.
    write(std::string("[MORVA]\n") + c.key + "=" + c.text + "\n");
    for (Switch s : {Switch::Sound, Switch::ShowCards, Switch::Collector, Switch::RandomBack}) {
      // Set to the opposite of the expected switch: an expected 0 starts as on, an expected 1 as
      // off.
      fx.settings().switches.set(s, c.expected == 0);
    }
    test::LoadFiles(fx);
    EXPECT_EQ(Observed(fx, c.key), c.expected) << c.key << "=" << c.text;
  }
}

TEST_F(SettingsTest, ReadIniGivesTheTrimmedValue) {
  // There is no file yet, which reads as no value and not as an error.
  EXPECT_EQ(ReadIni(g.settings(), "Morva", "Sound"), std::nullopt);
  write("[morva]\nSOUND =  an \nLeer=\n");
  EXPECT_EQ(ReadIni(g.settings(), "Morva", "Sound"), "an");
  // A key with nothing behind the '=' is reported like a missing key, so callers cannot tell the
  // two apart.
  EXPECT_EQ(ReadIni(g.settings(), "Morva", "Leer"), std::nullopt);
}

// A damaged file and what must survive of it. The check runs twice, after the first load and after
// a save and a second load, so it may demand only what holds both times.
struct CorpusCase {
  const char* file;
  std::function<void(const test::Fixture&)> check;
};

TEST_F(SettingsTest, DamagedFilesLoadKeepingWhatTheyCan) {
  const HighscoreEntry def = DefaultEntry(Date{2026, 12, 18});
  const auto isDefault = [&](const HighscoreEntry& e) {
    // Made here, or read from the default text the loader stands in for the missing one.
    return e.name == def.name && e.moves == 999 && e.time == "999" && e.date == def.date &&
           (e.storedDate.empty() || e.storedDate == FormatGermanDate(def.date));
  };
  const CorpusCase cases[] = {
      {"empty.ini",
       [&](const test::Fixture& fx) {
         EXPECT_EQ(fx.settings().playerName, "");
         EXPECT_EQ(fx.settings().cardBack, 54);
         EXPECT_FALSE(fx.settings().switches.on(Switch::Sound));
         for (int i = 0; i < 10; ++i) EXPECT_TRUE(isDefault(fx.settings().highscores[i])) << i;
       }},
      {"truncated.ini",
       [&](const test::Fixture& fx) {
         EXPECT_EQ(fx.settings().playerName, "Anna");
         EXPECT_EQ(fx.settings().tableColour, 255u);
         const auto& e = fx.settings().highscores[0];
         EXPECT_EQ(e.name, FixName("Bernd"));
         EXPECT_EQ(e.moves, 40);
         EXPECT_EQ(e.time, "120");
         EXPECT_EQ(e.date, (Date{2025, 4, 3}));
         EXPECT_TRUE(isDefault(fx.settings().highscores[1]));
       }},
      {"garbage.bin",
       [&](const test::Fixture& fx) {
         EXPECT_EQ(fx.settings().cardBack, 57);
         EXPECT_EQ(fx.settings().playerName, "");
         EXPECT_TRUE(isDefault(fx.settings().highscores[0]));
       }},
      {"cp1252.ini",
       [&](const test::Fixture& fx) {
         EXPECT_EQ(fx.settings().playerName, "Jörg Müller");
         EXPECT_EQ(fx.settings().tableColour, 8421504u);
         EXPECT_EQ(fx.settings().emptyColour, 255u);
         EXPECT_EQ(fx.settings().cardBack, 62);
         EXPECT_TRUE(fx.settings().switches.on(Switch::ShowCards));
         EXPECT_TRUE(fx.settings().switches.on(Switch::Collector));
         EXPECT_FALSE(fx.settings().switches.on(Switch::Sound));
         EXPECT_TRUE(fx.settings().switches.on(Switch::RandomBack));
         const auto& e = fx.settings().highscores[0];
         // The euro sign and Ÿ are bytes 0x80 and 0x9F in Windows-1252 but control codes in
         // Latin-1, so they show which of the two the loader decodes.
         EXPECT_EQ(e.name, FixName("Gräfin € Ÿ"));
         EXPECT_EQ(e.moves, 77);
         EXPECT_EQ(e.time, "654");
         EXPECT_EQ(e.date, (Date{1999, 12, 24}));
       }},
      {"crlf.ini",
       [&](const test::Fixture& fx) {
         // The name must end at its last letter, without the carriage return of the line end.
         EXPECT_EQ(fx.settings().playerName, "Zoë");
         EXPECT_TRUE(fx.settings().switches.on(Switch::Sound));
         EXPECT_EQ(fx.settings().highscores[0].name, FixName("Anna"));
         EXPECT_EQ(fx.settings().highscores[0].moves, 30);
         EXPECT_EQ(fx.settings().highscores[0].date, (Date{2024, 2, 1}));
       }},
      {"hash_names.ini",
       [&](const test::Fixture& fx) {
         const auto& h = fx.settings().highscores;
         // A name may contain the separator, so the moves, time and date must be told apart from
         // it by counting from the end of the line.
         EXPECT_EQ(h[0].name, FixName("Max#Moritz"));
         EXPECT_EQ(h[0].moves, 12);
         EXPECT_EQ(h[0].time, "345");
         EXPECT_EQ(h[0].date, (Date{2024, 6, 5}));
         EXPECT_EQ(h[1].name, FixName("#"));
         EXPECT_EQ(h[1].moves, 7);
         EXPECT_TRUE(isDefault(h[2]));
         EXPECT_TRUE(isDefault(h[3]));
         // A blank name is a valid one, padded to 20 spaces, and does not turn the entry into a
         // default.
         EXPECT_EQ(h[4].name, std::string(20, ' '));
         EXPECT_EQ(h[4].moves, 3);
         EXPECT_TRUE(isDefault(h[5]));
       }},
      {"dates.ini",
       [&](const test::Fixture& fx) {
         const auto& h = fx.settings().highscores;
         // A date that cannot be read does not cost the entry: the text stays as it is, and so do
         // the name and the moves. That holds for another notation, for a day that does not exist
         // such as 31.02. and for an empty field.
         EXPECT_EQ(h[0].storedDate, "2024-06-05");
         EXPECT_EQ(h[0].moves, 10);
         EXPECT_EQ(h[1].date, (Date{2024, 6, 5}));
         EXPECT_EQ(h[1].storedDate, "5.6.2024");
         EXPECT_EQ(h[2].storedDate, "31.02.2024");
         EXPECT_EQ(h[3].name, FixName("Dora"));
         EXPECT_EQ(h[3].storedDate, "");
         EXPECT_EQ(h[4].storedDate, "06/05/2024 12:00");
       }},
      {"huge.ini",
       [&](const test::Fixture& fx) {
         std::string umlauts;
         // Added one by one because Ä takes two bytes in UTF-8 and cannot be repeated as a single
         // char.
         for (int i = 0; i < 254; ++i) umlauts += "Ä";
         EXPECT_EQ(fx.settings().playerName, umlauts);
         EXPECT_EQ(fx.settings().tableColour, 0u);
         EXPECT_EQ(fx.settings().emptyColour, 0u);
         EXPECT_EQ(fx.settings().cardBack, 54);
         EXPECT_TRUE(isDefault(fx.settings().highscores[0]));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string bytes = Corpus(c.file);
    // Apart from empty.ini, a file that reads as empty stops the test here, as the checks would
    // otherwise judge an empty settings file.
    ASSERT_TRUE(c.file == std::string("empty.ini") || !bytes.empty());
    test::Fixture fx;
    fx.settings().iniPath = g.settings().iniPath;
    write(bytes);
    test::LoadFiles(fx);
    c.check(fx);
    // What was kept is written back and reads the same.
    ASSERT_EQ(test::SaveSettings(fx.settings(), fx.dates), std::nullopt);
    const std::string saved = file();
    // Whatever encoding or stray bytes came in, the saved file must be valid UTF-8.
    EXPECT_TRUE(IsValidUtf8(saved));
    // Loaded into a new fixture, so a value lost in the save cannot be hidden by one still in
    // memory.
    test::Fixture again;
    again.settings().iniPath = g.settings().iniPath;
    test::LoadFiles(again);
    c.check(again);
  }
}

// Files as players and other programs leave them: each loads whole, and a save adds no
// second copy of a key.
TEST_F(SettingsTest, MixedEncodingsCrOnlyAndUtf16LoadAndSaveWhole) {
  // Pairs each file with the line end its saved form must use. The encoding may change to UTF-8,
  // the line ends may not.
  const struct {
    const char* file;
    const char* eol;
  } cases[] = {{"stray_byte.ini", "\n"},
               {"cr_only.ini", "\r"},
               {"utf16le.ini", "\r\n"},
               {"utf16be.ini", "\r\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    write(Corpus(c.file));
    test::Fixture fx;
    fx.settings().iniPath = g.settings().iniPath;
    test::LoadFiles(fx);
    EXPECT_EQ(fx.settings().playerName, "Anna Ärger");
    EXPECT_EQ(fx.settings().cardBack, 60);
    EXPECT_EQ(fx.settings().tableColour, 255u);
    EXPECT_TRUE(fx.settings().switches.on(Switch::RandomBack));
    EXPECT_FALSE(fx.settings().switches.on(Switch::Sound));
    EXPECT_EQ(fx.settings().highscores[0].name, FixName("Jörg"));
    EXPECT_EQ(fx.settings().highscores[0].moves, 88);
    ASSERT_EQ(test::SaveSettings(fx.settings(), fx.dates), std::nullopt);
    const std::string saved = file();
    EXPECT_TRUE(IsValidUtf8(saved));
    for (const std::string key : {"Rückseite=", "zufällige_Rückseite=", "Spielername=", "Hs0="}) {
      // The line end in front ties the match to the start of a line. Without it "Rückseite=" would
      // also be found inside "zufällige_Rückseite=" and count as a second copy.
      const std::string line = c.eol + key;
      const auto first = saved.find(line);
      EXPECT_NE(first, std::string::npos) << key;
      EXPECT_EQ(saved.find(line, first + 1), std::string::npos) << key << " twice";
    }
    EXPECT_NE(saved.find(std::string(c.eol) + "Spielername=Anna Ärger" + c.eol), std::string::npos);
    // A header the saver failed to recognise would make it add a section of its own, so a second
    // [Morva] must not appear.
    EXPECT_EQ(saved.find("[Morva]", saved.find("[Morva]") + 1), std::string::npos);
    test::Fixture again;
    again.settings().iniPath = g.settings().iniPath;
    test::LoadFiles(again);
    EXPECT_EQ(again.settings().playerName, "Anna Ärger");
    EXPECT_EQ(again.settings().cardBack, 60);
  }
}

TEST_F(SettingsTest, AFileThatCannotBeReadStopsTheStart) {
  // Besides a file without read permission these are things that are no file at all. Reading
  // /dev/zero would never end, and opening a pipe would wait for a writer, so the kind must be
  // found out before any reading.
  const struct {
    const char* name;
    std::function<void(const std::string&)> make;
    const char* why;
  } cases[] = {
      {"no read permission",
       [](const std::string& p) {
         Spit(p, "[Morva]\nSpielername=Anna\n");
         chmod(p.c_str(), 0);
       },
       "Keine Berechtigung"},
      {"a folder", [](const std::string& p) { mkdir(p.c_str(), 0755); }, "Das ist ein Ordner"},
      {"a link to a device", [](const std::string& p) { symlink("/dev/zero", p.c_str()); },
       "Das ist keine gewöhnliche Datei"},
      {"a pipe", [](const std::string& p) { mkfifo(p.c_str(), 0644); },
       "Das ist keine gewöhnliche Datei"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears away what the case before left. A link is removed itself, not the device it points
    // to.
    fs::remove_all(g.settings().iniPath);
    c.make(g.settings().iniPath);
    // Records name, mode and size of everything in the folder, so that a replaced, added or
    // changed entry shows. lstat describes the link and does not follow it to the device.
    const auto listing = [&] {
      std::string out;
      for (const auto& e : fs::directory_iterator(dir_)) {
        struct stat st {};
        lstat(e.path().c_str(), &st);
        out += e.path().filename().string() + " " + std::to_string(st.st_mode) + " " +
               std::to_string(st.st_size) + "\n";
      }
      return out;
    };
    const std::string before = listing();
    // mkdtemp leaves the folder closed to others. The other user must be able to enter it, or each
    // case would fail at the folder and not at the file.
    chmod(dir_.c_str(), 0755);
    {
      // Ends with the block, so the listing below is made by the original user again.
      AsOtherUser nobody;
      try {
        WriteDefaultIni(g.settings(), g.dates, g.clock.today());
        ADD_FAILURE() << "no error";
      } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Die Einstellungsdatei „" + g.settings().iniPath +
                                             "“ kann nicht gelesen werden: " + c.why);
      }
    }
    EXPECT_EQ(listing(), before);
  }
}

TEST_F(SettingsTest, ALinkedFileIsSavedThroughTheLink) {
  const std::string target = dir_ + "/Sicherung/mein.ini";
  fs::create_directory(dir_ + "/Sicherung");
  Spit(target, "; meine Liste\n[Morva]\nSpielername=Alt\n");
  // The target lies in a subfolder, so a save that worked beside the link would miss it.
  ASSERT_EQ(symlink(target.c_str(), g.settings().iniPath.c_str()), 0);
  test::LoadFiles(g);
  EXPECT_EQ(g.settings().playerName, "Alt");
  g.settings().playerName = "Neu";
  ASSERT_EQ(test::SaveSettings(g.settings(), g.dates), std::nullopt);
  // Renaming a new file onto the path would have put a plain file in the link's place and left the
  // target with the old name.
  EXPECT_TRUE(fs::is_symlink(g.settings().iniPath));
  EXPECT_TRUE(test::Slurp(target).starts_with("; meine Liste\n[Morva]\nSpielername=Neu\n"));
}

TEST_F(SettingsTest, AReadOnlyFileIsNotReplaced) {
  write("[Morva]\nSpielername=Eingefroren\n");
  chmod(g.settings().iniPath.c_str(), 0444);
  g.settings().playerName = "Neu";
  // Mode 0444 does not stop root, and a rename would need no write permission on the file, so the
  // save has to look at the mode itself to give this answer.
  EXPECT_EQ(test::SaveSettings(g.settings(), g.dates),
            "Die Einstellungsdatei „" + g.settings().iniPath +
                "“ kann nicht gespeichert werden: Die Datei ist schreibgeschützt");
  EXPECT_EQ(file(), "[Morva]\nSpielername=Eingefroren\n");
  struct stat st {};
  ASSERT_EQ(stat(g.settings().iniPath.c_str(), &st), 0);
  // The mask drops the bits for the kind of file and leaves the permissions.
  EXPECT_EQ(st.st_mode & 07777, 0444u);
}

// Read or not, a stored date is the player's text: it goes back as it came.
TEST_F(SettingsTest, StoredDatesAreWrittenBackUnchanged) {
  write(Corpus("dates.ini"));
  test::LoadFiles(g);
  ASSERT_EQ(test::SaveSettings(g.settings(), g.dates), std::nullopt);
  const std::string saved = file();
  // Each text starts and ends with a line break, so it matches a whole line. Names are padded, but
  // the date behind the last '#' is as it came, even when empty.
  for (const char* line :
       {"\nHs0=Anna                #10#100#2024-06-05\n",
        "\nHs1=Bernd               #11#110#5.6.2024\n",
        "\nHs2=Clara               #12#120#31.02.2024\n", "\nHs3=Dora                #13#130#\n",
        "\nHs4=Emil                #14#140#06/05/2024 12:00\n"}) {
    EXPECT_NE(saved.find(line), std::string::npos) << line;
  }
}

TEST_F(SettingsTest, Windows1252CrlfFileIsSavedAsUtf8InPlace) {
  write(Corpus("cp1252.ini"));
  test::LoadFiles(g);
  ASSERT_EQ(test::SaveSettings(g.settings(), g.dates), std::nullopt);
  const std::string saved = file();
  EXPECT_TRUE(saved.starts_with("[Morva]\r\nSpielername=Jörg Müller\r\nHintergrund=8421504\r\n"));
  EXPECT_NE(saved.find("\r\nRückseite=62\r\nSammler=True\r\n"), std::string::npos);
  // 0xFC is ü in Windows-1252. In UTF-8 it is two other bytes, so a match here would be an old
  // line left undecoded.
  EXPECT_EQ(saved.find("R\xFC"), std::string::npos);
  // The second match must be the one inside "zufällige_Rückseite=", which starts 11 bytes in: ten
  // letters and signs, with ä taking two bytes. Any other place would mean the card back was
  // written twice.
  EXPECT_EQ(saved.find("Rückseite=", saved.find("Rückseite=") + 1),
            saved.find("zufällige_Rückseite=") + 11);
  EXPECT_EQ(saved.find("\n\n"), std::string::npos);
  EXPECT_EQ(saved.substr(saved.size() - 2), "\r\n");
}

TEST_F(SettingsTest, CrlfFileKeepsItsForeignLines) {
  write(Corpus("crlf.ini"));
  test::LoadFiles(g);
  ASSERT_EQ(test::SaveSettings(g.settings(), g.dates), std::nullopt);
  // The Sound key of [Andere] comes first in the file and is passed over. The foreign line stays
  // right behind the keys it followed, so added keys can come only after it.
  EXPECT_TRUE(file().starts_with(
      "; vom Spiel angelegt\r\n[Andere]\r\nSound=True\r\n\r\n[Morva]\r\nSpielername=Zoë\r\n"
      "Sound=True\r\nfremd ohne"));
}

TEST_F(SettingsTest, ReadOnlyFolderFailsAtFirstStartAndCreatesNothing) {
  // The mode is changed before the user is, because the other user does not own the folder and
  // could not do it.
  makeReadOnly();
  AsOtherUser nobody;
  try {
    WriteDefaultIni(g.settings(), g.dates, g.clock.today());
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "Die Einstellungsdatei „" + g.settings().iniPath +
                                         "“ kann nicht angelegt werden: Keine Berechtigung");
  }
  // Not even a temporary or half written file may remain from the attempt.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), {}), 0);
}

TEST_F(SettingsTest, FailedSaveKeepsTheFile) {
  WriteDefaultIni(g.settings(), g.dates, g.clock.today());
  const std::string before = file();
  // A change in memory, so that a save which went through would alter the bytes compared below.
  g.settings().playerName = "Neu";
  makeReadOnly();
  // The player's own file: only the folder stands in the way.
  ASSERT_EQ(chown(g.settings().iniPath.c_str(), 65534, 65534), 0);
  AsOtherUser nobody;
  EXPECT_EQ(test::SaveSettings(g.settings(), g.dates),
            "Die Einstellungsdatei „" + g.settings().iniPath +
                "“ kann nicht gespeichert werden: Keine Berechtigung");
  EXPECT_EQ(file(), before);
  // Still just the settings file: the failed save left no second file beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), {}), 1);
}

TEST_F(SettingsTest, UnreadableFileIsNotOverwritten) {
  write("[Morva]\nfremd=1\n");
  chmod(g.settings().iniPath.c_str(), 0);
  {
    AsOtherUser nobody;
    const auto error = test::SaveSettings(g.settings(), g.dates);
    ASSERT_TRUE(error);
    // The save reads the old file first to keep its foreign lines. When that fails it must give
    // up, since writing without them would lose them. The path in front makes this a search and
    // not a full comparison.
    EXPECT_NE(error->find("kann nicht gelesen werden: Keine Berechtigung"), std::string::npos);
  }
  EXPECT_EQ(file(), "[Morva]\nfremd=1\n");
}

}  // namespace
}  // namespace morva

namespace morva {
namespace {

TEST(HighscoreRange, AMoveCountBelowNoneIsADamagedEntry) {
  const test::GermanDates dates;
  const Date today{2026, 12, 18};
  // Just below zero and the smallest 32-bit number, so both ends of the refused range are tried.
  for (const char* value : {"Anna#-1#60#01.02.2024", "Anna#-2147483648#60#01.02.2024"}) {
    SCOPED_TRACE(value);
    const HighscoreEntry e = ParseHighscore(std::string(value), dates, today);
    // The whole entry is replaced, not just the count: the name Anna goes as well, and the moves
    // become 999.
    EXPECT_EQ(e.name, DefaultEntry(today).name);
    EXPECT_EQ(e.moves, 999);
  }
  // Zero is the lowest count that is accepted, which fixes the limit between 0 and -1.
  EXPECT_EQ(ParseHighscore(std::string("Anna#0#60#01.02.2024"), dates, today).moves, 0);
}

}  // namespace
}  // namespace morva
