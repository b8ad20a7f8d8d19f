// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game in progress as it is kept in the second file, section "Spiel": the start position of
// the deal, every step of the undo history in move notation, and the numbers that go with them.
// This file reads and writes the text only; whether the moves are legal is the game's question.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/profile.h"

namespace morva {

inline constexpr const char* kGameSection = "Spiel";

// The bounds of what a saved game may hold; anything beyond is a damaged file. A step is one
// action and the collector's moves after it, and the collector can move each card only once.
inline constexpr std::size_t kMaxSavedSteps = 10000;
inline constexpr std::size_t kMaxStepMoves = 1 + 104;
// Far beyond any game played by hand (undo and redo count too), and far from overflowing.
inline constexpr std::int32_t kMaxSavedMoves = 100'000'000;
inline constexpr std::int64_t kMaxSavedSeconds = 10ll * 366 * 24 * 3600;

struct SavedRow {
  int closed = 0;          // the bottom cards that lie face down
  std::vector<int> cards;  // from the row start
  bool operator==(const SavedRow&) const = default;
};

struct SavedStep {
  std::int32_t movesBefore = 0;    // the move count when the step began
  std::vector<std::string> moves;  // "S", "12-104", ...
  bool operator==(const SavedStep&) const = default;
};

struct SavedGame {
  std::uint32_t dealNumber = 0;
  int back = 0;
  // The start position: where the cards lay after the deal and its collector moves.
  std::array<SavedRow, 8> rows{};
  std::array<int, 8> foundations{-1, -1, -1, -1, -1, -1, -1, -1};  // the tops, -1 for none
  std::vector<int> stock;                                          // the top last
  std::vector<int> waste;                                          // the top last
  std::vector<SavedStep> steps;
  std::size_t done = 0;  // steps[0..done) are made
  std::int32_t moves = 0;
  std::int64_t seconds = 0;  // the game time so far
  bool helped = false;       // a hint or the demonstration was used: no entry in the list
  bool operator==(const SavedGame&) const = default;
};

// Replaces the whole section; the file's other sections stay as they were.
void PutSavedGame(ProfileFile& f, const SavedGame& s);
// Nothing when the section is missing or any of its values does not read or lies out of its
// bounds.
std::optional<SavedGame> GetSavedGame(const ProfileFile& f);

// The second file's game. It is written by the board's one save of the second file.
std::optional<SavedGame> ReadSavedGame(const std::string& secondFile);

}  // namespace morva
