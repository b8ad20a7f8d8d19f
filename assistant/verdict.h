// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What "&Lösbar?" knows of a position as the search learns it, and how it says so: at once what
// a first solution shows (winnable, in at most so many moves), then the proof's number.

#include <cstdint>
#include <string>

#include "solver/solver.h"

namespace morva {

struct Verdict {
  enum class Stage : std::uint8_t {
    Searching,  // nothing known yet
    AtMost,     // winnable in at most `cardMoves`; the proof goes on
    Proven,     // winnable in `cardMoves`, and not in fewer
    Unproven,   // winnable in `cardMoves`, not in fewer than `floor`: the budget ended the proof
    Lost,
    Unknown,  // the budget ended the search before anything was decided
  };
  Stage stage = Stage::Searching;
  int cardMoves = 0;
  int floor = 0;

  bool final() const { return stage != Stage::Searching && stage != Stage::AtMost; }
  bool operator==(const Verdict&) const = default;
};

// What a first solution, or a lost verdict, tells while the proof goes on.
Verdict FirstVerdict(const SolveResult& r);
// The verdict of a finished search for the fewest moves.
Verdict FinalVerdict(const SolveResult& r);

// The verdict in the player's language; `movesMade` are the game's moves so far, since the proof
// covers only the moves from the position on.
std::string VerdictWords(const Verdict& v, std::int32_t movesMade);

}  // namespace morva
