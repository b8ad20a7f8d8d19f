// SPDX-License-Identifier: GPL-3.0-or-later
// The solver on hand-built positions with known answers, and on deals and positions met in play,
// where every solution it gives is replayed through the rules.

#include "solver/solver.h"

#include <gtest/gtest.h>

#include <random>
#include <thread>
#include <utility>
#include <vector>

#include "game/deal_number.h"
#include "game/rules.h"
#include "support/random_walk.h"

namespace morva {
namespace {

constexpr int kClubs = 0, kDiamonds = 1, kHearts = 2, kSpades = 3;

constexpr int Card(int rank, int suit) {
  return 4 * (rank - 1) + suit;
}

// A position from the heights of each suit's two foundations and the cards elsewhere; every row
// shows only its top card.
struct Setup {
  std::vector<std::array<int, 2>> heights;  // clubs, diamonds, hearts, spades
  std::vector<std::vector<int>> rows;       // bottom card first
  std::vector<int> stock;                   // top card last
  std::vector<int> waste;                   // top card last
};

Position Build(const Setup& l) {
  Position p;
  for (int s = 0; s < 4; ++s) {
    for (int k = 0; k < 2; ++k) {
      const int h = l.heights[s][k];
      p.foundations[2 * s + k] = static_cast<PackedCard>(h ? Card(h, s) : -1);
    }
  }
  for (std::size_t r = 0; r < l.rows.size(); ++r) {
    Row& row = p.rows[r];
    for (const int c : l.rows[r]) row.cards[row.count++] = static_cast<PackedCard>(c);
    row.closed = static_cast<std::uint8_t>(row.count ? row.count - 1 : 0);
  }
  for (const int c : l.stock) p.stock[p.stockCount++] = static_cast<PackedCard>(c);
  for (const int c : l.waste) p.waste[p.wasteCount++] = static_cast<PackedCard>(c);
  return p;
}

constexpr std::array<int, 2> kDone{13, 13};

// The moves replayed through the rules: each legal in turn, ending in a won game.
::testing::AssertionResult Replays(const Position& start, const SolveResult& r) {
  Position p = start;
  int cards = 0;
  for (std::size_t i = 0; i < r.moves.size(); ++i) {
    if (!IsLegal(p, r.moves[i])) return ::testing::AssertionFailure() << "move " << i << " illegal";
    cards += r.moves[i].kind == MoveKind::Card;
    ApplyInPlace(p, r.moves[i]);
  }
  if (!IsWon(p)) return ::testing::AssertionFailure() << "not won after " << r.moves.size();
  if (cards != r.cardMoves) return ::testing::AssertionFailure() << cards << " card moves";
  return ::testing::AssertionSuccess();
}

struct Known {
  const char* name;
  Setup layout;
  SolveVerdict verdict;
  int fewest;  // card moves of a shortest solution
};

// The hearts home, diamonds at nine, clubs at queen and spades at jack; kings and a queen of
// diamonds fill seven rows and `first` the eighth, and the stock's top card is `top`.
Setup DiamondsUnderKings(std::vector<int> first, int top) {
  return {{{12, 12}, {9, 9}, kDone, {11, 11}},
          {std::move(first),
           {Card(13, kSpades)},
           {Card(13, kSpades)},
           {Card(13, kClubs)},
           {Card(13, kClubs)},
           {Card(13, kDiamonds)},
           {Card(13, kDiamonds)},
           {Card(12, kDiamonds)}},
          {Card(12, kDiamonds), Card(12, kSpades), top},
          {Card(12, kSpades)}};
}

std::vector<Known> KnownPositions() {
  return {
      {"LastKingHome",
       {{kDone, kDone, {13, 12}, kDone}, {{Card(13, kHearts)}}, {}, {}},
       SolveVerdict::Winnable,
       1},
      // Each queen lies under a king: one king makes way on an empty row, and once its queen is
      // home the other king goes onto her.
      {"KingsOverTheirQueens",
       {{kDone, kDone, {11, 11}, kDone},
        {{Card(12, kHearts), Card(13, kHearts)}, {Card(12, kHearts), Card(13, kHearts)}},
        {},
        {}},
       SolveVerdict::Winnable,
       5},
      // The second jack lies on the ten it needs; once the queen beneath it is home, it makes
      // way on the emptied row.
      {"SecondJackMakesWay",
       DiamondsUnderKings({Card(10, kDiamonds), Card(11, kDiamonds), Card(11, kDiamonds)},
                          Card(10, kDiamonds)),
       SolveVerdict::Winnable, 15},
      // A jack on both its tens and no row free: a queen of spades from the stock goes home, so
      // that a king of spades can, and the jack takes the king's row.
      {"JackOverBothTens",
       DiamondsUnderKings({Card(10, kDiamonds), Card(10, kDiamonds), Card(11, kDiamonds)},
                          Card(11, kDiamonds)),
       SolveVerdict::Winnable, 15},
      // The queen lies at the bottom of the waste with the stock empty.
      {"NeedsTheTurnBack",
       {{kDone, kDone, {12, 11}, kDone},
        {},
        {},
        {Card(12, kHearts), Card(13, kHearts), Card(13, kHearts)}},
       SolveVerdict::Winnable,
       3},
      // Both twos of hearts lie under higher hearts, every row is full of hearts, and nothing
      // can move between them.
      {"TwosBuriedUnderTheirSuit",
       {{kDone, kDone, {1, 1}, {11, 11}},
        {{Card(2, kHearts), Card(3, kHearts), Card(4, kHearts)},
         {Card(2, kHearts), Card(3, kHearts), Card(4, kHearts)},
         {Card(5, kHearts), Card(6, kHearts), Card(7, kHearts)},
         {Card(5, kHearts), Card(6, kHearts), Card(7, kHearts)},
         {Card(8, kHearts), Card(9, kHearts), Card(10, kHearts)},
         {Card(8, kHearts), Card(9, kHearts), Card(10, kHearts)},
         {Card(11, kHearts), Card(12, kHearts), Card(13, kHearts)},
         {Card(11, kHearts), Card(12, kHearts), Card(13, kHearts)}},
        {Card(12, kSpades), Card(13, kSpades), Card(12, kSpades)},
        {Card(13, kSpades)}},
       SolveVerdict::Lost,
       0},
  };
}

void PrintTo(const Known& k, std::ostream* os) {
  *os << k.name;
}

class KnownPosition : public ::testing::TestWithParam<Known> {};

TEST_P(KnownPosition, AnySolutionDecidesIt) {
  const Position p = Build(GetParam().layout);
  ASSERT_TRUE(IsWhole(p));
  const SolveResult r = Solve(p, SolveGoal::AnySolution, SolveBudget{0, 100000});
  EXPECT_EQ(r.verdict, GetParam().verdict);
  EXPECT_EQ(r.stop, SolveStop::Done);
  if (r.verdict == SolveVerdict::Winnable) {
    EXPECT_TRUE(Replays(p, r));
    EXPECT_GE(r.cardMoves, GetParam().fewest);
  } else {
    EXPECT_TRUE(r.moves.empty());
  }
}

TEST_P(KnownPosition, FewestMovesFindsAndProvesTheShortest) {
  const Position p = Build(GetParam().layout);
  const SolveResult r = Solve(p, SolveGoal::FewestMoves, SolveBudget{0, 100000});
  EXPECT_EQ(r.verdict, GetParam().verdict);
  if (r.verdict == SolveVerdict::Winnable) {
    EXPECT_TRUE(Replays(p, r));
    EXPECT_EQ(r.cardMoves, GetParam().fewest);
    EXPECT_TRUE(r.shortest);
  }
}

INSTANTIATE_TEST_SUITE_P(Solver, KnownPosition, ::testing::ValuesIn(KnownPositions()),
                         [](const ::testing::TestParamInfo<Known>& known) {
                           return std::string(known.param.name);
                         });

TEST(Solver, TheTurnBackIsPlayedToReachTheBottomOfTheWaste) {
  const Known k = KnownPositions()[4];
  const Position p = Build(k.layout);
  const SolveResult r = Solve(p, SolveGoal::AnySolution, SolveBudget{0, 1000});
  ASSERT_EQ(r.verdict, SolveVerdict::Winnable);
  EXPECT_EQ(r.moves.front(), Move::TurnBack());
  EXPECT_TRUE(Replays(p, r));
}

TEST(Solver, AnswersABrokenPositionWithoutSearching) {
  Position p = DealPosition(DealDeck(7));
  p.stock[0] = p.stock[1];  // one face three times, another once
  const SolveResult r = Solve(p, SolveGoal::AnySolution);
  EXPECT_EQ(r.verdict, SolveVerdict::Unknown);
  EXPECT_EQ(r.stop, SolveStop::BadPosition);
  EXPECT_EQ(r.nodes, 0u);

  Position closedTop = DealPosition(DealDeck(7));
  closedTop.rows[0].closed = closedTop.rows[0].count;
  EXPECT_EQ(Solve(closedTop, SolveGoal::FewestMoves).stop, SolveStop::BadPosition);
}

// Deal 774787 takes the most nodes to solve of deals 1..1,000,000 (nearly 300,000), and deal 146
// millions to prove its shortest: room for the limits to act.
const Position kHard = DealPosition(DealDeck(774787));
const Position kLong = DealPosition(DealDeck(146));

TEST(Solver, StopsAtItsNodeBudgetAndRepeatsItselfExactly) {
  const SolveBudget budget{0, 5000};
  const SolveResult a = Solve(kHard, SolveGoal::AnySolution, budget);
  EXPECT_EQ(a.verdict, SolveVerdict::Unknown);
  EXPECT_EQ(a.stop, SolveStop::Nodes);
  EXPECT_EQ(a.nodes, 5000u);

  const Position p = DealPosition(DealDeck(1));
  const SolveResult b = Solve(p, SolveGoal::FewestMoves, budget);
  const SolveResult c = Solve(p, SolveGoal::FewestMoves, budget);
  EXPECT_EQ(b.verdict, c.verdict);
  EXPECT_EQ(b.moves, c.moves);
  EXPECT_EQ(b.nodes, c.nodes);
}

TEST(Solver, NeverHoldsMoreThanItsMemoryBudget) {
  const SolveBudget budget{0, 0, std::size_t{1} << 18};
  const SolveResult r = Solve(kLong, SolveGoal::FewestMoves, budget);
  EXPECT_FALSE(r.shortest);
  EXPECT_EQ(r.stop, SolveStop::Memory);
  EXPECT_GT(r.peakBytes, 0u);
  EXPECT_LE(r.peakBytes, budget.memoryBytes);
}

TEST(Solver, ACancelledSearchStops) {
  std::stop_source before;
  before.request_stop();
  EXPECT_EQ(Solve(kHard, SolveGoal::AnySolution, {}, before.get_token()).stop,
            SolveStop::Cancelled);

  std::stop_source during;
  SolveResult r;
  std::thread worker([&] { r = Solve(kHard, SolveGoal::FewestMoves, {}, during.get_token()); });
  during.request_stop();
  worker.join();
  EXPECT_EQ(r.verdict, SolveVerdict::Unknown);
  EXPECT_EQ(r.stop, SolveStop::Cancelled);
}

// Deals a single depth-first order wanders on for millions of nodes, and the heaviest of deals
// 1..1,000,000 for the portfolio: each is decided within its budget, a fraction of a second's
// work, and its line replays to a win.
TEST(Solver, HardDealsAreDecidedWithinASmallNodeBudget) {
  struct Hard {
    std::uint32_t deal;
    std::uint64_t nodes;
  };
  const Hard hard[] = {
      {294, 5000},
      {1253, 5000},
      {2070, 5000},
      {2563, 5000},
      {4444, 5000},
      {4530, 5000},
      {5007, 5000},
      {7964, 5000},
      {4000, 5000},
      {5336, 5000},
      {7581, 5000},
      {4294967188, 5000},
      // Undecided by an earlier portfolio within 3,000,000 nodes.
      {30584, 60000},
      {91620, 5000},
      {148050, 20000},
      // 135,578 nodes before reserve cards were laid only where a chain covers them, 254,270
      // since: the restarts' shuffles draw once for each move a layout has, so fewer moves give
      // other orders.
      {429865, 300000},
      {838853, 5000},
      {875241, 5000},
      // The most nodes of deals 1..1,000,000 now.
      {774787, 400000},
  };
  for (const Hard& h : hard) {
    SCOPED_TRACE(h.deal);
    const Position p = DealPosition(DealDeck(h.deal));
    const SolveResult r = Solve(p, SolveGoal::AnySolution, SolveBudget{0, h.nodes});
    ASSERT_EQ(r.verdict, SolveVerdict::Winnable);
    EXPECT_TRUE(Replays(p, r));
    EXPECT_EQ(r.firstCardMoves, r.cardMoves);
  }
}

// The shortening keeps the best line it found: never longer than the first, never below the
// floor it proves, and proven shortest only when the floor meets it.
TEST(Solver, ShorteningNeverLengthensTheFirstLine) {
  for (const std::uint32_t deal : {4u, 39u, 86u, 260u, 294u}) {
    SCOPED_TRACE(deal);
    const Position p = DealPosition(DealDeck(deal));
    SolveBudget budget{0, 0};
    budget.shortenNodes = 60000;
    const SolveResult r = Solve(p, SolveGoal::FewestMoves, budget);
    ASSERT_EQ(r.verdict, SolveVerdict::Winnable);
    EXPECT_TRUE(Replays(p, r));
    EXPECT_LE(r.cardMoves, r.firstCardMoves);
    EXPECT_LE(r.floor, r.cardMoves);
    EXPECT_GE(r.floor, kCardCount);
    EXPECT_EQ(r.shortest, r.floor == r.cardMoves);
    EXPECT_LE(r.nodes, r.nodesFirst + 60000);
  }
}

// Deal 137's shortest way (106) took the proof 35 million nodes, most of them on the orders in
// which cards go home between the two moves onto rows, and 754,635 with the shuffled restarts
// beside the search that proves it, as deal 3640's took 167,591: that search runs alone now.
TEST(Solver, TheShortestWayOfAHardDealIsProvenWithinItsNodes) {
  struct Proof {
    std::uint32_t deal;
    int fewest;
    std::uint64_t nodes;
  };
  for (const Proof& proof : {Proof{137, 106, 500000}, Proof{3640, 106, 60000}}) {
    SCOPED_TRACE(proof.deal);
    const Position p = DealPosition(DealDeck(proof.deal));
    const SolveResult r = Solve(p, SolveGoal::FewestMoves, SolveBudget{0, proof.nodes});
    ASSERT_EQ(r.verdict, SolveVerdict::Winnable);
    EXPECT_TRUE(r.shortest);
    EXPECT_EQ(r.cardMoves, proof.fewest);
    EXPECT_TRUE(Replays(p, r));
  }
}

// Positions lost on a random walk: the searches beside each other share the layouts they have
// tried to the end, so a loss is proven in about half the nodes it took when each of them had
// to try every layout itself (10,019 and 51,002).
TEST(Solver, ALossIsProvenWithinItsNodes) {
  struct Walk {
    std::uint32_t deal;
    int moves;
    std::uint64_t nodes;
  };
  for (const Walk& walk : {Walk{32, 500, 6000}, Walk{16, 500, 30000}}) {
    SCOPED_TRACE(walk.deal);
    const SolveResult r = Solve(test::RandomWalk(walk.deal, walk.moves), SolveGoal::AnySolution,
                                SolveBudget{0, walk.nodes});
    EXPECT_EQ(r.verdict, SolveVerdict::Lost);
    EXPECT_EQ(r.stop, SolveStop::Done);
  }
}

// Off the solution's line, reserve cards laid where no chain of reserve cards leads down to a row
// card that covers them were dead ends the search tried one card after another. Left out, the
// same layouts are searched and decided in a fraction of the nodes they took before.
TEST(Solver, AReserveCardIsLaidOnlyWhereAChainCanCoverIt) {
  struct Walk {
    std::uint32_t deal;
    int moves;
    SolveVerdict verdict;
    std::uint64_t nodes;  // with whole chains; without them 1,855, 352, 32,095 and 34,232
  };
  const Walk walks[] = {
      {87, 400, SolveVerdict::Lost, 800},
      {14, 600, SolveVerdict::Lost, 100},
      {61, 600, SolveVerdict::Winnable, 2000},
      {32, 400, SolveVerdict::Winnable, 3000},
  };
  for (const Walk& walk : walks) {
    SCOPED_TRACE(walk.deal);
    const Position p = test::RandomWalk(walk.deal, walk.moves);
    SolveBudget budget{0, walk.nodes};
    const SolveResult r = Solve(p, SolveGoal::AnySolution, budget);
    EXPECT_EQ(r.verdict, walk.verdict);
    EXPECT_EQ(r.stop, SolveStop::Done);
    if (r.verdict == SolveVerdict::Winnable) {
      EXPECT_TRUE(Replays(p, r));
    }

    budget.asCounted = true;
    EXPECT_EQ(Solve(p, SolveGoal::AnySolution, budget).verdict, SolveVerdict::Unknown);
    budget.nodes = 0;
    EXPECT_EQ(Solve(p, SolveGoal::AnySolution, budget).verdict, walk.verdict);
  }
}

// A depth-first search without a bound may wander tens of thousands of moves deep. Out of room
// for its stack, the guided search leaves the race and the shuffled restarts, whose runs stay
// short, go on to a solution, where the search the deal space is counted with stops for memory.
TEST(Solver, ASearchOutOfRoomForItsStackLeavesTheOthersToGoOn) {
  const Position p = test::RandomWalk(32, 100);
  SolveBudget budget{0, 60000, std::size_t{1} << 20};
  const SolveResult r = Solve(p, SolveGoal::AnySolution, budget);
  ASSERT_EQ(r.verdict, SolveVerdict::Winnable);
  EXPECT_TRUE(Replays(p, r));
  EXPECT_LE(r.peakBytes, budget.memoryBytes);

  budget.asCounted = true;
  const SolveResult counted = Solve(p, SolveGoal::AnySolution, budget);
  EXPECT_EQ(counted.verdict, SolveVerdict::Unknown);
  EXPECT_EQ(counted.stop, SolveStop::Memory);
}

int CardsHome(const Position& p) {
  int home = 0;
  for (const PackedCard top : p.foundations) home += top < 0 ? 0 : top / 4 + 1;
  return home;
}

// A random legal move, the stock's click weighed like any other.
Move RandomMove(const Position& p, std::mt19937& random) {
  const MoveList moves = LegalMoves(p);
  std::uniform_int_distribution<std::size_t> pick(0, moves.size() - 1);
  return moves.items[pick(random)];
}

TEST(Solver, EverySolutionOfDealsAndPlayedPositionsReplaysToAWin) {
  std::mt19937 random(20261218);
  std::uniform_int_distribution<std::uint32_t> deal(1, kLastDealNumber);
  std::uniform_int_distribution<int> played(0, 80);
  int solved = 0;
  for (int i = 0; i < 36; ++i) {
    Position p = DealPosition(DealDeck(deal(random)));
    for (int n = played(random); n > 0 && !LegalMoves(p).empty(); --n) {
      ApplyInPlace(p, RandomMove(p, random));
    }
    const SolveGoal goal = i % 3 == 0 ? SolveGoal::FewestMoves : SolveGoal::AnySolution;
    // Past the guided search's first slice, so that the shuffled restarts find some solutions.
    const SolveResult r = Solve(p, goal, SolveBudget{0, 12000});
    SCOPED_TRACE(i);
    if (r.verdict == SolveVerdict::Winnable) {
      ++solved;
      EXPECT_TRUE(Replays(p, r));
      EXPECT_GE(r.cardMoves, kCardCount - CardsHome(p));
    }
  }
  EXPECT_GE(solved, 24);  // most deals are won, and quickly
}

}  // namespace
}  // namespace morva
