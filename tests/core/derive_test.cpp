// SPDX-License-Identifier: GPL-3.0-or-later
// The cells as a function of the position and of how the player chose to see it.

#include <gtest/gtest.h>

#include <algorithm>

#include "board/present.h"
#include "support/deals.h"
#include "view/derive.h"

namespace morva {
namespace {

using namespace test;

// Checks that the cells follow from a position and an appearance alone, and that an overlay
// changes what is shown without touching the position. The first two tests build a Position by
// hand and compare the pictures Derive gives; the later ones take a dealt table from the fixture
// to check stacking order, home places and the overlay that Shown adds. Each Painting pairs one
// card's state with the picture expected for it.
struct Painting {
  CardId card;
  bool open;
  bool showCards;
  Picture shown;
};

// A one-card row, open or closed, under every face and both settings of "&Zeige Karte".
TEST(Derive, ACardShowsItsFaceOrTheBack) {
  std::vector<Painting> cases;
  for (CardId face = 0; face < 52; ++face) {
    cases.push_back({face, true, false, {face, kFaceUp, kDefaultColour}});
    // The one combination of the four that shows the back: closed, with the faces not asked for.
    cases.push_back({face, false, false, {kFirstBack, kFaceDown, kDefaultColour}});
    cases.push_back({face, false, true, {face, kFaceUp, kDefaultColour}});
    cases.push_back({face, true, true, {face, kFaceUp, kDefaultColour}});
  }
  for (const Painting& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "card " << c.card << " open " << c.open << " show " << c.showCards);
    Position p;
    // The card lies in the row twice: the lower one is under test, the upper one stays open on top
    // of it.
    p.rows[3].cards[0] = static_cast<PackedCard>(c.card);
    p.rows[3].cards[1] = static_cast<PackedCard>(c.card);
    p.rows[3].count = 2;
    // Counts the closed cards from the row's start: with 1 of 2 closed, cell 39 is face down and
    // cell 40 open.
    p.rows[3].closed = c.open ? 0 : 1;
    const CellArray cells = Derive(p, Appearance{kFirstBack, c.showCards, kDefaultColour});
    EXPECT_EQ(cells[RowStart[3]].picture, c.shown);
    EXPECT_TRUE(cells[RowStart[3]].visible);
    EXPECT_EQ(cells[RowStart[3] + 1].picture, (Picture{c.card, kFaceUp, kDefaultColour}));
    EXPECT_FALSE(cells[RowStart[3] + 2].visible);
  }
}

TEST(Derive, EmptyPlacesShowTheirMarkersInTheColourOfEmptyPlaces) {
  Position p;
  // A position without any card shows nothing, as the last check here has it, so one closed card
  // is laid first.
  p.rows[0].cards[0] = 17;
  p.rows[0].count = 1;
  p.rows[0].closed = 1;
  const CellArray cells = Derive(p, Appearance{60, false, 0x123456u});
  EXPECT_EQ(cells[0].picture, (Picture{60, kFaceDown, 0x123456u}));
  for (int row = 1; row < kRowCount; ++row) {
    EXPECT_EQ(cells[RowStart[row]].picture, (Picture{kEmptyCellMarker, kFaceDown, 0x123456u}));
  }
  for (int f = kFirstFoundation; f <= kLastFoundation; ++f) {
    EXPECT_EQ(cells[f].picture, (Picture{kEmptyCellMarker, kFaceDown, 0x123456u}));
  }
  // Stock and waste have a marker of their own, unlike rows and foundations.
  for (const int c : {kStockCell, kWasteTopCell, kWasteBelowCell}) {
    EXPECT_EQ(cells[c].picture, (Picture{kEmptyPileMarker, kFaceDown, 0x123456u})) << c;
  }
  // Before the first deal nothing shows at all.
  for (const Cell& c : Derive(Position{}, Appearance{}).cells) EXPECT_FALSE(c.visible);
}

TEST(Derive, EachCardLiesOnTheOneBeforeItAndTheWasteTopOnTheCardBeneath) {
  Fixture f;
  DealInOrder(f.session(), f.settings(), f.random);
  const CellArray cells = Derive(f.session().position(), AppearanceOf(f.settings()));
  const auto depth = [&](int cell) {
    // The place in the stacking order; a higher one is nearer the front.
    return std::find(cells.stacking.begin(), cells.stacking.end(), cell) - cells.stacking.begin();
  };
  for (int i = 1; i < 104; ++i) {
    // A row's first cell lies on nothing: cell 13 starts row 1, while cell 12 belongs to row 0.
    if (IsRowStart(i)) continue;
    EXPECT_GT(depth(i), depth(i - 1)) << i;
  }
  EXPECT_GT(depth(kWasteTopCell), depth(kWasteBelowCell));
  for (int i = 0; i < kCellCount; ++i) {
    EXPECT_EQ((Point{cells[i].left, cells[i].top}), CellHome(i)) << i;
  }
}

// A held card is shown where the pointer has it, in front of everything; the victory hides the
// table. Neither changes the position.
TEST(Derive, TheOverlayMovesAHeldCardAndTheVictoryHidesTheTable) {
  Fixture f;
  DealInOrder(f.session(), f.settings(), f.random);
  // A copy, so that the last check can tell whether the session's position changed.
  const Position p = f.session().position();
  const Appearance a = AppearanceOf(f.settings());
  EXPECT_EQ(Shown(p, a, Overlay{}).cells, Derive(p, a).cells);
  // Cell 1 is held at (100, 200), with no victory running; in the last overlay -1 means that no
  // cell is held.
  const CellArray held = Shown(p, a, Overlay{1, Point{100, 200}, false});
  EXPECT_EQ(held.stacking.back(), 1);
  EXPECT_EQ((Point{held[1].left, held[1].top}), (Point{100, 200}));
  for (const Cell& c : Shown(p, a, Overlay{-1, {}, true}).cells) EXPECT_FALSE(c.visible);
  EXPECT_EQ(f.session().position(), p);
}

}  // namespace
}  // namespace morva
