#include <gtest/gtest.h>

#include "support/deals.h"

namespace morva {
namespace {

using namespace test;

class Collector : public ::testing::Test {
 protected:
  void SetUp() override {
    f.options.set(Switch::Sound, false);
    DealInOrder(f);
  }
  Fixture f;
  Game& g = f.game;
};

// Row 0 holds cells 0 and 1 after the deal, row 3 cells 39 to 43: 2 and 44 are their next places.
TEST_F(Collector, TakesAFollowerInAHigherCellInTheSameScan) {
  PutOnRow(g, 2, Card(1, kHearts));
  PutOnRow(g, 44, Card(2, kHearts));
  AutoCollect(g, nullptr);
  EXPECT_EQ(g.board[104].CardId, Card(2, kHearts));
  EXPECT_EQ(g.pos.moves, 2);
  EXPECT_FALSE(g.board[2].visible);
  EXPECT_FALSE(g.board[44].visible);
  EXPECT_EQ(g.board[1].CanPickUp, 1);
  EXPECT_EQ(g.board[43].CanPickUp, 1);
}

TEST_F(Collector, TakesAFollowerInALowerCellInTheNextPass) {
  PutOnRow(g, 44, Card(1, kHearts));
  PutOnRow(g, 2, Card(2, kHearts));
  AutoCollect(g, nullptr);
  EXPECT_EQ(g.board[104].CardId, Card(2, kHearts));
  EXPECT_EQ(g.pos.moves, 2);
}

TEST_F(Collector, TurnsUpTheCardBeneathAndMarksAnEmptiedRowStart) {
  // Row 7: cell 91 face down, 92 open. An ace on 92 leaves 91 turned up.
  PutCard(g, 92, Card(1, kClubs));
  const CardId beneath = g.board[91].CardId;
  AutoCollect(g, nullptr);
  EXPECT_EQ(g.board[91].picture, (Picture{beneath, kFaceUp, kDefaultColour}));
  EXPECT_EQ(g.board[91].CanPickUp, 1);
  EXPECT_TRUE(g.board[91].IsOpen);

  // An ace alone at a row start leaves the empty-cell marker.
  ClearRow(g, 13);
  PutCard(g, 13, Card(1, kDiamonds));
  AutoCollect(g, nullptr);
  EXPECT_EQ(g.board[13].picture.number, kEmptyCellMarker);
  EXPECT_EQ(g.board[13].CardId, kNoCard);
  EXPECT_TRUE(g.board[13].visible);
}

TEST_F(Collector, NeverTakesTheWasteTop) {
  while (g.pos.stockTop() % 52 >= 4) StockClick(g);  // bring an ace to the waste
  StockClick(g);
  ASSERT_EQ(g.board[kWasteTopCell].CardId / 4, 0);
  AutoCollect(g, nullptr);
  EXPECT_EQ(g.pos.moves, 0);
  EXPECT_EQ(g.board[104].CardId, kNoCard);
}

TEST_F(Collector, ReleasesRunItOnlyWhenSwitchedOn) {
  PutCard(g, 92, Card(1, kClubs));
  Release(g, 92, 0, 0);  // a release with no drag in progress
  EXPECT_EQ(g.board[104].CardId, kNoCard);
  f.options.set(Switch::Collector, true);
  Release(g, 50, 0, 0);
  EXPECT_EQ(g.board[104].CardId, Card(1, kClubs));
}

// Lays out a finished board but for the given foundation's last card, which lies on row 0.
void AlmostWon(Game& g) {
  test::AlmostWon(g, 0);
}

TEST_F(Collector, WinIsRecordedOnceAndVictoryStartsInTheSameRelease) {
  AlmostWon(g);
  f.options.set(Switch::Collector, true);
  g.pos.moves = 150;
  Release(g, 0, 0, 0);
  EXPECT_EQ(g.board[104].CardId, Card(13, kClubs));
  EXPECT_EQ(g.Highscores[0].Moves, 151);
  EXPECT_TRUE(f.table.timer1);
  EXPECT_TRUE(f.table.timer2);

  StopVictory(g);
  Release(g, 104, 0, 0);  // a later release on the finished board adds nothing
  EXPECT_EQ(g.Highscores[1].Moves, 999);
  EXPECT_FALSE(f.table.timer1);

  StartVictory(g);  // the right button still starts it at any time
  EXPECT_TRUE(f.table.timer1);
}

TEST_F(Collector, SevenCompleteAndATwelveIsNoWin) {
  AlmostWon(g);
  CheckWin(g);
  EXPECT_FALSE(f.table.timer1);
  EXPECT_EQ(g.Highscores[0].Moves, 999);
}

TEST_F(Collector, TheNextDealCanBeWonAgain) {
  AlmostWon(g);
  f.options.set(Switch::Collector, true);
  Release(g, 0, 0, 0);
  ASSERT_TRUE(g.recorded);
  NewGame(g);
  EXPECT_FALSE(g.recorded);
  AlmostWon(g);
  Release(g, 0, 0, 0);
  EXPECT_EQ(g.Highscores[1].Moves, 1);
}

}  // namespace
}  // namespace morva
