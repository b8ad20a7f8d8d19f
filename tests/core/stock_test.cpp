// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "support/deals.h"

namespace morva {
namespace {

using namespace test;

class Stock : public ::testing::Test {
 protected:
  void SetUp() override {
    f.game.switches.set(Switch::Sound, false);
    DealInOrder(f);
  }
  Game& g = f.game;
  Fixture f;
};

TEST_F(Stock, TurnsAllSeventySixThenTurnsTheWasteBackInTheSameOrder) {
  std::vector<CardId> firstPass;
  for (int click = 1; click <= 76; ++click) {
    const CardId top = g.session.position().stockTop();
    StockClick(g);
    firstPass.push_back(top);
    EXPECT_EQ(CellCard(g.session.position(), kWasteTopCell), top);
    EXPECT_TRUE(CanPickUp(g.session.position(), kWasteTopCell));
    if (click == 1) {
      EXPECT_EQ(g.board[kWasteBelowCell].picture.number, kEmptyPileMarker);
    } else {
      EXPECT_EQ(g.board[kWasteBelowCell].picture,
                (Picture{firstPass[click - 2], kFaceUp, kDefaultColour}));
      EXPECT_FALSE(CanPickUp(g.session.position(), kWasteBelowCell));
    }
  }
  EXPECT_EQ(g.session.position().stockCount, 0);
  EXPECT_EQ(g.session.position().wasteCount, 76);
  EXPECT_EQ(g.board[kStockCell].picture.number, kEmptyPileMarker);

  StockClick(g);  // the 77th turns the waste back
  EXPECT_EQ(g.session.position().stockCount, 76);
  EXPECT_EQ(g.session.position().wasteCount, 0);
  EXPECT_EQ(g.board[kStockCell].picture, (Picture{kFirstBack, kFaceDown, kDefaultColour}));
  EXPECT_EQ(CellCard(g.session.position(), kStockCell), firstPass[0]);
  EXPECT_EQ(g.board[kWasteTopCell].picture.number, kEmptyPileMarker);
  EXPECT_EQ(g.board[kWasteBelowCell].picture.number, kEmptyPileMarker);
  EXPECT_FALSE(CanPickUp(g.session.position(), kWasteTopCell));

  for (int click = 0; click < 76; ++click) {
    StockClick(g);
    EXPECT_EQ(CellCard(g.session.position(), kWasteTopCell), firstPass[click]) << click;
  }
  EXPECT_EQ(g.session.position().moves, 0);
  EXPECT_EQ(CheckCardsAccountedFor(g), "");
}

TEST_F(Stock, DealSoundOnlyWhenTurningACard) {
  f.game.switches.set(Switch::Sound, true);
  for (int i = 0; i < 76; ++i) StockClick(g);
  EXPECT_EQ(f.sound.count("deal.wav"), 76);
  StockClick(g);
  EXPECT_EQ(f.sound.count("deal.wav"), 76);
}

// Plays the waste top to a foundation, as a drop there would.
void PlayWasteTop(Game& g) {
  EditPosition(g, [&](Position& p) {
    p.foundations[0] = -1;
  });  // whatever it is, it fits there for this test
  EditPosition(g, [&](Position& p) {
    p.waste[p.wasteCount - 1] = static_cast<PackedCard>(Card(1, kClubs));
  });
  ASSERT_TRUE(PlayMove(g, Move::Card(WastePlace(), FoundationPlace(0))));
}

TEST_F(Stock, PlayingTheWasteTopShowsTheCardsBeneath) {
  for (int i = 0; i < 3; ++i) StockClick(g);
  const CardId w0 = g.session.position().waste[0], w1 = g.session.position().waste[1];

  PlayWasteTop(g);  // three were on the waste
  EXPECT_EQ(g.board[kWasteTopCell].picture, (Picture{w1, kFaceUp, kDefaultColour}));
  EXPECT_TRUE(CanPickUp(g.session.position(), kWasteTopCell));
  EXPECT_EQ(g.board[kWasteBelowCell].picture, (Picture{w0, kFaceUp, kDefaultColour}));
  EXPECT_FALSE(CanPickUp(g.session.position(), kWasteBelowCell));

  PlayWasteTop(g);  // two
  EXPECT_EQ(CellCard(g.session.position(), kWasteTopCell), w0);
  EXPECT_EQ(g.board[kWasteBelowCell].picture.number, kEmptyPileMarker);

  PlayWasteTop(g);  // one
  EXPECT_EQ(g.board[kWasteTopCell].picture.number, kEmptyPileMarker);
  EXPECT_EQ(g.board[kWasteBelowCell].picture.number, kEmptyPileMarker);
  EXPECT_FALSE(CanPickUp(g.session.position(), kWasteTopCell));
  EXPECT_EQ(CellCard(g.session.position(), kWasteTopCell), kNoCard);
  EXPECT_EQ(g.session.position().wasteCount, 0);
  EXPECT_EQ(g.session.position().moves, 3);
}

TEST_F(Stock, EmptyStockAndWasteDoNothing) {
  for (int i = 0; i < 76; ++i) StockClick(g);
  for (int i = 0; i < 76; ++i) PlayWasteTop(g);
  const auto before = g.board.cells;
  f.game.switches.set(Switch::Sound, true);
  f.sound.played.clear();
  StockClick(g);
  EXPECT_TRUE(f.sound.played.empty());
  EXPECT_EQ(g.session.position().stockCount, 0);
  for (int i = 0; i < kCellCount; ++i) EXPECT_EQ(g.board[i].picture, before[i].picture) << i;
}

TEST_F(Stock, ShowCardsShowsTheStockFaceButNeverLetsItBePicked) {
  f.game.switches.set(Switch::ShowCards, true);
  StockClick(g);
  EXPECT_EQ(g.board[kStockCell].picture,
            (Picture{g.session.position().stockTop(), kFaceUp, kDefaultColour}));
  EXPECT_FALSE(CanPickUp(g.session.position(), kStockCell));
}

}  // namespace
}  // namespace morva
