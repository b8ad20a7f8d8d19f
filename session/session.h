// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game being played, with one owner for each of its values: the position, the undo history,
// the deal number, the game clock, whether help was taken and whether the win is recorded, and
// the player's statistics. Every change goes through deal, restore, play, stock, collect, undo
// or redo; each returns what happened and hands it to the listeners (the saver, the sound, the
// view), and whether it won the game is decided in one place for all of them.

#include <array>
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

enum class OutcomeKind { Deal, Restore, Play, Undo, Redo };

// What one call changed. `moves` were made in order from `before` (for an undo: the step's moves,
// taken back); the collector's come last, from `firstCollected` on.
struct Outcome {
  OutcomeKind kind = OutcomeKind::Play;
  Position before;
  std::vector<Move> moves;
  std::size_t firstCollected = std::numeric_limits<std::size_t>::max();
  bool won = false;          // this call won the game (it is recorded now)
  bool firstAction = false;  // the game became played with this action
  // A deal and a restore always change the table; an action only when it moved something.
  bool changed() const {
    return kind == OutcomeKind::Deal || kind == OutcomeKind::Restore || !moves.empty();
  }
};

// A game as a file keeps it: what `restore` puts back and `state` hands out.
struct SessionState {
  Position pos;
  History history;
  std::uint32_t dealNumber = 0;
  std::int64_t seconds = 0;
  bool helped = false;
  bool operator==(const SessionState&) const;
};

class Session;

// Told of every outcome that changed something, in the order the listeners were added.
class SessionListener {
 public:
  virtual ~SessionListener() = default;
  virtual void outcome(const Session& session, const Outcome& o) = 0;
  // A deal or a resumed game is about to replace the one on the table (a Deal or a Restore).
  virtual void replacing(const Session& /*session*/, OutcomeKind /*kind*/) {}
};

class Session {
 public:
  explicit Session(const Clock* clock = nullptr) : clock_(clock) {}
  // Listeners are told by address: a session is not copied once it has them.
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  void setClock(const Clock* clock) { clock_ = clock; }
  void addListener(SessionListener& listener) { listeners_.push_back(&listener); }

  // A deal of this deck under its number (0: a deck of no number). A game in progress that had
  // its first action counts as abandoned. The collector's moves right after the deal belong to
  // the deal: counted, but not undoable.
  Outcome deal(const std::array<CardId, kCardCount>& deck, std::uint32_t number, bool collector);
  // A saved game put back: its position and history, game time and help taken. A position that
  // is won already is a win, as if it had just been played.
  Outcome restore(const SessionState& state);
  // A saved game brought back in place of the one on the table, which the listeners clear first.
  Outcome resume(const SessionState& state);
  // The statistics as the file keeps them, at start-up.
  void restoreStatistics(const Statistics& stats) { stats_ = stats; }

  // A card move, then the collector when it is on; nothing when the move is not legal.
  Outcome play(const Move& m, bool collector);
  // A click on the stock: a turn or the turn-back; nothing when both piles are empty.
  Outcome stock();
  // The collector alone (switched on, or after a drop that moved nothing).
  Outcome collect();
  // A whole step back or again; nothing at the end of the history or once the win is recorded.
  Outcome undo();
  Outcome redo();

  bool canUndo() const { return !recorded_ && history_.canUndo(); }
  bool canRedo() const { return !recorded_ && history_.canRedo(); }
  bool canPlay() const { return !recorded_; }
  // Cards are on the table: a deal or a resumed game.
  bool hasGame() const { return !SameLayout(pos_, Position{}); }
  bool isWon() const { return recorded_; }
  // The game has had an action of the player's own (the deal's collector is not one).
  bool begun() const { return !history_.steps.empty(); }

  const Position& position() const { return pos_; }
  const History& history() const { return history_; }
  std::uint32_t dealNumber() const { return dealNumber_; }
  bool helped() const { return helped_; }
  const Statistics& statistics() const { return stats_; }
  SessionState state() const { return {pos_, history_, dealNumber_, seconds(), helped_}; }

  // The game time: from the deal to now, or to the win once the game is won.
  std::int64_t seconds() const;

  // A hint or the demonstration helped: the win will not enter the list.
  void markHelped() { helped_ = true; }
  // The won game's deal is proven to be won in `shortest` card moves at the fewest (known only
  // after the win, from a search of its own): an own win counts how close it came.
  void countShortestWay(std::int32_t shortest) {
    if (recorded_ && !helped_) CountShortestWay(stats_, pos_.moves, shortest);
  }
  // The statistics from nothing; a game under way stays under way and is counted again.
  void resetStatistics();

 private:
  // Records the step, counts the game played, decides the win; then tells the listeners.
  Outcome finish(Outcome o);
  void decideWin(Outcome& o);
  Outcome told(Outcome o);
  void replacing(OutcomeKind kind);
  std::int64_t now() const;

  const Clock* clock_ = nullptr;
  std::vector<SessionListener*> listeners_;
  Position pos_;
  History history_;
  std::uint32_t dealNumber_ = 0;
  bool recorded_ = false;  // the game is won and counted
  bool helped_ = false;
  Statistics stats_;
  std::int64_t startSeconds_ = 0;
  std::optional<std::int64_t> wonSeconds_;
};

}  // namespace morva
