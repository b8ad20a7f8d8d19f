// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ten-place list of won games, ranked by moves.

#include <array>
#include <cstdint>
#include <string>

#include "store/date.h"

namespace morva {

inline constexpr int kNameLength = 20;  // characters, not bytes

struct HighscoreEntry {
  std::string name;  // always exactly 20 characters (UTF-8)
  std::int32_t moves = 999;
  std::string time = "999";
  morva::Date date;
  // The date as the file held it, read or not, written back unchanged; empty for an entry made
  // in this run, whose date is written in the current format.
  std::string storedDate;
};

// 0..9 the list, 10 the scratch entry.
using HighscoreList = std::array<HighscoreEntry, 11>;

// Pads with spaces or cuts to exactly 20 characters.
std::string FixName(const std::string& name);

// "Spieler 1" in the player's language: the name a first start gives the player and the list's
// empty places. A name once written stays as it is, in every language.
std::string DefaultPlayerName();

HighscoreEntry DefaultEntry(const Date& today);

// Enters a won game at the first place whose moves are not fewer; the rest move down.
void RecordHighscore(HighscoreList& list, const std::string& playerName, std::int32_t moves,
                     std::int64_t seconds, const Date& today);

}  // namespace morva
