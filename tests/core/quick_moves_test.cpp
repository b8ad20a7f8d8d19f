// SPDX-License-Identifier: GPL-3.0-or-later
// Where a double-click sends a card: a foundation first, then the first row it fits, else
// nowhere; and that it is one ordinary move.

#include <gtest/gtest.h>

#include "game/notation.h"
#include "support/deals.h"

namespace morva {
namespace {

using namespace test;

// After an in-order deal the row tops are: 1 K hearts, 15 J hearts, 29 10 clubs, 43 9 clubs,
// 56 8 hearts, 68 8 clubs, 80 7 hearts, 92 7 clubs.
class Quick : public ::testing::Test {
 protected:
  void SetUp() override {
    f.settings().switches.set(Switch::Sound, false);
    DealInOrder(f.session(), f.settings(), f.random);
  }
  std::string target(int cell) {
    const auto m = QuickMove(g.session().position(), cell);
    return m ? std::to_string(LandingCell(g.session().position(), *m)) : "none";
  }
  Fixture f;
  test::Fixture& g = f;
};

TEST_F(Quick, FoundationFirstThenTheFirstRowThenNothing) {
  EXPECT_EQ(target(80), "69") << "7 of hearts: the 8 of clubs in row 5";
  EXPECT_EQ(target(43), "none") << "9 of clubs: no red 10 on top anywhere";
  PutCard(g.session(), 15, Card(8, kDiamonds));  // now two rows take the 7 of clubs: 56 and 15
  EXPECT_EQ(target(92), "16") << "the first row in row order";
  PutCard(g.session(), 56, Card(1, kHearts));
  EXPECT_EQ(target(56), "104") << "an ace opens the first empty foundation";
  PutCard(g.session(), 104, Card(1, kHearts));
  PutCard(g.session(), 57, Card(2, kHearts));
  PutCard(g.session(), 29, Card(3, kClubs));
  EXPECT_EQ(target(57), "104") << "onto its ace, though the 3 of clubs would take it too";
  EXPECT_EQ(target(1), "none") << "a king fits no row top and no foundation";
  EXPECT_EQ(target(0), "none") << "a closed card is not picked up";
  EXPECT_EQ(target(104), "none") << "a foundation card stays";
  EXPECT_EQ(target(kStockCell), "none");
}

TEST_F(Quick, TheWasteTopAndOneOrdinaryMove) {
  EXPECT_EQ(target(kWasteTopCell), "none") << "an empty waste";
  g.actions().stockClick();
  PutCard(g.session(), kWasteTopCell, Card(6, kClubs));
  ASSERT_EQ(target(kWasteTopCell), "81") << "6 of clubs on the 7 of hearts";
  f.settings().switches.set(Switch::Collector, true);
  const int moves = g.session().position().moves;
  ASSERT_TRUE(g.actions().doubleClick(kWasteTopCell));
  EXPECT_EQ(g.session().position().moves, moves + 1);
  EXPECT_EQ(CellCard(g.session().position(), 81), Card(6, kClubs));
  EXPECT_TRUE(g.session().canUndo());
  EXPECT_EQ(CellsDisagree(g.view(), g.session(), g.settings()), "");
  EXPECT_FALSE(g.actions().doubleClick(1)) << "nowhere to go: nothing happens";
  EXPECT_EQ(g.session().position().moves, moves + 1);
}

}  // namespace
}  // namespace morva
