// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two files kept in step with the game: Morva.ini with the settings and the list, and
// Morva-Spiel.ini with the game on the table, the statistics and the table options. Each is a
// snapshot taken now, handed to the writer, which replaces the file on its thread and syncs it
// later (the window paints nothing new before that, so a kill never takes back what the player
// saw), or written and synced at once without one.

#include <functional>
#include <string>

#include "board/seams.h"
#include "session/clock.h"
#include "session/session.h"
#include "store/date.h"
#include "store/settings.h"
#include "store/table_options.h"
#include "store/writer.h"

namespace morva {

class Saver : public SessionListener {
 public:
  // Without a table a failed save goes untold; without a writer each file is written at once.
  Saver(Settings& settings, const TableOptions& options, const Session& session,
        const DateFormat& dates, const Clock& clock, Table* table, StoreWriter* writer)
      : settings_(settings),
        options_(options),
        session_(session),
        dates_(dates),
        clock_(clock),
        table_(table),
        writer_(writer) {}
  void setWriter(StoreWriter* writer) { writer_ = writer; }

  // Morva.ini with what must not be lost. Nothing without a settings file.
  void saveSettings();
  // Morva-Spiel.ini in one write: the game on the table (or, once won, none), the statistics and
  // the table options. Nothing without a settings file.
  void saveProgress();
  // A win of the player's own enters the list, and the list is saved at once.
  void recordHighscore();
  // The write of Morva-Spiel.ini as a job, with its snapshot taken now; it may run on any thread.
  // With Flush::Later the new file is not synced: the writer does that.
  StoreWriter::Job progressJob(Flush flush = Flush::Now) const;

  // The game file after every outcome, then a win's entry in the list.
  void outcome(const Session& s, const Outcome& o) override;
  // The settings as they stand when a new game replaces the one on the table.
  void replacing(const Session& s, OutcomeKind kind) override;

 private:
  void save(const std::string& path, const std::function<StoreWriter::Job(Flush)>& job);

  Settings& settings_;
  const TableOptions& options_;
  const Session& session_;
  const DateFormat& dates_;
  const Clock& clock_;
  Table* table_;
  StoreWriter* writer_;
};

}  // namespace morva
