// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game being played, with one owner for each of its values: the position, the undo history,
// the deal number, the game clock, whether help was taken and whether the win is recorded, and
// the player's statistics. Every change of the position goes through play, stock, collect,
// undo, redo, deal or resume; each returns what happened, so a view can show it.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "game/history.h"
#include "game/move.h"
#include "game/position.h"
#include "session/clock.h"
#include "store/statistics.h"

namespace morva {

// What one call changed. `moves` were made in order from `before`; the collector's come last,
// from `firstCollected` on.
struct Outcome {
  Position before;
  std::vector<Move> moves;
  std::size_t firstCollected = std::numeric_limits<std::size_t>::max();
  bool won = false;          // this call won the game (it is recorded now)
  bool firstAction = false;  // the game became played with this action
  bool changed() const { return !moves.empty(); }
};

class Session {
 public:
  explicit Session(const Clock* clock = nullptr) : clock_(clock) {}
  void setClock(const Clock* clock) { clock_ = clock; }

  // A deal of this deck under its number (0: a deck of no number). A game in progress that had
  // its first action counts as abandoned. The collector's moves right after the deal belong to
  // the deal: counted, but not undoable.
  Outcome deal(const std::array<CardId, kCardCount>& deck, std::uint32_t number, bool collector);
  // A saved game put back: its position and history, game time and help taken.
  void resume(const Position& pos, History history, std::uint32_t number, std::int64_t seconds,
              bool helped);

  // A card move, then the collector when it is on; nothing when the move is not legal.
  Outcome play(const Move& m, bool collector);
  // A click on the stock: a turn or the turn-back; nothing when both piles are empty.
  Outcome stock();
  // The collector alone (switched on, or after a drop that moved nothing).
  Outcome collect();
  // A whole step back or again; nothing at the end of the history or once the win is recorded.
  Outcome undo();
  Outcome redo();

  bool canUndo() const { return !recorded && history.canUndo(); }
  bool canRedo() const { return !recorded && history.canRedo(); }
  bool canPlay() const { return !recorded; }
  // Cards are on the table: a deal or a resumed game.
  bool hasGame() const { return !SameLayout(pos, Position{}); }
  bool isWon() const { return recorded; }

  // The game time: from the deal to now, or to the win once the game is won.
  std::int64_t seconds() const;

  // A hint or the demonstration helped: the win will not enter the list.
  void markHelped() { helped = true; }
  // The statistics from nothing; a game under way stays under way and is counted again.
  void resetStatistics();

  // The values, read by the view, the store and the tests; changed only by the calls above.
  Position pos;
  History history;
  std::uint32_t dealNumber = 0;
  bool recorded = false;  // the game is won and counted
  bool helped = false;
  Statistics stats;

 private:
  Outcome finish(Outcome o);
  std::int64_t now() const;

  const Clock* clock_ = nullptr;
  std::int64_t startSeconds_ = 0;
  std::optional<std::int64_t> wonSeconds_;
};

}  // namespace morva
