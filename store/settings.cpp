// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/settings.h"

#include <cerrno>
#include <stdexcept>

#include "store/profile.h"

namespace morva {

namespace {

constexpr const char* kName = "Spielername";
constexpr const char* kBackground = "Hintergrund";
constexpr const char* kEmpty = "Leerfeld";
constexpr const char* kShowCards = "Zeige Karten";
constexpr const char* kBack = "Rückseite";
constexpr const char* kCollector = "Sammler";
constexpr const char* kSound = "Sound";
constexpr const char* kRandomBack = "zufällige_Rückseite";

std::string ScoreKey(int i) {
  return "Hs" + std::to_string(i);
}

std::string Quoted(const std::string& path) {
  return "„" + path + "“";
}

ProfileFile ReadProfile(const std::string& path) {
  int error = 0;
  const auto bytes = ReadFileBytes(path, error);
  return ProfileFile::parse(bytes ? *bytes : std::string());
}

std::int32_t Number(const std::optional<std::string>& text) {
  return text ? LeadingNumber(*text).value_or(0) : 0;
}

// Colours are 0x00BBGGRR; whatever lies above is dropped.
std::uint32_t Colour(const std::optional<std::string>& text) {
  return static_cast<std::uint32_t>(Number(text)) & 0xFFFFFFu;
}

bool IsTrue(const std::optional<std::string>& text) {
  static constexpr std::string_view kTrue = "true";
  if (!text || text->size() != kTrue.size()) return false;
  for (std::size_t i = 0; i < kTrue.size(); ++i) {
    const char c = (*text)[i];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != kTrue[i]) return false;
  }
  return true;
}

const char* SwitchText(const Switches& switches, Switch s) {
  return switches.on(s) ? "True" : "False";
}

}  // namespace

std::optional<std::int32_t> LeadingNumber(std::string_view text) {
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string_view::npos) return std::nullopt;
  const bool negative = text[i] == '-';
  if (text[i] == '-' || text[i] == '+') ++i;
  const auto digit = [&](std::size_t at) {
    return at < text.size() && text[at] >= '0' && text[at] <= '9';
  };
  std::int64_t value = 0;
  bool any = false;
  for (; digit(i); ++i, any = true) {
    value = value * 10 + (text[i] - '0');
    if (value > std::int64_t{1} << 31) return std::nullopt;
  }
  // A fraction rounds to the nearest whole number, a half away from zero.
  if (i < text.size() && text[i] == '.' && digit(i + 1)) {
    any = true;
    if (text[i + 1] >= '5') ++value;
  }
  if (!any) return std::nullopt;
  if (negative) value = -value;
  if (value > INT32_MAX || value < INT32_MIN) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

std::optional<std::string> ReadIni(const Settings& s, const std::string& section,
                                   const std::string& key) {
  return ReadProfile(s.IniPath).get(section, key);
}

bool WriteDefaultIni(const Settings& g, const DateFormat& dates, const Date& today, Flush flush) {
  // An existing file that cannot be read would lose the player's values at the next save.
  int readError = 0;
  const auto bytes = ReadFileBytes(g.IniPath, readError);
  if (!bytes && readError != ENOENT) {
    throw std::runtime_error("Die Einstellungsdatei " + Quoted(g.IniPath) +
                             " kann nicht gelesen werden: " + GermanErrorText(readError));
  }
  if (bytes && !bytes->empty()) return false;
  ProfileFile f = ProfileFile::parse("");
  f.set(kSection, kName, "Spieler 1");
  f.set(kSection, kBackground, "32768");
  f.set(kSection, kEmpty, "32768");
  f.set(kSection, kShowCards, "False");
  f.set(kSection, kBack, "54");
  f.set(kSection, kCollector, "false");
  f.set(kSection, kSound, "true");
  f.set(kSection, kRandomBack, "false");
  const std::string score = "Spieler 1#999#999#" + dates.format(today);
  for (int i = 0; i < 10; ++i) f.set(kSection, ScoreKey(i), score);
  if (const auto error = WriteFileAtomic(g.IniPath, f.serialize(), flush)) {
    throw std::runtime_error("Die Einstellungsdatei " + Quoted(g.IniPath) +
                             " kann nicht angelegt werden: " + *error);
  }
  return true;
}

