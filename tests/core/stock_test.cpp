#include <gtest/gtest.h>

#include "support/deals.h"

namespace morva {
namespace {

using namespace test;

class Stock : public ::testing::Test {
 protected:
  void SetUp() override {
    f.options.set(Switch::Sound, false);
    DealInOrder(f);
  }
  Game& g = f.game;
  Fixture f;
};

TEST_F(Stock, TurnsAllSeventySixThenTurnsTheWasteBackInTheSameOrder) {
  std::vector<CardId> firstPass;
  for (int click = 1; click <= 76; ++click) {
    const CardId top = g.pos.stockTop();
    StockClick(g);
    firstPass.push_back(top);
    EXPECT_EQ(g.board[kWasteTopCell].CardId, top);
    EXPECT_EQ(g.board[kWasteTopCell].CanPickUp, 1);
    if (click == 1) {
      EXPECT_EQ(g.board[kWasteBelowCell].picture.number, kEmptyPileMarker);
    } else {
      EXPECT_EQ(g.board[kWasteBelowCell].picture,
                (Picture{firstPass[click - 2], kFaceUp, kDefaultColour}));
      EXPECT_EQ(g.board[kWasteBelowCell].CanPickUp, 0);
    }
  }
  EXPECT_EQ(g.pos.stockCount, 0);
  EXPECT_EQ(g.pos.wasteCount, 76);
  EXPECT_EQ(g.board[kStockCell].picture.number, kEmptyPileMarker);

  StockClick(g);  // the 77th turns the waste back
  EXPECT_EQ(g.pos.stockCount, 76);
  EXPECT_EQ(g.pos.wasteCount, 0);
  EXPECT_EQ(g.board[kStockCell].picture, (Picture{kFirstBack, kFaceDown, kDefaultColour}));
  EXPECT_EQ(g.board[kStockCell].CardId, firstPass[0]);
  EXPECT_EQ(g.board[kWasteTopCell].picture.number, kEmptyPileMarker);
  EXPECT_EQ(g.board[kWasteBelowCell].picture.number, kEmptyPileMarker);
  EXPECT_EQ(g.board[kWasteTopCell].CanPickUp, 0);

  for (int click = 0; click < 76; ++click) {
    StockClick(g);
    EXPECT_EQ(g.board[kWasteTopCell].CardId, firstPass[click]) << click;
  }
  EXPECT_EQ(g.pos.moves, 0);
  EXPECT_EQ(CheckCardsAccountedFor(g), "");
}

TEST_F(Stock, DealSoundOnlyWhenTurningACard) {
  f.options.set(Switch::Sound, true);
  for (int i = 0; i < 76; ++i) StockClick(g);
  EXPECT_EQ(f.sound.count("deal.wav"), 76);
  StockClick(g);
  EXPECT_EQ(f.sound.count("deal.wav"), 76);
}

// Plays the waste top to a foundation, as a drop there would.
void PlayWasteTop(Game& g) {
  g.pos.foundations[0] = -1;  // whatever it is, it fits there for this test
  g.pos.waste[g.pos.wasteCount - 1] = static_cast<PackedCard>(Card(1, kClubs));
  MakeMove(g, Move::Card(WastePlace(), FoundationPlace(0)));
}

TEST_F(Stock, PlayingTheWasteTopShowsTheCardsBeneath) {
  for (int i = 0; i < 3; ++i) StockClick(g);
  const CardId w0 = g.pos.waste[0], w1 = g.pos.waste[1];

  PlayWasteTop(g);  // three were on the waste
  EXPECT_EQ(g.board[kWasteTopCell].picture, (Picture{w1, kFaceUp, kDefaultColour}));
  EXPECT_EQ(g.board[kWasteTopCell].CanPickUp, 1);
  EXPECT_EQ(g.board[kWasteBelowCell].picture, (Picture{w0, kFaceUp, kDefaultColour}));
  EXPECT_EQ(g.board[kWasteBelowCell].CanPickUp, 0);

  PlayWasteTop(g);  // two
  EXPECT_EQ(g.board[kWasteTopCell].CardId, w0);
  EXPECT_EQ(g.board[kWasteBelowCell].picture.number, kEmptyPileMarker);

  PlayWasteTop(g);  // one
  EXPECT_EQ(g.board[kWasteTopCell].picture.number, kEmptyPileMarker);
  EXPECT_EQ(g.board[kWasteBelowCell].picture.number, kEmptyPileMarker);
  EXPECT_EQ(g.board[kWasteTopCell].CanPickUp, 0);
  EXPECT_EQ(g.board[kWasteTopCell].CardId, kNoCard);
  EXPECT_EQ(g.pos.wasteCount, 0);
  EXPECT_EQ(g.pos.moves, 3);
}

TEST_F(Stock, EmptyStockAndWasteDoNothing) {
  for (int i = 0; i < 76; ++i) StockClick(g);
  for (int i = 0; i < 76; ++i) PlayWasteTop(g);
  const auto before = g.board.cells;
  f.options.set(Switch::Sound, true);
  f.sound.played.clear();
  StockClick(g);
  EXPECT_TRUE(f.sound.played.empty());
  EXPECT_EQ(g.pos.stockCount, 0);
  for (int i = 0; i < kCellCount; ++i) EXPECT_EQ(g.board[i].picture, before[i].picture) << i;
}

TEST_F(Stock, ShowCardsShowsTheStockFaceButNeverLetsItBePicked) {
  f.options.set(Switch::ShowCards, true);
  StockClick(g);
  EXPECT_EQ(g.board[kStockCell].picture, (Picture{g.pos.stockTop(), kFaceUp, kDefaultColour}));
  EXPECT_EQ(g.board[kStockCell].CanPickUp, 0);
}

}  // namespace
}  // namespace morva
