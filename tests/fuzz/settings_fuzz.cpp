// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer over everything that reads Morva.ini: the profile file itself, then the settings load
// and a save and load round trip through a real file, which every fourth input reaches through
// a symbolic link.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "store/profile.h"
#include "store/settings.h"
#include "support/fakes.h"
#include "support/saves.h"

namespace {

using namespace morva;
using fuzz::Require;

const std::string& ProgramFolder() {
  return fuzz::ScratchFolder();
}

std::string ReadBack(const std::string& path) {
  int error = 0;
  const auto bytes = ReadFileBytes(path, error);
  Require(bytes.has_value(), "the saved file cannot be read back");
  return *bytes;
}

void CheckProfile(std::string_view bytes) {
  ProfileFile f = ProfileFile::parse(bytes);
  const std::string once = f.serialize();
  Require(ProfileFile::parse(once).serialize() == once, "serialize is not stable");
  Require(IsValidUtf8(once), "serialize wrote something that is not UTF-8");

  const auto name = f.get(kSection, "Spielername");
  if (const auto v = f.get(kSection, "Sound"))
    Require(Utf8Length(*v) <= kMaxValueChars, "long value");
  f.set(kSection, "Sound", "True");
  Require(f.get(kSection, "Sound") == "True", "set value does not read back");
  Require(f.get(kSection, "Spielername") == name, "set changed another key");
  const std::string after = f.serialize();
  Require(ProfileFile::parse(after).get(kSection, "Sound") == "True", "set value lost in file");
}

// What the file can hold exactly: the writer turns line breaks into spaces, the reader trims
// spaces and keeps 254 characters.
bool Storable(const std::string& value) {
  return value.find_first_of("\r\n") == std::string::npos && Utf8Length(value) <= kMaxValueChars &&
         (value.empty() || (value.front() != ' ' && value.back() != ' '));
}

// The same entry, written the same: a date made in this run is written in the current format
// and read back as the text it was written as.
bool SameEntry(const HighscoreEntry& a, const HighscoreEntry& b, const DateFormat& dates) {
  return a.name == b.name && a.moves == b.moves && a.time == b.time && a.date == b.date &&
         HighscoreText(a, dates) == HighscoreText(b, dates);
}

struct Loaded {
  test::FakeClock clock;
  test::GermanDates dates;
  Settings settings;

  Loaded() {
    settings.appDir = ProgramFolder();
    settings.iniPath = settings.appDir + "Morva.ini";
    LoadSettings(settings, dates, clock.today());
  }
};

void CheckSettingsRoundTrip(std::string_view bytes) {
  const std::string path = ProgramFolder() + "Morva.ini";
  const std::string target = ProgramFolder() + "Ziel.ini";
  ::unlink(path.c_str());
  ::unlink(target.c_str());
  const bool linked = !bytes.empty() && static_cast<unsigned char>(bytes[0]) % 4 == 0;
  if (linked) Require(::symlink("Ziel.ini", path.c_str()) == 0, "cannot make the link");
  Require(WriteFileAtomic(path, std::string(bytes)) == std::nullopt, "cannot write the input");

  const Loaded first;
  Require(test::SaveSettings(first.settings, first.dates) == std::nullopt, "save failed");
  const std::string saved = ReadBack(path);

  const Loaded second;
  const Settings& a = first.settings;
  const Settings& b = second.settings;
  // A saved entry can grow past what the file holds exactly (its name is padded to 20).
  bool allStorable = Storable(a.playerName);
  if (Storable(a.playerName)) Require(a.playerName == b.playerName, "player name lost");
  Require(a.tableColour == b.tableColour && a.emptyColour == b.emptyColour, "colour lost");
  Require(a.cardBack == b.cardBack, "back lost");
  for (const Switch s : {Switch::Sound, Switch::ShowCards, Switch::Collector, Switch::RandomBack}) {
    Require(a.switches.on(s) == b.switches.on(s), "switch lost");
  }
  for (int i = 0; i < 10; ++i) {
    if (!Storable(HighscoreText(a.highscores[i], first.dates))) {
      allStorable = false;
      continue;
    }
    Require(SameEntry(a.highscores[i], b.highscores[i], first.dates), "entry lost");
  }

  Require(test::SaveSettings(b, second.dates) == std::nullopt, "second save failed");
  Require(!allStorable || ReadBack(path) == saved, "a second save changed the file");
  struct stat st {};
  Require(::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode) == linked,
          "the save replaced the link or made one");
  Require(RemoveSaveLeftovers(path) == 0, "a save left its temporary file");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  morva::fuzz::gTarget = "settings_fuzz";
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckProfile(bytes);
  CheckSettingsRoundTrip(bytes);
  return 0;
}
