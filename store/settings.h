// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Morva.ini: the eight settings and the ten high-score keys of section "Morva".

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cards/cards.h"
#include "store/date.h"
#include "store/files.h"
#include "store/highscores.h"
#include "store/switches.h"

namespace morva {

inline constexpr const char* kSection = "Morva";
inline constexpr std::uint32_t kDefaultColour = 32768;  // dark green, 0x00BBGGRR
// The file as the program writes it is a kilobyte or two, with a player's own lines some more;
// one larger than this is someone else's and is never read whole. Its first save keeps it aside
// (kKeptAsideSuffix), as the second file's does.
inline constexpr std::size_t kMaxSettingsBytes = 1u << 20;

// A value found in a file that the program does not take: the default stands in for it.
struct Refusal {
  std::string key;
  std::string text;
  bool operator==(const Refusal&) const = default;
};
using Refusals = std::vector<Refusal>;
// Beside a file with refused values, the name its copy is kept under before the first save.
inline constexpr const char* kRefusedSuffix = ".abgelehnt";

// The values Morva.ini holds, and where the file lives. Their defaults here are the keys'
// defaults: a first start writes a fresh value.
struct Settings {
  std::string appDir;   // ends in exactly one slash
  std::string iniPath;  // appDir + "Morva.ini"
  std::string playerName = DefaultPlayerName();
  std::uint32_t tableColour = kDefaultColour;
  std::uint32_t emptyColour = kDefaultColour;
  std::int32_t cardBack = kFirstBack;
  HighscoreList highscores{};
  Switches switches;
};

// What a key of the section holds, and so how its text reads and is written.
enum class SettingType {
  Name,    // the player's name, as it stands
  Colour,  // a colour, 0x00BBGGRR, as a decimal number
  Switch,  // one of the four switches
  Back,    // the number of a card back
  Score,   // one place of the high-score list, "name#moves#time#date"
};

struct SettingsKey {
  const char* name;
  SettingType type;
  std::uint32_t Settings::*colour = nullptr;  // of a Colour
  Switch which = Switch::Sound;               // of a Switch
  // Of a Switch: a first start writes it "true"/"false", where every save writes "True"/"False".
  bool lowerCase = false;
  int place = 0;  // of a Score
};

// Every key of section "Morva" once, in the file's order: the first start, loading and saving
// all read this table.
std::span<const SettingsKey> SettingsTable();

// The key's value as text, or nothing (missing or empty).
std::optional<std::string> ReadIni(const Settings& s, const std::string& section,
                                   const std::string& key);

// Creates the file with its defaults when it is missing or empty, and tells whether it did.
// Throws std::runtime_error with a German description when the file cannot be created or
// written. With Flush::Later the new file is not yet flushed to the disk (SyncFile).
bool WriteDefaultIni(const Settings& s, const DateFormat& dates, const Date& today,
                     Flush flush = Flush::Now);

// Never throws and never crashes on a damaged file; keeps what it can, and tells in `refused`
// the values present that it would not take.
void LoadSettings(Settings& s, const DateFormat& dates, const Date& today,
                  Refusals* refused = nullptr);

// The 18 keys as text, formatted where the date format lives (the user-interface thread).
using KeyValues = std::vector<std::pair<std::string, std::string>>;
KeyValues SettingsKeys(const Settings& s, const DateFormat& dates);
// The keys into the file at `iniPath` in one atomic write; other lines of the file stay, and a
// file that would come out the same is not written at all. Returns the error on failure,
// leaving the file as it was.
std::optional<std::string> SaveSettingsKeys(const std::string& iniPath, const KeyValues& keys,
                                            Flush flush = Flush::Now);
// What the player is told when the settings file at `iniPath` could not be saved, and why.
std::string SettingsNotSaved(const std::string& iniPath, const std::string& why);
// The same for the second file, and for either file by its name.
std::string SecondFileNotSaved(const std::string& path, const std::string& why);
std::string SaveFailedText(const std::string& path, const std::string& why);

// The leading decimal number of a text (spaces, optional sign, digits, anything after); nothing
// when there is none or it lies outside 32 bits.
std::optional<std::int32_t> LeadingNumber(std::string_view text);

// The high-score value of one entry, and back; exposed for the tests and the fuzz target.
std::string HighscoreText(const HighscoreEntry& e, const DateFormat& dates);
// A value that yields no entry becomes a default entry of today.
HighscoreEntry ParseHighscore(const std::optional<std::string>& value, const DateFormat& dates,
                              const Date& today);
// The entry of a value, or nothing when it yields none.
std::optional<HighscoreEntry> ReadHighscore(const std::string& value, const DateFormat& dates);

}  // namespace morva
