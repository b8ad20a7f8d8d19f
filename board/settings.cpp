#include <algorithm>

#include "board/play.h"
#include "store/second_file.h"

namespace morva {

void WriteDefaultIni(const Game& g) {
  WriteDefaultIni(g, *g.seams.dates, g.seams.clock->today());
}

void LoadSettings(Game& g) {
  LoadSettings(g, g.seams.options, *g.seams.dates, g.seams.clock->today());
  g.stats = LoadStatistics(SecondFilePath(g.IniPath));
}

void SaveStatistics(const Game& g) {
  if (g.IniPath.empty()) return;
  // Told as a failed save of the settings is: the player's figures must not vanish unseen.
  const std::string path = SecondFilePath(g.IniPath);
  const auto error = SaveStatistics(path, g.stats);
  if (error && g.seams.table) {
    g.seams.table->saveFailed("Die Statistik in „" + path +
                              "“ kann nicht gespeichert werden: " + *error);
  }
}

std::optional<std::string> SaveSettings(const Game& g) {
  return SaveSettings(g, g.seams.options, *g.seams.dates);
}

void SaveNow(Game& g) {
  if (g.IniPath.empty()) return;
  const auto error = SaveSettings(g);
  if (error && g.seams.table) g.seams.table->saveFailed(*error);
}

void RecordHighscore(Game& g) {
  // The monotonic clock: a game over midnight or across a clock change still counts right.
  const std::int64_t elapsed =
      std::max<std::int64_t>(0, g.seams.clock->elapsedSeconds() - g.startSeconds);
  RecordHighscore(g.Highscores, g.PlayerName, g.pos.moves, elapsed, g.seams.clock->today());
  SaveNow(g);
}

}  // namespace morva
