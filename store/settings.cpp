// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/settings.h"

#include <cctype>
#include <cerrno>
#include <stdexcept>

#include "cards/wording.h"
#include "store/profile.h"
#include "store/second_file.h"

namespace morva {

namespace {

using T = SettingType;

constexpr SettingsKey kKeys[] = {
    {.name = "Spielername", .type = T::Name},
    {.name = "Hintergrund", .type = T::Colour, .colour = &Settings::tableColour},
    {.name = "Leerfeld", .type = T::Colour, .colour = &Settings::emptyColour},
    {.name = "Zeige Karten", .type = T::Switch, .which = Switch::ShowCards},
    {.name = "Rückseite", .type = T::Back},
    {.name = "Sammler", .type = T::Switch, .which = Switch::Collector, .lowerCase = true},
    {.name = "Sound", .type = T::Switch, .which = Switch::Sound, .lowerCase = true},
    {.name = "zufällige_Rückseite",
     .type = T::Switch,
     .which = Switch::RandomBack,
     .lowerCase = true},
    {.name = "Hs0", .type = T::Score, .place = 0},
    {.name = "Hs1", .type = T::Score, .place = 1},
    {.name = "Hs2", .type = T::Score, .place = 2},
    {.name = "Hs3", .type = T::Score, .place = 3},
    {.name = "Hs4", .type = T::Score, .place = 4},
    {.name = "Hs5", .type = T::Score, .place = 5},
    {.name = "Hs6", .type = T::Score, .place = 6},
    {.name = "Hs7", .type = T::Score, .place = 7},
    {.name = "Hs8", .type = T::Score, .place = 8},
    {.name = "Hs9", .type = T::Score, .place = 9},
};

// Missing, unreadable and out-of-range text all become 0, so a caller cannot tell them from a
// written "0".
std::int32_t Number(const std::optional<std::string>& text) {
  return text ? LeadingNumber(*text).value_or(0) : 0;
}

// Colours are 0x00BBGGRR; whatever lies above is dropped.
std::uint32_t ColourOf(const std::optional<std::string>& text) {
  // The cast wraps a negative number before the mask: "-1" becomes 0xFFFFFFFF and then 0xFFFFFF,
  // white. "4294967295" does not fit 32 signed bits, so it reads as 0, black.
  return static_cast<std::uint32_t>(Number(text)) & 0xFFFFFFu;
}

// A key that is missing or does not read is not its default text: the name is empty, a colour
// black, a switch off, the back the first, a score the default entry of today. False when a
// value is there and does not read.
bool ReadKey(Settings& g, const SettingsKey& k, const std::optional<std::string>& text,
             const DateFormat& dates, const Date& today) {
  switch (k.type) {
    case T::Name:
      g.playerName = text.value_or("");
      return true;
    case T::Colour:
      g.*k.colour = ColourOf(text);
      return !text || LeadingNumber(*text);
    case T::Switch:
      g.switches.set(k.which, TrueOrFalse(text).value_or(false));
      return !text || TrueOrFalse(text);
    case T::Back: {
      const std::int32_t back = Number(text);
      const bool known = back >= kFirstBack && back <= kLastBack;
      g.cardBack = known ? back : kFirstBack;
      return !text || known;
    }
    case T::Score:
      g.highscores[k.place] = ParseHighscore(text, dates, today);
      return !text || ReadHighscore(*text, dates);
  }
  return true;
}

std::string KeyText(const Settings& g, const SettingsKey& k, const DateFormat& dates) {
  switch (k.type) {
    case T::Name:
      return g.playerName;
    case T::Colour:
      return std::to_string(g.*k.colour);
    case T::Switch:
      return SwitchText(g.switches.on(k.which));
    case T::Back:
      return std::to_string(g.cardBack);
    case T::Score:
      break;
  }
  return HighscoreText(g.highscores[k.place], dates);
}

// A key of a fresh value as a first start writes it: a switch of lowerCase in lower case, and
// the list's empty places as the default entry of today with its name not padded.
std::string FirstStartText(const Settings& fresh, const SettingsKey& k, const DateFormat& dates,
                           const Date& today) {
  switch (k.type) {
    case T::Switch: {
      std::string text = SwitchText(fresh.switches.on(k.which));
      if (k.lowerCase)
        text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
      return text;
    }
    case T::Score: {
      const HighscoreEntry e = DefaultEntry(today);
      return DefaultPlayerName() + "#" + std::to_string(e.moves) + "#" + e.time + "#" +
             dates.format(e.date);
    }
    case T::Name:
    case T::Colour:
    case T::Back:
      break;
  }
  return KeyText(fresh, k, dates);
}

// The section as a first start writes it.
ProfileFile DefaultFile(const DateFormat& dates, const Date& today) {
  const Settings fresh;
  ProfileFile f = ProfileFile::parse("");
  for (const SettingsKey& k : kKeys)
    f.set(kSection, k.name, FirstStartText(fresh, k, dates, today));
  return f;
}

}  // namespace

// The span views a constant table of static lifetime, so a caller may keep it.
std::span<const SettingsKey> SettingsTable() {
  return kKeys;
}

// Examples: "12abc" gives 12, "2.49" gives 2, "12.5" gives 13, "-2.5" gives -3, "12,5" gives 12.
std::optional<std::int32_t> LeadingNumber(std::string_view text) {
  // Only spaces are skipped, so a leading tab yields nothing. Empty or blank text must leave here,
  // before text[i] is read.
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
    // Stopping here keeps the next step, at most 2^31 * 10 + 9, far inside 64 bits. 2^31 itself
    // may pass because "-2147483648" is valid; the check after the sign turns away the positive
    // one.
    if (value > std::int64_t{1} << 31) return std::nullopt;
  }
  // A fraction rounds to the nearest whole number, a half away from zero.
  if (i < text.size() && text[i] == '.' && digit(i + 1)) {
    // Lets a fraction without whole digits count: ".5" reads as 1, while "." or "-" alone yields
    // nothing.
    any = true;
    if (text[i + 1] >= '5') ++value;
  }
  if (!any) return std::nullopt;
  // The sign comes after the rounding, which is what carries a negative half away from zero.
  if (negative) value = -value;
  if (value > INT32_MAX || value < INT32_MIN) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

std::optional<std::string> ReadIni(const Settings& s, const std::string& section,
                                   const std::string& key) {
  return ReadProfileFile(s.iniPath, kMaxSettingsBytes).get(section, key);
}

bool WriteDefaultIni(const Settings& g, const DateFormat& dates, const Date& today, Flush flush) {
  // An existing file that cannot be read would lose the player's values at the next save.
  int readError = 0;
  const auto bytes = ReadFileBytes(g.iniPath, kMaxSettingsBytes, readError);
  // One too large to be read is there, and kept: its first save puts it aside.
  if (!bytes && readError == EFBIG) return false;
  if (!bytes && readError != ENOENT) {
    throw std::runtime_error(
        Filled(Wording("Settings", "Die Einstellungsdatei „%1“ kann nicht gelesen werden: %2"),
               {g.iniPath, GermanErrorText(readError)}));
  }
  if (bytes && !bytes->empty()) return false;
  if (const auto error = WriteFileAtomic(g.iniPath, DefaultFile(dates, today).serialize(), flush)) {
    throw std::runtime_error(
        Filled(Wording("Settings", "Die Einstellungsdatei „%1“ kann nicht angelegt werden: %2"),
               {g.iniPath, *error}));
  }
  return true;
}

void LoadSettings(Settings& g, const DateFormat& dates, const Date& today, Refusals* refused) {
  int error = 0;
  const auto bytes = ReadFileBytes(g.iniPath, kMaxSettingsBytes, error);
  // A file too large to be read stands for a first start's, not for a file of missing keys.
  const ProfileFile f =
      !bytes && error == EFBIG ? DefaultFile(dates, today) : ProfileFile::parse(bytes.value_or(""));
  for (const SettingsKey& k : kKeys) {
    const auto text = f.get(kSection, k.name);
    if (!ReadKey(g, k, text, dates, today) && refused) refused->push_back({k.name, *text});
  }
}

// The result owns its strings, so SaveSettingsKeys() needs neither the Settings nor the
// DateFormat.
KeyValues SettingsKeys(const Settings& g, const DateFormat& dates) {
  KeyValues keys;
  for (const SettingsKey& k : kKeys) keys.emplace_back(k.name, KeyText(g, k, dates));
  return keys;
}

std::optional<std::string> SaveSettingsKeys(const std::string& iniPath, const KeyValues& keys,
                                            Flush flush) {
  int error = 0;
  auto bytes = ReadFileBytes(iniPath, kMaxSettingsBytes, error);
  if (!bytes && error == EFBIG) {
    if (auto why = KeepAside(iniPath, kKeptAsideSuffix)) return SettingsNotSaved(iniPath, *why);
    bytes = std::string();
  }
  // A file we cannot read would lose its foreign lines if we wrote over it.
  if (!bytes && error != ENOENT) {
    return Filled(Wording("Settings", "Die Einstellungsdatei „%1“ kann nicht gelesen werden: %2"),
                  {iniPath, GermanErrorText(error)});
  }
  ProfileFile f = ProfileFile::parse(bytes ? *bytes : std::string());
  for (const auto& [key, value] : keys) f.set(kSection, key, value);
  const std::string content = f.serialize();
  if (bytes && content == *bytes) return std::nullopt;
  if (const auto why = WriteFileAtomic(iniPath, content, flush)) {
    return SettingsNotSaved(iniPath, *why);
  }
  return std::nullopt;
}

std::string SettingsNotSaved(const std::string& iniPath, const std::string& why) {
  return Filled(Wording("Settings", "Die Einstellungsdatei „%1“ kann nicht gespeichert werden: %2"),
                {iniPath, why});
}

std::string SecondFileNotSaved(const std::string& path, const std::string& why) {
  return Filled(Wording("Settings", "Der Spielstand in „%1“ kann nicht gespeichert werden: %2"),
                {path, why});
}

std::string SaveFailedText(const std::string& path, const std::string& why) {
  return path.ends_with(std::string("/") + kSecondFileName) || path == kSecondFileName
             ? SecondFileNotSaved(path, why)
             : SettingsNotSaved(path, why);
}

std::string HighscoreText(const HighscoreEntry& e, const DateFormat& dates) {
  const bool asStored = !e.storedDate.empty() || !IsValidDate(e.date);
  return FixName(e.name) + "#" + std::to_string(e.moves) + "#" + e.time + "#" +
         (asStored ? e.storedDate : dates.format(e.date));
}

HighscoreEntry ParseHighscore(const std::optional<std::string>& value, const DateFormat& dates,
                              const Date& today) {
  if (!value) return DefaultEntry(today);
  return ReadHighscore(*value, dates).value_or(DefaultEntry(today));
}

std::optional<HighscoreEntry> ReadHighscore(const std::string& v, const DateFormat& dates) {
  // From the right: moves, time and date never hold a "#", a name may.
  const auto third = v.rfind('#');
  if (third == std::string::npos || third == 0) return std::nullopt;
  const auto second = v.rfind('#', third - 1);
  if (second == std::string::npos || second == 0) return std::nullopt;
  const auto first = v.rfind('#', second - 1);
  if (first == std::string::npos) return std::nullopt;
  const auto moves = LeadingNumber(std::string_view(v).substr(first + 1, second - first - 1));
  // A game takes no fewer than no moves: an entry below that is damaged.
  if (!moves || *moves < 0) return std::nullopt;

  HighscoreEntry e;
  e.name = FixName(v.substr(0, first));
  e.moves = *moves;
  e.time = v.substr(second + 1, third - second - 1);
  e.storedDate = v.substr(third + 1);
  e.date = dates.parse(e.storedDate).value_or(Date{});
  return e;
}

}  // namespace morva
