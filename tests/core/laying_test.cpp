// SPDX-License-Identifier: GPL-3.0-or-later
// A deal laid card by card as the ear follows it: the steps land on exactly the cells the derived
// picture shows, in the order dealt, and each sounds as it always has.

#include <gtest/gtest.h>

#include <set>

#include "board/present.h"
#include "game/deal_number.h"
#include "support/deals.h"
#include "view/laying.h"

namespace morva {

void PrintTo(const LayingStep& s, std::ostream* out) {
  *out << "{cell " << s.cell << (s.sound == Heard::Shuffle ? ", shuffle}" : ", turn}");
}

namespace {

using namespace test;

// The row cells in the order their cards are dealt.
constexpr int kDealtCells[kDealtCards] = {0,  1,  13, 26, 39, 52, 65, 78, 14, 15, 27, 40, 53, 66,
                                          28, 29, 41, 54, 42, 43, 55, 56, 67, 68, 79, 80, 91, 92};

TEST(Laying, ADealLaysTheFoundationsThenShufflesThenEachCardWithTheStockAfterIt) {
  const std::vector<LayingStep> steps = DealLaying();
  std::vector<LayingStep> expected = FoundationLaying();
  ASSERT_EQ(expected.size(), 8u);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(expected[i], (LayingStep{104 + i, Heard::Turn}));
  expected.push_back({-1, Heard::Shuffle});
  for (const int cell : {kStockCell, kWasteBelowCell, kWasteTopCell}) {
    expected.push_back({cell, Heard::Turn});
  }
  for (const int cell : kDealtCells) {
    expected.push_back({cell, Heard::Turn});
    expected.push_back({kStockCell, Heard::Turn});
  }
  EXPECT_EQ(steps, expected);
}

// Laid to its last step, the table is the derived one: every cell it shows laid, no other, the
// row cards in the order the position has them, whatever the deal and however it is seen.
TEST(Laying, ItsLastStepIsTheDerivedPictureOfEveryDeal) {
  for (const std::uint32_t number : {1u, 5u, 217177256u, kLastDealNumber}) {
    for (const bool showCards : {false, true}) {
      SCOPED_TRACE(testing::Message() << "deal " << number << " show " << showCards);
      const Position dealt = DealPosition(DealDeck(number));
      const CellArray derived = Derive(dealt, Appearance{kFirstBack, showCards, kDefaultColour});
      std::set<int> laid;
      std::array<int, kRowCount> rowLaid{};
      for (const LayingStep& step : DealLaying()) {
        if (step.cell < 0) continue;
        laid.insert(step.cell);
        if (IsRowCell(step.cell)) {
          EXPECT_EQ(step.cell, RowStart[RowOf(step.cell)] + rowLaid[RowOf(step.cell)]++)
              << "a row is laid from its start, card after card";
        }
      }
      for (int i = 0; i < kCellCount; ++i) {
        EXPECT_EQ(laid.count(i) == 1, derived[i].visible) << "cell " << i;
      }
      for (int row = 0; row < kRowCount; ++row) EXPECT_EQ(rowLaid[row], dealt.rows[row].count);
    }
  }
}

struct Hearing {
  const char* name;
  bool sound;
  bool collector;
  std::vector<std::string> played;
};

std::vector<std::string> Turns(int n) {
  return std::vector<std::string>(n, "turn.wav");
}

std::vector<std::string> Then(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// What a deal sounds: the foundations' eight turns, the shuffle, then a turn for every card laid
// and the stock after it; with the collector, two turns for each of its moves from a row.
TEST(Laying, TheDealsStepsSoundAsTheyAlwaysHave) {
  const auto deal = Then(Then(Turns(8), {"<shuffle>"}), Turns(3 + 2 * kDealtCards));
  const Hearing cases[] = {
      {"plain", true, false, deal},
      {"two aces collected", true, true, Then(deal, Turns(2 + 2))},
      {"sound off", false, true, {}},
  };
  for (const Hearing& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    f.settings().switches.set(Switch::Sound, c.sound);
    f.settings().switches.set(Switch::Collector, c.collector);
    // Row 0's and row 7's open cards are aces.
    DeckCards deck{};
    FillDeck(deck);
    deck[102] = Card(1, kHearts);
    deck[76] = Card(1, kClubs);
    DealFromDeck(f.session(), f.settings(), f.random, deck, 0);
    EXPECT_EQ(f.sound.played, c.played);
  }
}

TEST(Laying, AResumedGameLaysOnlyTheFoundationsAnew) {
  Fixture f;
  DealInOrder(f.session(), f.settings(), f.random);
  f.sound.played.clear();
  f.session().resume(f.session().state());
  EXPECT_EQ(f.sound.played, Turns(8));
}

}  // namespace
}  // namespace morva
