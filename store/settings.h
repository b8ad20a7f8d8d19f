#pragma once
// Morva.ini: the eight settings and the ten high-score keys of section "Morva".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "store/date.h"
#include "store/highscores.h"

namespace morva {

struct Game;

inline constexpr const char* kSection = "Morva";

// The key's value as text, or nothing (missing or empty).
std::optional<std::string> ReadIni(const Game& g, const std::string& section,
                                   const std::string& key);

// Creates the file with its defaults when it is missing or empty. Throws std::runtime_error
// with a German description when the file cannot be created or written.
void WriteDefaultIni(const Game& g);

// Never throws and never crashes on a damaged file; keeps what it can.
void LoadSettings(Game& g);

// All 18 keys in one atomic write; other lines of the file stay. Returns the error on failure,
// leaving the file as it was.
std::optional<std::string> SaveSettings(const Game& g);

// The leading decimal number of a text (spaces, optional sign, digits, anything after); nothing
// when there is none or it lies outside 32 bits.
std::optional<std::int32_t> LeadingNumber(std::string_view text);

// The high-score value of one entry, and back; exposed for the tests and the fuzz target.
std::string HighscoreText(const HighscoreEntry& e, const DateFormat& dates);
// A value that yields no entry becomes a default entry of today.
HighscoreEntry ParseHighscore(const std::optional<std::string>& value, const DateFormat& dates,
                              const Date& today);

}  // namespace morva
