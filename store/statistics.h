// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Games played and won, streaks and best games: kept in the second file, section "Statistik".

#include <cstdint>
#include <optional>
#include <string>

#include "store/profile.h"
#include "store/settings.h"

namespace morva {

struct Statistics {
  std::int32_t played = 0;
  std::int32_t won = 0;
  std::int32_t wonHelped = 0;  // of those won, with a hint or the demonstration
  std::int32_t streak = 0;     // current: wins above 0, losses below
  std::int32_t longestWins = 0;
  std::int32_t longestLosses = 0;
  std::int32_t fewestMoves = 0;  // of a won game; 0 while none is won
  std::int64_t shortestSeconds = 0;
  std::int64_t wonMoves = 0;  // all won games' moves together, for the mean
  bool unfinished = false;    // a game that has had its first move and is not over yet
  // Of the own wins whose deal's shortest way is proven: how many, their moves above it
  // together, and how many took no more.
  std::int32_t shortestKnown = 0;
  std::int64_t aboveShortest = 0;
  std::int32_t inShortest = 0;

  bool operator==(const Statistics&) const = default;
};

// The share won in percent (0 when none played), and the mean moves of won games.
double ShareWon(const Statistics& s);
double MeanMoves(const Statistics& s);

// The first move of a game makes it played.
void CountPlayed(Statistics& s);
// A game over a started one that did not end: that one is lost.
void CountAbandoned(Statistics& s);
void CountWon(Statistics& s, std::int32_t moves, std::int64_t seconds, bool helped);
// An own win of `moves` on a deal whose shortest way is proven to be `shortest`.
void CountShortestWay(Statistics& s, std::int32_t moves, std::int32_t shortest);
// The mean moves above the shortest way of those wins (0 when there are none).
double MeanAboveShortest(const Statistics& s);

// Tells in `refused` the values present that it would not take as they stand: a count that does
// not read, lies below its range or is clamped to it, and counts that cannot belong together.
// From the second file as read (ReadSecondFile).
Statistics GetStatistics(const ProfileFile& second, Refusals* refused = nullptr);
// The section in a file being edited.
void PutStatistics(ProfileFile& f, const Statistics& s);

}  // namespace morva
