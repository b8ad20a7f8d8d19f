// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game in progress kept in the second file after every action, and "&Fortsetzen", which
// brings it back exactly: the position, the undo history, the move count and the game time.

#include <optional>
#include <string>

#include "game/history.h"
#include "session/session.h"
#include "store/game_file.h"
#include "store/settings.h"

namespace morva {

// The game on the table as it is saved, under the card back it shows.
SavedGame SavedGameOf(const Session& session, int back);

// What a saved game is made of, cheap to take after every action: the start, every step's
// moves in one run and the numbers. The move texts are made from it later, off the user-interface
// thread: each step begins where the one before it ended, so replaying the moves from the start
// passes every position a text is written at.
struct GameSnapshot {
  struct StepMoves {
    std::int32_t movesBefore = 0;
    std::uint32_t count = 0;  // of `moves`, after those of the steps before
  };
  Position start;
  std::vector<Move> moves;
  std::vector<StepMoves> steps;
  std::uint32_t dealNumber = 0;
  int back = 0;
  std::size_t done = 0;
  std::int32_t moveCount = 0;
  std::int64_t seconds = 0;
  bool helped = false;
};
GameSnapshot SnapshotOf(const Session& session, int back);
SavedGame SavedGameOf(const GameSnapshot& s);

// The position and history a saved game stands for, replayed move by move from its start;
// nothing when the start is not the deal of its number (with or without the collector's moves
// right after it), a number lies out of its bounds, a move does not read or is not legal where it
// stands, or the numbers do not fit together. A game that stands won is the session's to count.
struct Resumed {
  Position pos;
  History history;
};
std::optional<Resumed> Rebuild(const SavedGame& s);

// Whether a game read from the second file can be resumed, as far as can be told without
// replaying it (the start is its deal, the numbers fit): cheap enough for every start-up.
// ResumeGame replays it and still refuses one whose moves do not hold.
bool CanResume(const SavedGame& saved);
// Puts the saved game on the table, as it was, under its card back; false (nothing changed) when
// there is none.
bool ResumeGame(Session& session, Settings& settings);

}  // namespace morva
