// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/saver.h"

#include <functional>

#include "board/resume.h"
#include "game/rules.h"
#include "store/second_file.h"

namespace morva {

void Saver::save(const std::string& path, const std::function<StoreWriter::Job(Flush)>& job) {
  // The writer tells its failures itself.
  if (writer_) {
    writer_->submit(path, job(Flush::Later));
    return;
  }
  if (const auto error = job(Flush::Now)(); error && table_) table_->saveFailed(*error);
}

StoreWriter::Job Saver::progressJob(Flush flush) const {
  const std::string path = SecondFilePath(settings_.iniPath);
  // Before the first deal the file's game stays for "Fortsetzen"; once won, it goes.
  enum class GameChange { Keep, Write, Clear };
  const Position& p = session_.position();
  const GameChange change =
      !IsWhole(p) ? GameChange::Keep : (IsWon(p) ? GameChange::Clear : GameChange::Write);
  // The moves are put into words on the writer's thread.
  GameSnapshot snapshot;
  if (change == GameChange::Write) snapshot = SnapshotOf(session_, settings_.cardBack);
  // One write for the game, the statistics and the options: a won game is cleared and counted
  // together, or neither.
  return [path, change, snapshot = std::move(snapshot), stats = session_.statistics(),
          options = options_, flush]() -> std::optional<std::string> {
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

void Saver::saveProgress() {
  if (settings_.iniPath.empty()) return;
  save(SecondFilePath(settings_.iniPath), [this](Flush flush) { return progressJob(flush); });
  // A won game is made to outlast a power cut at once, not with the next gathered syncs.
  if (IsWon(session_.position()) && writer_) writer_->syncSoon();
}

void Saver::saveSettings() {
  if (settings_.iniPath.empty()) return;
  save(settings_.iniPath,
       [path = settings_.iniPath, keys = SettingsKeys(settings_, dates_)](Flush flush) {
         return [path, keys, flush] { return SaveSettingsKeys(path, keys, flush); };
       });
}

void Saver::recordHighscore() {
  RecordHighscore(settings_.highscores, settings_.playerName, session_.position().moves,
                  session_.seconds(), clock_.today());
  saveSettings();
  if (writer_) writer_->syncSoon();
}

void Saver::outcome(const Session& s, const Outcome& o) {
  // The game file first: a won game is counted there, and only then enters the list.
  saveProgress();
  // A game won with help is a win, but it does not compete with the players' own.
  if (o.won && !s.helped()) recordHighscore();
}

void Saver::replacing(const Session& /*s*/, OutcomeKind /*kind*/) {
  saveSettings();
}

}  // namespace morva
