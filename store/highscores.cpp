#include "store/highscores.h"

#include <algorithm>

#include "board/game.h"
#include "store/profile.h"

namespace morva {

std::string FixName(const std::string& name) {
  const std::size_t length = Utf8Length(name);
  if (length >= static_cast<std::size_t>(kNameLength)) return Utf8Prefix(name, kNameLength);
  return name + std::string(kNameLength - length, ' ');
}

HighscoreEntry DefaultEntry(const Date& today) {
  HighscoreEntry e;
  e.Name = FixName("Spieler 1");
  e.Moves = 999;
  e.Time = "999";
  e.Date = today;
  return e;
}

void RecordHighscore(Game& g) {
  // The monotonic clock: a game over midnight or across a clock change still counts right.
  const std::int64_t elapsed =
      std::max<std::int64_t>(0, g.seams.clock->elapsedSeconds() - g.startSeconds);
  HighscoreEntry& won = g.Highscores[10];
  won.Time = std::to_string(elapsed);
  won.Moves = g.MoveCount;
  for (int i = 0; i < 10; ++i) {
    if (g.Highscores[i].Moves < g.MoveCount) continue;
    for (int k = 9; k > i; --k) g.Highscores[k] = g.Highscores[k - 1];
    HighscoreEntry& place = g.Highscores[i];
    place.Moves = won.Moves;
    place.Time = won.Time;
    place.Date = g.seams.clock->today();
    place.unreadDate.clear();
    place.Name = FixName(g.PlayerName);
    return;
  }
}

}  // namespace morva
