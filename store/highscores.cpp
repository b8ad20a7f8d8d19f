// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/highscores.h"

#include <algorithm>

#include "cards/wording.h"
#include "store/profile.h"

namespace morva {

std::string FixName(const std::string& name) {
  const std::size_t length = Utf8Length(name);
  if (length >= static_cast<std::size_t>(kNameLength)) return Utf8Prefix(name, kNameLength);
  return name + std::string(kNameLength - length, ' ');
}

std::string DefaultPlayerName() {
  return Wording("Settings", "Spieler 1");
}

HighscoreEntry DefaultEntry(const Date& today) {
  HighscoreEntry e;
  e.Name = FixName(DefaultPlayerName());
  e.Moves = 999;
  e.Time = "999";
  e.Date = today;
  return e;
}

void RecordHighscore(HighscoreList& list, const std::string& playerName, std::int32_t moves,
                     std::int64_t seconds, const Date& today) {
  HighscoreEntry& won = list[10];
  won.Time = std::to_string(seconds);
  won.Moves = moves;
  for (int i = 0; i < 10; ++i) {
    if (list[i].Moves < moves) continue;
    for (int k = 9; k > i; --k) list[k] = list[k - 1];
    HighscoreEntry& place = list[i];
    place.Moves = won.Moves;
    place.Time = won.Time;
    place.Date = today;
    place.storedDate.clear();
    place.Name = FixName(playerName);
    return;
  }
}

}  // namespace morva
