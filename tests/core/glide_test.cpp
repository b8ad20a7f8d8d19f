// SPDX-License-Identifier: GPL-3.0-or-later
// Cards gliding home ("Animationen") as an overlay of the view: the position is the new one from
// the first step, the cells stay derived, and the drawing ends in the derived picture.

#include <gtest/gtest.h>

#include <functional>

#include "board/deal.h"
#include "board/present.h"
#include "input/pointer.h"
#include "support/deals.h"
#include "view/glide.h"

namespace morva {
namespace {

using namespace test;

// Where a card is drawn after `steps` steps of a glide from `from` to cell 0's place.
Point After(Point from, int steps) {
  Glides g;
  g.on = true;
  Launch(g, 0, from);
  Advance(g, steps);
  return DrawnAt(g, Derive(Position{}, Appearance{}), 0);
}

int Distance(Point a, Point b) {
  return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

TEST(Glide, SetsOutWhereTheCardWasAndEndsAtItsPlace) {
  const Point home = CellHome(0);
  for (const Point from : {Point{9000, 5000}, Point{0, 0}, Point{4680, 9000}, Point{4700, 380}}) {
    SCOPED_TRACE(testing::Message() << "from " << from.x << "," << from.y);
    EXPECT_EQ(After(from, 0), from);
    int left = Distance(from, home);
    for (int step = 1; step < kGlideSteps; ++step) {
      const int now = Distance(After(from, step), home);
      EXPECT_LE(now, left) << "step " << step;
      left = now;
    }
    EXPECT_EQ(After(from, kGlideSteps), home);
    EXPECT_EQ(After(from, kGlideSteps + 7), home);
  }
  // Half the time has covered more than half the way: fast away, gently in.
  EXPECT_LT(Distance(After(Point{9000, 360}, kGlideSteps / 2), home), (9000 - home.x) / 2);
}

TEST(Glide, NothingSetsOutWhileAnimationsAreOff) {
  Glides g;
  Launch(g, 5, Point{1, 1});
  EXPECT_FALSE(g.running());
  g.on = true;
  Launch(g, 5, Point{1, 1});
  Launch(g, 5, Point{2, 2});  // the same card again starts over from where it is now
  ASSERT_EQ(g.cards.size(), 1u);
  EXPECT_EQ(g.cards[0], (Glide{5, Point{2, 2}, 0}));
}

class Gliding : public ::testing::Test {
 protected:
  void SetUp() override {
    f.settings().switches.set(Switch::Sound, false);
    f.view().glides.on = true;
    DealInOrder(f.session(), f.settings(), f.random);
  }
  // Where every cell is drawn now, against where the position puts it.
  std::string drawnAwayFromDerived() const {
    const CellArray derived = Derive(f.session().position(), AppearanceOf(f.settings()));
    for (int i = 0; i < kCellCount; ++i) {
      const Point at = DrawnAt(f.view().glides, f.view().cells, i);
      if (!(at == Point{derived[i].left, derived[i].top})) return "cell " + std::to_string(i);
    }
    return CellsDisagree(f.view(), f.session(), f.settings());
  }
  // An ace on row 7's top, collected: it glides from there to the first foundation.
  void collectAnAce() {
    PutCard(f.session(), 92, Card(1, kSpades));
    f.actions().collect();
    ASSERT_EQ(CellCard(f.session().position(), kFirstFoundation), Card(1, kSpades));
  }
  Fixture f;
};

TEST_F(Gliding, TheCollectorsCardGlidesFromItsRowAndItsLastStepIsTheDerivedPicture) {
  collectAnAce();
  ASSERT_TRUE(f.view().glides.running());
  EXPECT_EQ(DrawnAt(f.view().glides, f.view().cells, kFirstFoundation), CellHome(92));
  // The game moved at once: only the drawing is on its way.
  EXPECT_EQ(CellsDisagree(f.view(), f.session(), f.settings()), "");
  EXPECT_NE(drawnAwayFromDerived(), "");
  Advance(f.view().glides, kGlideSteps - 1);
  EXPECT_TRUE(f.view().glides.running());
  Advance(f.view().glides, 1);
  EXPECT_FALSE(f.view().glides.running());
  EXPECT_EQ(drawnAwayFromDerived(), "");
}

TEST_F(Gliding, ARefusedDropGlidesBackFromWhereItWasLetGo) {
  // Row 7's open card dropped on the empty waste: refused.
  const Point home = CellHome(92), waste = CellHome(kWasteTopCell);
  f.actions().press(92, Button::Left, 540, 720);
  f.actions().mouseMove(92, Buttons{true, false, false}, 540 + waste.x - home.x,
                        720 + waste.y - home.y);
  const Position before = f.session().position();
  f.actions().release();
  EXPECT_EQ(f.session().position(), before);
  ASSERT_TRUE(f.view().glides.running());
  EXPECT_EQ(DrawnAt(f.view().glides, f.view().cells, 92), waste);
  EXPECT_EQ(CellsDisagree(f.view(), f.session(), f.settings()), "");
  Advance(f.view().glides, kGlideSteps);
  EXPECT_EQ(drawnAwayFromDerived(), "");
}

struct Interruption {
  const char* name;
  std::function<void(Fixture&)> act;
};

// Whatever the game does while a card glides ends the glide: the table shows the outcome at once.
TEST_F(Gliding, AnyOutcomeWhileACardGlidesEndsItAtTheDerivedPicture) {
  const Interruption cases[] = {
      {"new deal", [](Fixture& g) { NewGame(g.session(), g.settings(), g.random, 7); }},
      {"undo", [](Fixture& g) { g.actions().undo(); }},
      {"stock", [](Fixture& g) { g.actions().stockClick(); }},
      {"move",
       [](Fixture& g) {
         int cell = 0;
         while (cell < kCellCount && !QuickMove(g.session().position(), cell)) ++cell;
         ASSERT_TRUE(g.actions().doubleClick(cell));
       }},
      {"resume", [](Fixture& g) { g.session().resume(g.session().state()); }},
      {"redo",
       [](Fixture& g) {
         g.actions().stockClick();
         g.actions().undo();
         Launch(g.view().glides, kStockCell, Point{0, 0});
         g.actions().redo();
       }},
  };
  for (const Interruption& c : cases) {
    SCOPED_TRACE(c.name);
    DealInOrder(f.session(), f.settings(), f.random);
    f.actions().stockClick();  // something to undo
    collectAnAce();
    ASSERT_TRUE(f.view().glides.running());
    c.act(f);
    EXPECT_FALSE(f.view().glides.running());
    EXPECT_EQ(drawnAwayFromDerived(), "");
  }
}

TEST_F(Gliding, ADealsCollectedCardsGlideOnTheNewTable) {
  collectAnAce();
  f.settings().switches.set(Switch::Collector, true);
  // Row 0's and row 7's open cards are aces: the collector takes both right after the deal.
  DeckCards deck{};
  FillDeck(deck);
  deck[102] = Card(1, kHearts);
  deck[76] = Card(1, kClubs);
  DealFromDeck(f.session(), f.settings(), f.random, deck, 0);
  ASSERT_EQ(f.session().position().moves, 2);
  ASSERT_EQ(f.view().glides.cards.size(), 2u);
  EXPECT_EQ(DrawnAt(f.view().glides, f.view().cells, kFirstFoundation), CellHome(1));
  EXPECT_EQ(DrawnAt(f.view().glides, f.view().cells, kFirstFoundation + 1), CellHome(92));
  Advance(f.view().glides, kGlideSteps);
  EXPECT_EQ(drawnAwayFromDerived(), "");
}

}  // namespace
}  // namespace morva
