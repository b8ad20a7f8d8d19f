// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The solver: is a position still winnable, and in how few card moves. It knows every card,
// face-down ones included, and searches copies; the position given is never changed. A search
// runs on the caller's thread until it is done, its budget is spent or it is cancelled, so callers
// with a user interface run it on a thread of their own.

#include <cstddef>
#include <cstdint>
#include <stop_token>
#include <vector>

#include "game/move.h"
#include "game/position.h"

namespace morva {

enum class SolveGoal : std::uint8_t {
  AnySolution,  // the first solution found: fast
  FewestMoves,  // the shortest solution found within the budget, and whether none is shorter
};

enum class SolveVerdict : std::uint8_t {
  Winnable,  // with the moves of the result
  Lost,      // proven: every way of playing on was tried
  Unknown,   // not decided within the budget, or not a position of this game
};

// Why a search ended.
enum class SolveStop : std::uint8_t { Done, Nodes, Time, Memory, Cancelled, BadPosition };

inline constexpr std::size_t kDefaultSolverMemory = std::size_t{256} << 20;

// Zero means no limit. With a node budget and no time budget a search gives the same result on
// every run; with a time budget it does as long as the time is not spent.
struct SolveBudget {
  std::int64_t milliseconds = 0;
  std::uint64_t nodes = 0;
  std::size_t memoryBytes = kDefaultSolverMemory;  // everything the search holds, never exceeded
  // FewestMoves: at most this many nodes spent shortening once a first solution is found, unless
  // 0 (then the rest of the budget). The solution is the shortest found by then; with 0 the
  // shortening is the proof alone, and the first solution stands until the proof is done.
  std::uint64_t shortenNodes = 0;
  // The search the deal space is counted with (morva-solve --stats, its checkpoint): a reserve
  // card may be laid on a row where no chain of reserve cards leads down to a card that covers
  // it, and one search of the portfolio out of room for its stack stops them all. The verdicts
  // it reaches are the same; it spends more nodes on them, and a deep search stops it sooner.
  bool asCounted = false;
};

struct SolveResult {
  SolveVerdict verdict = SolveVerdict::Unknown;
  // Winnable: the moves from the position to a won one, each legal in turn (Apply); stock turns
  // and turn-backs included.
  std::vector<Move> moves;
  int cardMoves = 0;             // the moves among them that move a card, as Position::moves counts
  bool shortest = false;         // FewestMoves: proven that no solution has fewer card moves
  int firstCardMoves = 0;        // Winnable: the card moves of the first solution found
  int floor = 0;                 // Winnable: proven that no solution has fewer card moves than this
  std::uint64_t nodesFirst = 0;  // Winnable: the nodes spent until the first solution
  SolveStop stop = SolveStop::Done;
  std::uint64_t nodes = 0;    // positions the search looked at
  std::size_t peakBytes = 0;  // the most memory the search held at once
};

// "winnable", "lost" or "unknown": how the tools print a verdict.
const char* VerdictName(SolveVerdict v);

SolveResult Solve(const Position& p, SolveGoal goal, const SolveBudget& budget = {},
                  std::stop_token stop = {});

}  // namespace morva
