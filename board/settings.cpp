// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include "board/play.h"
#include "board/resume.h"
#include "cards/wording.h"
#include "game/rules.h"
#include "store/second_file.h"

namespace morva {

namespace {

// A write handed to the writer, or made at once without one; a failure is told either way.
void Save(Game& g, const std::string& path, StoreWriter::Job job) {
  if (g.seams.writer) {
    g.seams.writer->submit(path, std::move(job));
    return;
  }
  if (const auto error = job(); error && g.seams.table) g.seams.table->saveFailed(*error);
}

}  // namespace

void WriteDefaultIni(const Game& g) {
  WriteDefaultIni(g, *g.seams.dates, g.seams.clock->today());
}

void LoadSettings(Game& g) {
  LoadSettings(g, *g.seams.dates, g.seams.clock->today());
  const std::string second = SecondFilePath(g.IniPath);
  g.session.restoreStatistics(LoadStatistics(second));
  g.tableOptions = LoadTableOptions(second);
}

StoreWriter::Job ProgressJob(const Game& g) {
  const std::string path = SecondFilePath(g.IniPath);
  // Before the first deal the file's game stays for "Fortsetzen"; once won, it goes.
  enum class GameChange { Keep, Write, Clear };
  const Position& p = g.session.position();
  const GameChange change =
      !IsWhole(p) ? GameChange::Keep : (IsWon(p) ? GameChange::Clear : GameChange::Write);
  // The moves are put into words on the writer's thread.
  GameSnapshot snapshot;
  if (change == GameChange::Write) snapshot = SnapshotOf(g);
  // One write for the game, the statistics and the options: a won game is cleared and counted
  // together, or neither.
  return [path, change, snapshot = std::move(snapshot), stats = g.session.statistics(),
          options = g.tableOptions]() -> std::optional<std::string> {
    const auto error = UpdateSecondFile(path, [&](ProfileFile& f) {
      if (change == GameChange::Write) PutSavedGame(f, SavedGameOf(snapshot));
      if (change == GameChange::Clear) f.removeSection(kGameSection);
      PutStatistics(f, stats);
      PutTableOptions(f, options);
    });
    if (!error) return std::nullopt;
    return Filled(Wording("Settings", "Der Spielstand in „%1“ kann nicht gespeichert werden: %2"),
                  {path, *error});
  };
}

void SaveProgress(Game& g) {
  if (g.IniPath.empty()) return;
  Save(g, SecondFilePath(g.IniPath), ProgressJob(g));
}

std::optional<std::string> SaveSettings(const Game& g) {
  return SaveSettings(g, *g.seams.dates);
}

void SaveNow(Game& g) {
  if (g.IniPath.empty()) return;
  Save(g, g.IniPath, [path = g.IniPath, keys = SettingsKeys(g, *g.seams.dates)] {
    return SaveSettingsKeys(path, keys);
  });
}

void RecordHighscore(Game& g) {
  RecordHighscore(g.Highscores, g.PlayerName, g.session.position().moves, g.session.seconds(),
                  g.seams.clock->today());
  SaveNow(g);
}

}  // namespace morva
