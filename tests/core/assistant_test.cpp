// SPDX-License-Identifier: GPL-3.0-or-later
// The help's policy without a window: what "&Lösbar?" says as the proof goes on, the proof of the
// shortest way, and the line hint after hint follows to the win.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "assistant/hint_line.h"
#include "assistant/shortest_way.h"
#include "assistant/verdict.h"
#include "game/deal_number.h"
#include "game/rules.h"
#include "solver/help.h"
#include "support/deals.h"
#include "support/random_walk.h"

namespace morva {
namespace {

using Stage = Verdict::Stage;

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++n;
  }
  return n;
}

TEST(VerdictWords, SayWhatIsKnownAndEachNumberOnce) {
  struct Case {
    Verdict verdict;
    int made;
    const char* said;
  };
  const std::vector<Case> cases = {
      {{Stage::Searching}, 0, "Wird geprüft, ob dieses Spiel noch zu gewinnen ist …"},
      {{Stage::AtMost, 57, 0},
       48,
       "Dieses Spiel ist zu gewinnen: mit noch höchstens 57 Zügen, insgesamt höchstens 105. Der "
       "kürzeste Weg wird noch gesucht …"},
      {{Stage::Proven, 110, 110},
       0,
       "Dieses Spiel ist zu gewinnen: mit noch 110 Zügen, insgesamt 110. Weniger geht nicht."},
      {{Stage::Proven, 57, 57},
       48,
       "Dieses Spiel ist zu gewinnen: mit noch 57 Zügen, insgesamt 105. Von hier aus geht es "
       "nicht mit weniger."},
      {{Stage::Unproven, 110, 104},
       12,
       "Dieses Spiel ist zu gewinnen: mit noch 110 Zügen, insgesamt 122. Von hier aus sind es "
       "mindestens 104 Züge. Ob es mit weniger als 110 geht, ließ sich in 10 Sekunden nicht "
       "beweisen."},
      {{Stage::Lost}, 3, "Dieses Spiel ist nicht mehr zu gewinnen."},
      {{Stage::Unknown},
       0,
       "In 10 Sekunden ließ sich nicht entscheiden, ob dieses Spiel noch zu gewinnen ist."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    EXPECT_EQ(VerdictWords(c.verdict, c.made), c.said);
  }
  // Mid-game the proven number is said once.
  EXPECT_EQ(Count(VerdictWords({Stage::Proven, 57, 57}, 48), "57"), 1u);
}

TEST(VerdictWords, StagesFollowTheSearch) {
  SolveResult r;
  r.verdict = SolveVerdict::Winnable;
  r.cardMoves = 107;
  r.floor = 104;
  EXPECT_EQ(FirstVerdict(r), (Verdict{Stage::AtMost, 107, 104}));
  EXPECT_FALSE(FirstVerdict(r).final());
  EXPECT_EQ(FinalVerdict(r), (Verdict{Stage::Unproven, 107, 104}));
  r.shortest = true;
  EXPECT_EQ(FinalVerdict(r), (Verdict{Stage::Proven, 107, 107}));
  EXPECT_TRUE(FinalVerdict(r).final());
  r.verdict = SolveVerdict::Lost;
  EXPECT_EQ(FirstVerdict(r).stage, Stage::Lost);
  EXPECT_TRUE(FirstVerdict(r).final());
  r.verdict = SolveVerdict::Unknown;
  EXPECT_EQ(FirstVerdict(r).stage, Stage::Searching);
  EXPECT_EQ(FinalVerdict(r).stage, Stage::Unknown);
}

// Replays `moves` from `p`: a solution of it when the position ends won.
bool Wins(Position p, const std::vector<Move>& moves) {
  for (const Move& m : moves) {
    if (!IsLegal(p, m)) return false;
    ApplyInPlace(p, m);
  }
  return IsWon(p);
}

TEST(ShortestWay, TellsAFirstWayThenProvesTheFewest) {
  const Position start = DealPosition(DealDeck(5));
  std::vector<SolveResult> first;
  const SolveResult proof =
      ProveShortestWay(start, {}, [&](const SolveResult& r) { first.push_back(r); });
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].verdict, SolveVerdict::Winnable);
  EXPECT_TRUE(Wins(start, first[0].moves));
  ASSERT_EQ(proof.verdict, SolveVerdict::Winnable);
  EXPECT_TRUE(proof.shortest);
  EXPECT_TRUE(Wins(start, proof.moves));
  EXPECT_LE(proof.cardMoves, first[0].cardMoves);
  EXPECT_EQ(proof.cardMoves, Solve(start, SolveGoal::FewestMoves, SolveBudget{0, 0}).cardMoves);
}

