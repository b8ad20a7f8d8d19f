// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/highscores.h"

#include <algorithm>

#include "cards/wording.h"
#include "store/profile.h"

namespace morva {

std::string FixName(const std::string& name) {
  const std::size_t length = Utf8Length(name);
  // Returning here for 20 or more characters also keeps the unsigned subtraction below from
  // wrapping.
  if (length >= static_cast<std::size_t>(kNameLength)) return Utf8Prefix(name, kNameLength);
  return name + std::string(kNameLength - length, ' ');
}

std::string DefaultPlayerName() {
  return Wording("Settings", "Spieler 1");
}

HighscoreEntry DefaultEntry(const Date& today) {
  HighscoreEntry e;
  e.name = FixName(DefaultPlayerName());
  e.moves = 999;
  e.time = "999";
  e.date = today;
  return e;
}

void RecordHighscore(HighscoreList& list, const std::string& playerName, std::int32_t moves,
                     std::int64_t seconds, const Date& today) {
  // The scratch entry is filled even when the game earns no place; its name and date stay as they
  // were.
  HighscoreEntry& won = list[10];
  won.time = std::to_string(seconds);
  won.moves = moves;
  for (int i = 0; i < 10; ++i) {
    // A tie goes above the older entry: 95 moves into 80, 95, 99 lands at index 1.
    if (list[i].moves < moves) continue;
    // Runs upwards from the bottom so no entry is overwritten before it is copied; the old tenth
    // drops out.
    for (int k = 9; k > i; --k) list[k] = list[k - 1];
    HighscoreEntry& place = list[i];
    place.moves = won.moves;
    place.time = won.time;
    place.date = today;
    // The slot still holds the displaced entry's date text, which would otherwise be written back
    // instead of today.
    place.storedDate.clear();
    place.name = FixName(playerName);
    return;
  }
}

}  // namespace morva
