// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "support/deals.h"

namespace morva {
namespace {

using namespace test;

// Clicks through the stock and plays cards off the waste, then checks the position, the pictures
// in the view's cells and the sounds played. Each test starts from the deal made in SetUp with
// sound off; those that listen for sounds switch it on themselves. PlayWasteTop edits the position
// before its move, so that the move is accepted whatever was dealt.
class Stock : public ::testing::Test {
 protected:
  void SetUp() override {
    f.settings().switches.set(Switch::Sound, false);
    DealInOrder(f.session(), f.settings(), f.random);
  }
  // Another name for f. It is bound before f is constructed, which the language allows as long as
  // nothing is read through it until then.
  test::Fixture& g = f;
  Fixture f;
};

TEST_F(Stock, TurnsAllSeventySixThenTurnsTheWasteBackInTheSameOrder) {
  std::vector<CardId> firstPass;
  for (int click = 1; click <= 76; ++click) {
    // Read before the click, which moves this card to the waste.
    const CardId top = g.session().position().stockTop();
    g.actions().stockClick();
    firstPass.push_back(top);
    EXPECT_EQ(CellCard(g.session().position(), kWasteTopCell), top);
    EXPECT_TRUE(CanPickUp(g.session().position(), kWasteTopCell));
    if (click == 1) {
      EXPECT_EQ(g.view().cells[kWasteBelowCell].picture.number, kEmptyPileMarker);
    } else {
      // click counts from 1, so on click 3 the top is firstPass[2] and the card beneath it
      // firstPass[1].
      EXPECT_EQ(g.view().cells[kWasteBelowCell].picture,
                (Picture{firstPass[click - 2], kFaceUp, kDefaultColour}));
      EXPECT_FALSE(CanPickUp(g.session().position(), kWasteBelowCell));
    }
  }
  EXPECT_EQ(g.session().position().stockCount, 0);
  EXPECT_EQ(g.session().position().wasteCount, 76);
  EXPECT_EQ(g.view().cells[kStockCell].picture.number, kEmptyPileMarker);

  g.actions().stockClick();  // the 77th turns the waste back
  EXPECT_EQ(g.session().position().stockCount, 76);
  EXPECT_EQ(g.session().position().wasteCount, 0);
  EXPECT_EQ(g.view().cells[kStockCell].picture, (Picture{kFirstBack, kFaceDown, kDefaultColour}));
  EXPECT_EQ(CellCard(g.session().position(), kStockCell), firstPass[0]);
  EXPECT_EQ(g.view().cells[kWasteTopCell].picture.number, kEmptyPileMarker);
  EXPECT_EQ(g.view().cells[kWasteBelowCell].picture.number, kEmptyPileMarker);
  EXPECT_FALSE(CanPickUp(g.session().position(), kWasteTopCell));

  for (int click = 0; click < 76; ++click) {
    g.actions().stockClick();
    EXPECT_EQ(CellCard(g.session().position(), kWasteTopCell), firstPass[click]) << click;
  }
  // Turning cards is no move: 76 clicks, the turn back and 76 more leave the count at 0.
  EXPECT_EQ(g.session().position().moves, 0);
  EXPECT_EQ(CheckCardsAccountedFor(g.view(), g.session(), g.settings()), "");
}

TEST_F(Stock, DealSoundOnlyWhenTurningACard) {
  // Switched on after the deal, so only the clicks are counted: 76 turned cards give 76 sounds,
  // and the 77th click, which turns the waste back, adds none.
  f.settings().switches.set(Switch::Sound, true);
  for (int i = 0; i < 76; ++i) g.actions().stockClick();
  EXPECT_EQ(f.sound.count("deal.wav"), 76);
  g.actions().stockClick();
  EXPECT_EQ(f.sound.count("deal.wav"), 76);
}

// Plays the waste top to a foundation, as a drop there would.
void PlayWasteTop(Fixture& g) {
  EditPosition(g.session(), [&](Position& p) {
    p.foundations[0] = -1;
  });  // whatever it is, it fits there for this test
  // Needs at least one card on the waste, or the index would be -1. The card overwritten here is
  // lost from the position.
  EditPosition(g.session(), [&](Position& p) {
    p.waste[p.wasteCount - 1] = static_cast<PackedCard>(Card(1, kClubs));
  });
  ASSERT_TRUE(g.actions().playMove(Move::Card(WastePlace(), FoundationPlace(0))));
}

TEST_F(Stock, PlayingTheWasteTopShowsTheCardsBeneath) {
  for (int i = 0; i < 3; ++i) g.actions().stockClick();
  // waste[0] is the card turned first. Both are noted now because PlayWasteTop overwrites the top
  // slot: its second call replaces w1.
  const CardId w0 = g.session().position().waste[0], w1 = g.session().position().waste[1];

  PlayWasteTop(g);  // three were on the waste
  EXPECT_EQ(g.view().cells[kWasteTopCell].picture, (Picture{w1, kFaceUp, kDefaultColour}));
  EXPECT_TRUE(CanPickUp(g.session().position(), kWasteTopCell));
  EXPECT_EQ(g.view().cells[kWasteBelowCell].picture, (Picture{w0, kFaceUp, kDefaultColour}));
  EXPECT_FALSE(CanPickUp(g.session().position(), kWasteBelowCell));

  PlayWasteTop(g);  // two
  EXPECT_EQ(CellCard(g.session().position(), kWasteTopCell), w0);
  EXPECT_EQ(g.view().cells[kWasteBelowCell].picture.number, kEmptyPileMarker);

  PlayWasteTop(g);  // one
  EXPECT_EQ(g.view().cells[kWasteTopCell].picture.number, kEmptyPileMarker);
  EXPECT_EQ(g.view().cells[kWasteBelowCell].picture.number, kEmptyPileMarker);
  EXPECT_FALSE(CanPickUp(g.session().position(), kWasteTopCell));
  EXPECT_EQ(CellCard(g.session().position(), kWasteTopCell), kNoCard);
  EXPECT_EQ(g.session().position().wasteCount, 0);
  EXPECT_EQ(g.session().position().moves, 3);
}

TEST_F(Stock, EmptyStockAndWasteDoNothing) {
  for (int i = 0; i < 76; ++i) g.actions().stockClick();
  for (int i = 0; i < 76; ++i) PlayWasteTop(g);
  const auto before = g.view().cells.cells;
  // Sound comes on and the list is cleared only after the piles are used up, so a sound found
  // below can come only from the last click.
  f.settings().switches.set(Switch::Sound, true);
  f.sound.played.clear();
  g.actions().stockClick();
  EXPECT_TRUE(f.sound.played.empty());
  EXPECT_EQ(g.session().position().stockCount, 0);
  for (int i = 0; i < kCellCount; ++i) EXPECT_EQ(g.view().cells[i].picture, before[i].picture) << i;
}

TEST_F(Stock, ShowCardsShowsTheStockFaceButNeverLetsItBePicked) {
  f.settings().switches.set(Switch::ShowCards, true);
  g.actions().stockClick();
  // stockTop() is read after the click, so this is the next card to turn, not the one just turned.
  EXPECT_EQ(g.view().cells[kStockCell].picture,
            (Picture{g.session().position().stockTop(), kFaceUp, kDefaultColour}));
  EXPECT_FALSE(CanPickUp(g.session().position(), kStockCell));
}

}  // namespace
}  // namespace morva
