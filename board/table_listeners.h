// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the table does with the session's outcomes: the cells show them, and the window is told.

#include "board/seams.h"
#include "board/view.h"
#include "session/session.h"
#include "store/settings.h"

namespace morva {

// The cells are derived anew; the collector's cards glide to their foundations.
class ShowsOutcome : public SessionListener {
 public:
  ShowsOutcome(View& view, const Settings& settings, Table* table)
      : view_(view), settings_(settings), table_(table) {}
  void outcome(const Session& s, const Outcome& o) override;

 private:
  View& view_;
  const Settings& settings_;
  Table* table_;
};

// The window hears that the game changed, and why a helped win is not in the list; a new game
// is laid on the table's colour.
class TellsTable : public SessionListener {
 public:
  TellsTable(const Settings& settings, Table* table) : settings_(settings), table_(table) {}
  void outcome(const Session& s, const Outcome& o) override;
  void replacing(const Session& s, OutcomeKind kind) override;

 private:
  const Settings& settings_;
  Table* table_;
};

}  // namespace morva
