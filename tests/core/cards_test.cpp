// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "cards/cards.h"
#include "cards/deck.h"
#include "support/fairness.h"
#include "support/fakes.h"

namespace morva {
namespace {

// Pins down the card numbering, the two rules for placing a card, and the shuffle. The rule tests
// build a fresh card table with Table(), name their cards through Card() and walk a list of moving
// card, target and verdict, so a new case is one more row. The shuffle tests work on 104 entries
// with generators of a fixed seed or a fixed draw, so a failure repeats on the next run.
CardTable Table() {
  CardTable t{};
  BuildCardTable(t);
  return t;
}

// number = 4 * (rank - 1) + suit position (clubs, diamonds, hearts, spades)
constexpr CardId Card(int rank, int suit) {
  // Card(12, H) is 4 * 11 + 2 = 46, and Card(13, S) is 51, the highest.
  return 4 * (rank - 1) + suit;
}
constexpr int C = 0, D = 1, H = 2, S = 3;

TEST(CardTable, SampleNumbers) {
  const CardTable t = Table();
  struct Case {
    CardId id;
    int rank, suit, red;
  };
  // The table's suit is not the position used in the number: 50 = 4 * 12 + 2 is at position 2, yet
  // its suit is 1.
  for (const Case& c :
       {Case{0, 1, 3, 0}, Case{1, 1, 0, 1}, Case{50, 13, 1, 1}, Case{51, 13, 2, 0}}) {
    EXPECT_EQ(t[c.id].rank, c.rank) << c.id;
    EXPECT_EQ(t[c.id].suit, c.suit) << c.id;
    EXPECT_EQ(t[c.id].isRed, c.red) << c.id;
    EXPECT_EQ(t[c.id].id, c.id);
  }
}

TEST(Rules, FitsOnRow) {
  const CardTable t = Table();
  struct Case {
    CardId moving, target;
    bool fits;
    const char* what;
  };
  // A card fits when its rank is one lower and its colour differs. Apart from the twins, each
  // refused row breaks just one of these conditions.
  const Case cases[] = {
      {Card(12, H), Card(13, S), true, "red 12 on black 13"},
      {Card(12, D), Card(13, C), true, "red 12 on the other black 13"},
      {Card(12, C), Card(13, S), false, "black 12 on black 13"},
      {Card(12, H), Card(13, D), false, "red 12 on red 13"},
      {Card(13, H), Card(13, S), false, "13 on a 13: no rank 14"},
      {Card(13, C), Card(1, H), false, "13 on an ace"},
      {Card(7, H), Card(7, S), false, "equal ranks, other colours"},
      {Card(7, H), Card(7, H), false, "twins"},
      {Card(5, D), Card(6, C), true, "suit ignored: 5 of diamonds on 6 of clubs"},
      {Card(5, D), Card(6, S), true, "suit ignored: 5 of diamonds on 6 of spades"},
      {Card(6, C), Card(5, D), false, "one rank lower is not one higher"},
      {Card(1, S), Card(2, H), true, "black ace on red 2"},
  };
  for (const Case& c : cases) EXPECT_EQ(FitsOnRow(t, c.moving, c.target), c.fits) << c.what;
}

TEST(Rules, FitsOnFoundation) {
  const CardTable t = Table();
  struct Case {
    CardId moving, top;
    bool fits;
    const char* what;
  };
  // With kNoCard as top, rank 1 is needed; otherwise the same suit, one rank higher.
  const Case cases[] = {
      {Card(1, C), kNoCard, true, "ace of clubs opens an empty foundation"},
      {Card(1, H), kNoCard, true, "ace of hearts opens an empty foundation"},
      {Card(2, H), kNoCard, false, "a 2 on an empty foundation"},
      {Card(2, H), Card(1, H), true, "2 of hearts on ace of hearts"},
      {Card(2, H), Card(1, D), false, "2 of hearts on ace of diamonds"},
      {Card(1, H), Card(1, H), false, "the twin on its twin"},
      {Card(1, S), Card(5, S), false, "an ace on a started foundation"},
      {Card(13, S), Card(12, S), true, "13 completes its suit"},
      {Card(1, S), Card(13, S), false, "nothing goes on a full foundation"},
      {Card(12, S), Card(13, S), false, "nor a 12"},
      {kNoCard, kNoCard, false, "no card never fits"},
  };
  for (const Case& c : cases) EXPECT_EQ(FitsOnFoundation(t, c.moving, c.top), c.fits) << c.what;
}

TEST(Shuffle, KeepsEveryCardTwice) {
  test::SeededRandom random(7);
  DeckCards deck{};
  for (int round = 0; round < 50; ++round) {
    // Refilled each round while the generator runs on, so every round shuffles the same start with
    // further draws.
    FillDeck(deck);
    ShuffleDeck(deck, random);
    std::array<int, 52> count{};
    for (CardId c : deck) ++count[c];
    for (int n : count) ASSERT_EQ(n, 2);
  }
}

TEST(Shuffle, DrawsBelowOneNeverReachPastTheEnd) {
  test::ScriptedRandom random;
  // The largest float below 1: scaled by 104 it stays just under 104 and truncates to 103, the
  // last index.
  random.after = std::nextafter(1.0f, 0.0f);
  DeckCards deck{};
  FillDeck(deck);
  ShuffleDeck(deck, random);  // every draw picks the position itself: nothing moves
  for (int k = 0; k < 104; ++k) EXPECT_EQ(deck[k], k % 52);
}

// Every position receives every one of the 104 deck entries equally often, position 103
// included: a chi-square test per position against the uniform distribution.
TEST(Shuffle, EveryPositionIsFair) {
  test::SeededRandom random(12345);
  // Returned by reference, so the generator's state carries on from call to call.
  const auto seen = test::ExpectEveryPositionFair([&](int) -> Random& { return random; });
  // The old shuffle never left the last entry at position 103.
  EXPECT_GT(seen[103][103], 0);
}

}  // namespace
}  // namespace morva
