// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the board does with the session's outcomes, one listener per concern: the cells show the
// outcome, the saver keeps it, the table is told. The session calls them in this order.

#include "session/session.h"

namespace morva {

struct Game;

// The cells follow the outcome; a win starts the victory.
class ShowsOutcome : public SessionListener {
 public:
  explicit ShowsOutcome(Game& g) : g_(g) {}
  void outcome(const Session& s, const Outcome& o) override;

 private:
  Game& g_;
};

// The game file after every outcome, then a win's entry in the list.
class SavesOutcome : public SessionListener {
 public:
  explicit SavesOutcome(Game& g) : g_(g) {}
  void outcome(const Session& s, const Outcome& o) override;

 private:
  Game& g_;
};

// The window hears that the game changed, and why a helped win is not in the list.
class TellsTable : public SessionListener {
 public:
  explicit TellsTable(Game& g) : g_(g) {}
  void outcome(const Session& s, const Outcome& o) override;

 private:
  Game& g_;
};

}  // namespace morva
