// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/resume.h"

#include <algorithm>

#include "game/deal_number.h"
#include "game/notation.h"
#include "game/rules.h"
#include "store/second_file.h"

namespace morva {

namespace {

std::vector<int> Pile(const std::array<PackedCard, kCardCount>& cards, int count) {
  return std::vector<int>(cards.begin(), cards.begin() + count);
}

void PutStart(SavedGame& s, const Position& p) {
  for (int r = 0; r < kRowCount; ++r) {
    const Row& row = p.rows[r];
    s.rows[r].closed = row.closed;
    s.rows[r].cards.assign(row.cards.begin(), row.cards.begin() + row.count);
  }
  for (int f = 0; f < kFoundationCount; ++f) s.foundations[f] = p.foundations[f];
  s.stock = Pile(p.stock, p.stockCount);
  s.waste = Pile(p.waste, p.wasteCount);
}

// The saved start as a position; the sizes are checked here, the cards by IsWhole.
std::optional<Position> StartOf(const SavedGame& s) {
  Position p;
  for (int r = 0; r < kRowCount; ++r) {
    const SavedRow& saved = s.rows[r];
    if (saved.cards.size() > kRowCapacity) return std::nullopt;
    Row& row = p.rows[r];
    for (const int c : saved.cards) row.cards[row.count++] = static_cast<PackedCard>(c);
    row.closed = static_cast<std::uint8_t>(saved.closed);
  }
  for (int f = 0; f < kFoundationCount; ++f) {
    p.foundations[f] = static_cast<PackedCard>(s.foundations[f]);
  }
  if (s.stock.size() > kCardCount || s.waste.size() > kCardCount) return std::nullopt;
  for (const int c : s.stock) p.stock[p.stockCount++] = static_cast<PackedCard>(c);
  for (const int c : s.waste) p.waste[p.wasteCount++] = static_cast<PackedCard>(c);
  if (!IsWhole(p)) return std::nullopt;
  return p;
}

// The start of a game of this number: its deal, or the deal after the collector's first run.
bool IsDealOf(const Position& start, std::uint32_t number) {
  if (number == 0) return false;
  Position p = DealPosition(DealDeck(number));
  if (SameLayout(start, p)) return true;
  CollectorScan scan;
  Move m;
  while (NextCollectorMove(p, scan, m)) ApplyInPlace(p, m);
  return SameLayout(start, p);
}

// What can be told without replaying a move: the start is the deal of its number, and the
// numbers fit together. Only a replay shows whether the moves are legal.
std::optional<Position> CheckedStart(const SavedGame& s) {
  if (s.done > s.steps.size() || s.back < kFirstBack || s.back > kLastBack ||
      s.steps.size() > kMaxSavedSteps || s.moves < 0 || s.moves > kMaxSavedMoves || s.seconds < 0 ||
      s.seconds > kMaxSavedSeconds) {
    return std::nullopt;
  }
  std::int32_t least = 0;
  for (const SavedStep& step : s.steps) {
    if (step.moves.empty() || step.moves.size() > kMaxStepMoves || step.movesBefore < least ||
        step.movesBefore > kMaxSavedMoves) {
      return std::nullopt;
    }
    least = step.movesBefore;
  }
  if (s.moves < least) return std::nullopt;
  auto start = StartOf(s);
  if (!start || !IsDealOf(*start, s.dealNumber)) return std::nullopt;
  return start;
}

}  // namespace

SavedGame SavedGameOf(const Session& session, int back) {
  return SavedGameOf(SnapshotOf(session, back));
}

GameSnapshot SnapshotOf(const Session& game, int back) {
  GameSnapshot s;
  const auto& steps = game.history().steps;
  s.start = steps.empty() ? game.position() : steps.front().before;
  std::size_t total = 0;
  for (const Step& step : steps) total += step.moves.size();
  s.moves.reserve(total);
  s.steps.reserve(steps.size());
  for (const Step& step : steps) {
    s.moves.insert(s.moves.end(), step.moves.begin(), step.moves.end());
    s.steps.push_back({step.before.moves, static_cast<std::uint32_t>(step.moves.size())});
  }
  s.dealNumber = game.dealNumber();
  s.back = back;
  s.done = game.history().done;
  s.moveCount = game.position().moves;
  s.seconds = game.seconds();
  s.helped = game.helped();
  return s;
}

SavedGame SavedGameOf(const GameSnapshot& snapshot) {
  SavedGame s;
  s.dealNumber = snapshot.dealNumber;
  s.back = snapshot.back;
  PutStart(s, snapshot.start);
  s.steps.reserve(snapshot.steps.size());
  Position p = snapshot.start;
  auto next = snapshot.moves.begin();
  for (const auto& step : snapshot.steps) {
    SavedStep saved{step.movesBefore, {}};
    saved.moves.reserve(step.count);
    for (const auto end = next + step.count; next != end; ++next) {
      saved.moves.push_back(MoveText(p, *next));
      ApplyInPlace(p, *next);
    }
    s.steps.push_back(std::move(saved));
  }
  s.done = snapshot.done;
  s.moves = snapshot.moveCount;
  s.seconds = snapshot.seconds;
  s.helped = snapshot.helped;
  return s;
}

std::optional<Resumed> Rebuild(const SavedGame& s) {
  const auto start = CheckedStart(s);
  if (!start) return std::nullopt;
  Resumed r;
  Position now = *start;
  // The move count only ever grows: each step begins at or after the end of the one before.
  std::int32_t least = 0;
  for (const SavedStep& saved : s.steps) {
    if (saved.moves.empty() || saved.movesBefore < least) return std::nullopt;
    Step step;
    step.before = now;
    step.before.moves = saved.movesBefore;
    Position p = step.before;
    for (const std::string& text : saved.moves) {
      const auto m = ParseMove(p, text);
      if (!m) return std::nullopt;
      ApplyInPlace(p, *m);
      step.moves.push_back(*m);
    }
    step.after = p;
    least = p.moves;
    now = p;
    r.history.steps.push_back(std::move(step));
  }
  if (s.moves < least) return std::nullopt;
  r.history.done = s.done;
  r.pos = s.done ? r.history.steps[s.done - 1].after
                 : (s.steps.empty() ? *start : r.history.steps.front().before);
  r.pos.moves = s.moves;
  return r;
}

bool CanResume(const SavedGame& saved) {
  // Asked at every start: the cheap checks only. "&Fortsetzen" replays the moves.
  return CheckedStart(saved).has_value();
}

bool ResumeGame(Session& session, Settings& settings) {
  if (settings.iniPath.empty()) return false;
  const auto saved = ReadSavedGame(SecondFilePath(settings.iniPath));
  const auto resumed = saved ? Rebuild(*saved) : std::nullopt;
  if (!resumed) return false;
  settings.cardBack = saved->back;
  // The listeners clear the table as for a deal, without the shuffle: these cards were shuffled
  // long ago.
  session.resume(
      {resumed->pos, resumed->history, saved->dealNumber, saved->seconds, saved->helped});
  return true;
}

}  // namespace morva
