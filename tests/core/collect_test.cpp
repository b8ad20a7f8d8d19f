// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "support/deals.h"

namespace morva {
namespace {

using namespace test;

class Collector : public ::testing::Test {
 protected:
  void SetUp() override {
    f.settings().switches.set(Switch::Sound, false);
    DealInOrder(f.session(), f.settings(), f.random);
  }
  Fixture f;
  test::Fixture& g = f;
};

// Row 0 holds cells 0 and 1 after the deal, row 3 cells 39 to 43: 2 and 44 are their next places.
TEST_F(Collector, TakesAFollowerInAHigherCellInTheSameScan) {
  PutOnRow(g.session(), 2, Card(1, kHearts));
  PutOnRow(g.session(), 44, Card(2, kHearts));
  g.actions().collect();
  EXPECT_EQ(CellCard(g.session().position(), 104), Card(2, kHearts));
  EXPECT_EQ(g.session().position().moves, 2);
  EXPECT_FALSE(g.view().cells[2].visible);
  EXPECT_FALSE(g.view().cells[44].visible);
  EXPECT_TRUE(CanPickUp(g.session().position(), 1));
  EXPECT_TRUE(CanPickUp(g.session().position(), 43));
}

TEST_F(Collector, TakesAFollowerInALowerCellInTheNextPass) {
  PutOnRow(g.session(), 44, Card(1, kHearts));
  PutOnRow(g.session(), 2, Card(2, kHearts));
  g.actions().collect();
  EXPECT_EQ(CellCard(g.session().position(), 104), Card(2, kHearts));
  EXPECT_EQ(g.session().position().moves, 2);
}

TEST_F(Collector, TurnsUpTheCardBeneathAndMarksAnEmptiedRowStart) {
  // Row 7: cell 91 face down, 92 open. An ace on 92 leaves 91 turned up.
  PutCard(g.session(), 92, Card(1, kClubs));
  const CardId beneath = CellCard(g.session().position(), 91);
  g.actions().collect();
  EXPECT_EQ(g.view().cells[91].picture, (Picture{beneath, kFaceUp, kDefaultColour}));
  EXPECT_TRUE(CanPickUp(g.session().position(), 91));
  EXPECT_TRUE(CellOpen(g.session().position(), 91));

  // An ace alone at a row start leaves the empty-cell marker.
  ClearRow(g.session(), 13);
  PutCard(g.session(), 13, Card(1, kDiamonds));
  g.actions().collect();
  EXPECT_EQ(g.view().cells[13].picture.number, kEmptyCellMarker);
  EXPECT_EQ(CellCard(g.session().position(), 13), kNoCard);
  EXPECT_TRUE(g.view().cells[13].visible);
}

TEST_F(Collector, NeverTakesTheWasteTop) {
  while (g.session().position().stockTop() % 52 >= 4)
    g.actions().stockClick();  // bring an ace to the waste
  g.actions().stockClick();
  ASSERT_EQ(CellCard(g.session().position(), kWasteTopCell) / 4, 0);
  g.actions().collect();
  EXPECT_EQ(g.session().position().moves, 0);
  EXPECT_EQ(CellCard(g.session().position(), 104), kNoCard);
}

TEST_F(Collector, ReleasesRunItOnlyWhenSwitchedOn) {
  PutCard(g.session(), 92, Card(1, kClubs));
  g.actions().release();  // a release with no drag in progress
  EXPECT_EQ(CellCard(g.session().position(), 104), kNoCard);
  f.settings().switches.set(Switch::Collector, true);
  g.actions().release();
  EXPECT_EQ(CellCard(g.session().position(), 104), Card(1, kClubs));
}

// Lays out a finished board but for the given foundation's last card, which lies on row 0.
void AlmostWon(Fixture& g) {
  test::AlmostWon(g.session(), 0);
}

TEST_F(Collector, WinIsRecordedOnceAndVictoryStartsInTheSameRelease) {
  AlmostWon(g);
  f.settings().switches.set(Switch::Collector, true);
  EditPosition(g.session(), [&](Position& p) { p.moves = 150; });
  g.actions().release();
  EXPECT_EQ(CellCard(g.session().position(), 104), Card(13, kClubs));
  EXPECT_EQ(g.settings().highscores[0].moves, 151);
  EXPECT_TRUE(f.table.timer1);
  EXPECT_TRUE(f.table.timer2);

  g.victory().stop();
  g.actions().release();  // a later release on the finished board adds nothing
  EXPECT_EQ(g.settings().highscores[1].moves, 999);
  EXPECT_FALSE(f.table.timer1);

  g.victory().start();  // the right button still starts it at any time
  EXPECT_TRUE(f.table.timer1);
}

TEST_F(Collector, SevenCompleteAndATwelveIsNoWin) {
  AlmostWon(g);
  // The king moves to another row instead: an action, and still a twelve on clubs.
  ASSERT_TRUE(g.actions().playMove(Move::Card(RowPlace(0), RowPlace(1))));
  EXPECT_EQ(g.session().position().moves, 1);
  EXPECT_FALSE(f.table.timer1);
  EXPECT_FALSE(g.session().isWon());
  EXPECT_EQ(g.settings().highscores[0].moves, 999);
}

TEST_F(Collector, TheNextDealCanBeWonAgain) {
  AlmostWon(g);
  f.settings().switches.set(Switch::Collector, true);
  g.actions().release();
  ASSERT_TRUE(g.session().isWon());
  NewGame(g.session(), g.settings(), g.random);
  EXPECT_FALSE(g.session().isWon());
  AlmostWon(g);
  g.actions().release();
  EXPECT_EQ(g.settings().highscores[1].moves, 1);
}

}  // namespace
}  // namespace morva
