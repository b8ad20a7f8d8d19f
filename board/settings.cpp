#include <algorithm>

#include "board/play.h"
#include "store/second_file.h"

namespace morva {

void WriteDefaultIni(const Game& g) {
  WriteDefaultIni(g, *g.seams.dates, g.seams.clock->today());
}

void LoadSettings(Game& g) {
  LoadSettings(g, *g.seams.dates, g.seams.clock->today());
  g.session.stats = LoadStatistics(SecondFilePath(g.IniPath));
}

void SaveStatistics(const Game& g) {
  if (g.IniPath.empty()) return;
  // Told as a failed save of the settings is: the player's figures must not vanish unseen.
  const std::string path = SecondFilePath(g.IniPath);
  const auto error = SaveStatistics(path, g.session.stats);
  if (error && g.seams.table) {
    g.seams.table->saveFailed("Die Statistik in „" + path +
                              "“ kann nicht gespeichert werden: " + *error);
  }
}

std::optional<std::string> SaveSettings(const Game& g) {
  return SaveSettings(g, *g.seams.dates);
}

void SaveNow(Game& g) {
  if (g.IniPath.empty()) return;
  const auto error = SaveSettings(g);
  if (error && g.seams.table) g.seams.table->saveFailed(*error);
}

void RecordHighscore(Game& g) {
  RecordHighscore(g.Highscores, g.PlayerName, g.session.pos.moves, g.session.seconds(),
                  g.seams.clock->today());
  SaveNow(g);
}

}  // namespace morva
