// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the board does with the session's outcomes, one listener per concern: the saver keeps
// the outcome, it is heard, the cells show it, the table is told, in that order.

#include "session/session.h"

namespace morva {

struct Game;

// What the player hears of an outcome: a turn for every card laid, as it is dealt or moved.
class SoundsOutcome : public SessionListener {
 public:
  explicit SoundsOutcome(Game& g) : g_(g) {}
  void outcome(const Session& s, const Outcome& o) override;

 private:
  Game& g_;
};

// The cells are derived anew; the collector's cards glide to their foundations.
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
