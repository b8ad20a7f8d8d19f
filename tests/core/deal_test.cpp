// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "game/deal_number.h"
#include "support/deals.h"

namespace morva {
namespace {

using namespace test;

struct Dealt {
  int cell;
  int deckIndex;
  bool up;
};

// The 28 cards in the order dealt.
constexpr Dealt kDealOrder[28] = {
    {0, 103, false}, {1, 102, true},  {13, 101, false}, {26, 100, false}, {39, 99, false},
    {52, 98, false}, {65, 97, false}, {78, 96, false},  {14, 95, false},  {15, 94, true},
    {27, 93, false}, {40, 92, false}, {53, 91, false},  {66, 90, false},  {28, 89, false},
    {29, 88, true},  {41, 87, false}, {54, 86, false},  {42, 85, false},  {43, 84, true},
    {55, 83, false}, {56, 82, true},  {67, 81, false},  {68, 80, true},   {79, 79, false},
    {80, 78, true},  {91, 77, false}, {92, 76, true},
};

TEST(Deal, CardsGoToTheirCellsInOrder) {
  Fixture f;
  f.settings().switches.set(Switch::Sound, false);
  // A generator replayed from the same seed gives the deal number, and so the deck.
  SeededRandom first(99);
  const std::uint32_t number = DrawDealNumber(first);
  const DeckCards expected = DealDeck(number);
  SeededRandom again(99);
  NewGame(f.session(), f.settings(), again);
  EXPECT_EQ(f.session().dealNumber(), number);

  std::vector<int> rowCells;
  for (const Dealt& d : kDealOrder) {
    const Cell& c = f.view().cells[d.cell];
    const Position& p = f.session().position();
    EXPECT_EQ(CellCard(p, d.cell), expected[d.deckIndex]) << "cell " << d.cell;
    EXPECT_EQ(CellOpen(p, d.cell), d.up) << "cell " << d.cell;
    EXPECT_EQ(CanPickUp(p, d.cell), d.up) << "cell " << d.cell;
    EXPECT_TRUE(c.visible);
    EXPECT_EQ(c.picture, (d.up ? Picture{CellCard(p, d.cell), kFaceUp, kDefaultColour}
                               : Picture{kFirstBack, kFaceDown, kDefaultColour}));
    rowCells.push_back(d.cell);
  }
  for (int i = 0; i < 104; ++i) {
    if (std::find(rowCells.begin(), rowCells.end(), i) != rowCells.end()) continue;
    EXPECT_FALSE(f.view().cells[i].visible) << i;
    EXPECT_EQ(CellCard(f.session().position(), i), kNoCard) << i;
  }
  EXPECT_EQ(f.session().position().stockCount, 76);
  EXPECT_EQ(f.session().position().wasteCount, 0);
  EXPECT_EQ(CellCard(f.session().position(), kStockCell), expected[75]);
  EXPECT_EQ(f.view().cells[kStockCell].picture, (Picture{kFirstBack, kFaceDown, kDefaultColour}));
  EXPECT_FALSE(CanPickUp(f.session().position(), kStockCell));
  for (int cell = kFirstFoundation; cell <= kLastFoundation; ++cell) {
    EXPECT_EQ(f.view().cells[cell].picture.number, kEmptyCellMarker);
    EXPECT_EQ(CellCard(f.session().position(), cell), kNoCard);
    EXPECT_TRUE(f.view().cells[cell].visible);
  }
  for (int cell : {kWasteTopCell, kWasteBelowCell}) {
    EXPECT_EQ(f.view().cells[cell].picture.number, kEmptyPileMarker);
    EXPECT_FALSE(CanPickUp(f.session().position(), cell));
  }
  EXPECT_EQ(f.session().position().moves, 0);
  EXPECT_EQ(CheckCardsAccountedFor(f.view(), f.session(), f.settings()), "");
}

TEST(Deal, ShowCardsPaintsFacesButKeepsThemClosed) {
  Fixture f;
  f.settings().switches.set(Switch::ShowCards, true);
  DealInOrder(f.session(), f.settings(), f.random);
  int open = 0;
  for (const Dealt& d : kDealOrder) {
    const Cell& c = f.view().cells[d.cell];
    const Position& p = f.session().position();
    EXPECT_EQ(c.picture, (Picture{CellCard(p, d.cell), kFaceUp, kDefaultColour})) << d.cell;
    EXPECT_EQ(CellOpen(p, d.cell), d.up);
    open += CanPickUp(p, d.cell) ? 1 : 0;
  }
  EXPECT_EQ(open, 8);
  EXPECT_EQ(f.view().cells[kStockCell].picture,
            (Picture{f.session().position().stock[75], kFaceUp, kDefaultColour}));
  EXPECT_FALSE(CellOpen(f.session().position(), kStockCell));
}

TEST(Deal, RandomBackIsPickedBeforeTheFirstCardIsPainted) {
  Fixture f;
  f.settings().switches.set(Switch::RandomBack, true);
  // Two draws make the deal number; the third picks the back: 54 + floor(12 * 0.99) = 65.
  for (const float r : {0.5f, 0.5f, 0.99f}) f.random.push(r);
  f.random.after = 0.0f;
  NewGame(f.session(), f.settings(), f.random);
  EXPECT_EQ(f.settings().cardBack, 65);
  EXPECT_EQ(f.view().cells[0].picture.number, 65);
  EXPECT_EQ(f.view().cells[kStockCell].picture.number, 65);

  // The next deal draws 0.0 from then on: back 54.
  NewGame(f.session(), f.settings(), f.random);
  EXPECT_EQ(f.settings().cardBack, 54);
}

TEST(Deal, SoundsAndSaving) {
  Fixture f;
  DealInOrder(f.session(), f.settings(), f.random);
  // The shuffle first, then one turn for every painting: 8 foundations, stock, 2 waste cells,
  // and each of the 28 cards with the stock redrawn after it.
  ASSERT_FALSE(f.sound.played.empty());
  EXPECT_EQ(f.sound.played.front(), "turn.wav");  // the reset paints the foundations first
  EXPECT_EQ(f.sound.count("<shuffle>"), 1);
  EXPECT_EQ(f.sound.count("turn.wav"), 8 + 1 + 2 + 28 * 2);
}

TEST(Deal, CollectorTakesAcesAfterTheDealAndCountsThem) {
  Fixture f;
  f.settings().switches.set(Switch::Collector, true);
  // Deck in order, but put two aces where row 0 and row 7 get their open cards.
  DealInOrder(f.session(), f.settings(), f.random);
  EXPECT_EQ(f.session().position().moves, 0);  // no ace on top of a row in this deal

  PutCard(f.session(), 1, Card(1, kHearts));
  PutCard(f.session(), 92, Card(1, kSpades));
  f.actions().collect();
  EXPECT_EQ(f.session().position().moves, 2);
  EXPECT_EQ(CellCard(f.session().position(), 104), Card(1, kHearts));
  EXPECT_EQ(CellCard(f.session().position(), 105), Card(1, kSpades));
}

}  // namespace
}  // namespace morva