void LoadSettings(Settings& g, const DateFormat& dates, const Date& today) {
  const ProfileFile f = ReadProfile(g.IniPath);
  const auto get = [&](const std::string& key) { return f.get(kSection, key); };
  g.PlayerName = get(kName).value_or("");
  g.BackgroundColor = Colour(get(kBackground));
  g.EmptyColor = Colour(get(kEmpty));
  g.switches.showCards = IsTrue(get(kShowCards));
  const std::int32_t back = Number(get(kBack));
  g.BackDesign = back >= kFirstBack && back <= kLastBack ? back : kFirstBack;
  g.switches.collector = IsTrue(get(kCollector));
  g.switches.sound = IsTrue(get(kSound));
  g.switches.randomBack = IsTrue(get(kRandomBack));
  for (int i = 0; i < 10; ++i) {
    g.Highscores[i] = ParseHighscore(get(ScoreKey(i)), dates, today);
  }
}

KeyValues SettingsKeys(const Settings& g, const DateFormat& dates) {
  KeyValues keys = {
      {kName, g.PlayerName},
      {kBackground, std::to_string(g.BackgroundColor)},
      {kEmpty, std::to_string(g.EmptyColor)},
      {kShowCards, SwitchText(g.switches, Switch::ShowCards)},
      {kBack, std::to_string(g.BackDesign)},
      {kCollector, SwitchText(g.switches, Switch::Collector)},
      {kSound, SwitchText(g.switches, Switch::Sound)},
      {kRandomBack, SwitchText(g.switches, Switch::RandomBack)},
  };
  for (int i = 0; i < 10; ++i)
    keys.emplace_back(ScoreKey(i), HighscoreText(g.Highscores[i], dates));
  return keys;
}

std::optional<std::string> SaveSettingsKeys(const std::string& iniPath, const KeyValues& keys) {
  const std::string failed = "Die Einstellungsdatei " + Quoted(iniPath);
  int error = 0;
  const auto bytes = ReadFileBytes(iniPath, error);
  // A file we cannot read would lose its foreign lines if we wrote over it.
  if (!bytes && error != ENOENT) {
    return failed + " kann nicht gelesen werden: " + GermanErrorText(error);
  }
  ProfileFile f = ProfileFile::parse(bytes ? *bytes : std::string());
  for (const auto& [key, value] : keys) f.set(kSection, key, value);
  if (const auto why = WriteFileAtomic(iniPath, f.serialize())) {
    return failed + " kann nicht gespeichert werden: " + *why;
  }
  return std::nullopt;
}

std::optional<std::string> SaveSettings(const Settings& g, const DateFormat& dates) {
  return SaveSettingsKeys(g.IniPath, SettingsKeys(g, dates));
}

std::string HighscoreText(const HighscoreEntry& e, const DateFormat& dates) {
  const bool asStored = !e.storedDate.empty() || !IsValidDate(e.Date);
  return FixName(e.Name) + "#" + std::to_string(e.Moves) + "#" + e.Time + "#" +
         (asStored ? e.storedDate : dates.format(e.Date));
}

HighscoreEntry ParseHighscore(const std::optional<std::string>& value, const DateFormat& dates,
                              const Date& today) {
  if (!value) return DefaultEntry(today);
  // From the right: moves, time and date never hold a "#", a name may.
  const std::string& v = *value;
  const auto third = v.rfind('#');
  if (third == std::string::npos || third == 0) return DefaultEntry(today);
  const auto second = v.rfind('#', third - 1);
  if (second == std::string::npos || second == 0) return DefaultEntry(today);
  const auto first = v.rfind('#', second - 1);
  if (first == std::string::npos) return DefaultEntry(today);
  const auto moves = LeadingNumber(std::string_view(v).substr(first + 1, second - first - 1));
  // A game takes no fewer than no moves: an entry below that is damaged.
  if (!moves || *moves < 0) return DefaultEntry(today);

  HighscoreEntry e;
  e.Name = FixName(v.substr(0, first));
  e.Moves = *moves;
  e.Time = v.substr(second + 1, third - second - 1);
  e.storedDate = v.substr(third + 1);
  e.Date = dates.parse(e.storedDate).value_or(Date{});
  return e;
}

}  // namespace morva