TEST(ShortestWay, ALostPositionIsToldOnce) {
  int told = 0;
  const SolveResult r = ProveShortestWay(test::LostClubs(false), {}, [&](const SolveResult& first) {
    ++told;
    EXPECT_EQ(first.verdict, SolveVerdict::Lost);
  });
  EXPECT_EQ(told, 1);
  EXPECT_EQ(r.verdict, SolveVerdict::Lost);
}

TEST(ShortestWay, ACancelledProofEndsAtOnce) {
  std::stop_source stop;
  stop.request_stop();
  const SolveResult r = ProveShortestWay(DealPosition(DealDeck(137)), stop.get_token());
  EXPECT_EQ(r.stop, SolveStop::Cancelled);
}

// The hint's search as in the game, with a node budget for its time cap, so that every run plays
// the same.
SolveResult HintSearch(const Position& p) {
  SolveBudget budget = kHintBudget;
  budget.milliseconds = 0;
  budget.nodes = 3000000;
  return Solve(p, SolveGoal::FewestMoves, budget);
}

// Asks for a hint after every move and makes it, as a player who follows the help does, and
// counts the moves to the win; -1 when a position came back or the walk did not end.
int FollowHints(Position p) {
  HelpLine line;
  std::vector<Position> placed;  // the layouts after each card move
  for (int step = 0; step < 3000; ++step) {
    if (IsWon(p)) return step;
    std::optional<Move> next = line.next(p);
    if (!next) {
      const SolveResult r = HintSearch(p);
      if (!line.offer(p, r, p, r.shortest)) return -1;
      next = line.next(p);
    }
    if (!next || !IsLegal(p, *next)) return -1;
    ApplyInPlace(p, *next);
    if (next->kind != MoveKind::Card) continue;
    for (const Position& before : placed) {
      if (SameLayout(before, p)) return -1;
    }
    placed.push_back(p);
  }
  return -1;
}

TEST(HelpLine, FollowingHintAfterHintWins) {
  std::vector<Position> starts;
  // Deal 582 after 753 moves of a solution, late in the game where two fresh hints took turns
  // undoing each other.
  {
    Position p = DealPosition(DealDeck(582));
    const SolveResult line = HintSearch(p);
    ASSERT_EQ(line.verdict, SolveVerdict::Winnable);
    for (std::size_t i = 0; i < 753 && i < line.moves.size(); ++i) ApplyInPlace(p, line.moves[i]);
    starts.push_back(p);
  }
  starts.push_back(test::RandomWalk(15, 150));
  starts.push_back(test::RandomWalk(40, 250));
  starts.push_back(DealPosition(DealDeck(146)));
  std::size_t walked = 0;
  for (std::size_t i = 0; i < starts.size(); ++i) {
    SCOPED_TRACE(i);
    const SolveResult r = HintSearch(starts[i]);
    if (r.verdict != SolveVerdict::Winnable) continue;  // a random walk may lose the game
    EXPECT_GT(FollowHints(starts[i]), 0);
    ++walked;
  }
  EXPECT_GE(walked, 3u);
}

TEST(HelpLine, ALaterLineReplacesItOnlyWhenShorterFromHere) {
  const Position start = DealPosition(DealDeck(5));
  const SolveResult any = Solve(start, SolveGoal::AnySolution, SolveBudget{0, 0});
  const SolveResult fewest = Solve(start, SolveGoal::FewestMoves, SolveBudget{0, 0});
  ASSERT_LT(fewest.cardMoves, any.cardMoves);
  HelpLine line;
  EXPECT_FALSE(line.on(start));
  EXPECT_TRUE(line.offer(start, any, start, false));
  EXPECT_TRUE(line.on(start));
  EXPECT_EQ(CardMovesLeft(line.line(), start), any.cardMoves);
  EXPECT_TRUE(line.offer(start, fewest, start, true));
  EXPECT_TRUE(line.settled());
  EXPECT_FALSE(line.offer(start, any, start, false)) << "longer from here";
  EXPECT_EQ(CardMovesLeft(line.line(), start), fewest.cardMoves);
  const Position later = Apply(start, fewest.moves.front());
  EXPECT_EQ(*line.next(later), fewest.moves[1]);
}

}  // namespace
}  // namespace morva
