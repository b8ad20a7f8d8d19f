// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <functional>

#include "board/play.h"
#include "board/resume.h"
#include "game/rules.h"
#include "store/second_file.h"

namespace morva {

namespace {

// The file replaced before the caller goes on, so that a kill never takes back what the
// player saw: by the writer, which syncs it later, or synced at once without one. The writer
// tells its failures itself.
void Save(Game& g, const std::string& path, const std::function<StoreWriter::Job(Flush)>& job) {
  if (g.seams.writer) {
    g.seams.writer->write(path, job(Flush::Later));
    return;
  }
  if (const auto error = job(Flush::Now)(); error && g.seams.table) {
    g.seams.table->saveFailed(*error);
  }
}

}  // namespace

void WriteDefaultIni(const Game& g) {
  WriteDefaultIni(g, *g.seams.dates, g.seams.clock->today());
}

void LoadSettings(Game& g) {
  LoadSettings(g, *g.seams.dates, g.seams.clock->today());
  const std::string second = SecondFilePath(g.iniPath);
  g.session.restoreStatistics(LoadStatistics(second));
  g.tableOptions = LoadTableOptions(second);
}

StoreWriter::Job ProgressJob(const Game& g, Flush flush) {
  const std::string path = SecondFilePath(g.iniPath);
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
          options = g.tableOptions, flush]() -> std::optional<std::string> {
    const auto error = UpdateSecondFile(
        path,
        [&](ProfileFile& f) {
          if (change == GameChange::Write) PutSavedGame(f, SavedGameOf(snapshot));
          if (change == GameChange::Clear) f.removeSection(kGameSection);
          PutStatistics(f, stats);
          PutTableOptions(f, options);
        },
        flush);
    if (!error) return std::nullopt;
    return SecondFileNotSaved(path, *error);
  };
}

void SaveProgress(Game& g) {
  if (g.iniPath.empty()) return;
  Save(g, SecondFilePath(g.iniPath), [&g](Flush flush) { return ProgressJob(g, flush); });
  // A won game is made to outlast a power cut at once, not with the next gathered syncs.
  if (IsWon(g.session.position()) && g.seams.writer) g.seams.writer->syncSoon();
}

std::optional<std::string> SaveSettings(const Game& g) {
  return SaveSettings(g, *g.seams.dates);
}

void SaveNow(Game& g) {
  if (g.iniPath.empty()) return;
  Save(g, g.iniPath, [path = g.iniPath, keys = SettingsKeys(g, *g.seams.dates)](Flush flush) {
    return [path, keys, flush] { return SaveSettingsKeys(path, keys, flush); };
  });
}

void RecordHighscore(Game& g) {
  RecordHighscore(g.highscores, g.playerName, g.session.position().moves, g.session.seconds(),
                  g.seams.clock->today());
  SaveNow(g);
  if (g.seams.writer) g.seams.writer->syncSoon();
}

}  // namespace morva
