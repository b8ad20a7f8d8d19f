// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <map>
#include <vector>

#include "dialogs/backs.h"
#include "support/gui.h"

// Whole games played through the real window from a chosen deck.
namespace morva {
namespace {

using namespace test;

// The rows the 28 dealt cards go to, in the order they are dealt from the stock's top.
std::vector<int> DealOrder() {
  std::vector<int> rows;
  for (int i = 0; i < 8; ++i) {
    rows.push_back(i);
    rows.push_back(i);
    for (int j = i + 1; j <= 6 - i; ++j) rows.push_back(j);
  }
  return rows;
}

// A deck from the cards of each row (bottom first) and the stock in the order it is turned.
DeckCards MakeDeck(const std::map<int, std::vector<CardId>>& rows,
                   const std::vector<CardId>& stock) {
  DeckCards deck{};
  std::map<int, std::size_t> next;
  int top = 103;
  for (int row : DealOrder()) deck[static_cast<std::size_t>(top--)] = rows.at(row).at(next[row]++);
  for (CardId c : stock) deck[static_cast<std::size_t>(top--)] = c;
  EXPECT_EQ(top, -1);
  return deck;
}

class ScriptedGame : public ::testing::Test {
 protected:
  MainWindow& g() { return f.w(); }
  // A new game as F2 starts it, from a chosen deck instead of a deal number's.
  void deal(const DeckCards& deck) {
    f.start();
    f.window->set(Switch::Sound, false);
    DealFromDeck(g().session(), g().settings(), g().random(), deck, 0);
  }
  // Drags a cell with real mouse events so that it comes to rest on another cell's place.
  void dragOnto(int from, int target) {
    const Cell& t = g().view().cells[target];
    const Cell& s = g().view().cells[from];
    const QPoint grab = f.cellPoint(from);
    const QPoint end = grab + QPoint((t.left - s.left) / 15, (t.top - s.top) / 15);
    QTest::mousePress(f.handle(), Qt::LeftButton, Qt::NoModifier, grab);
    for (int step = 1; step <= 4; ++step) f.moveTo(grab + (end - grab) * step / 4);
    f.release(end);
  }
  // The foundation the card fits on, -1 for none.
  int foundationFor(CardId card) {
    for (int fd = kFirstFoundation; fd <= kLastFoundation; ++fd) {
      if (FitsOnFoundation(Cards(), card, CellCard(g().session().position(), fd))) return fd;
    }
    return -1;
  }
  void rightClick(int cell) {
    f.press(cell, Qt::RightButton);
    f.release(f.cellPoint(cell), Qt::RightButton);
  }
  GuiFixture f;
};

// Row 0 holds two aces, so the player can empty it with two drops.
DeckCards AcesInRowZero() {
  std::map<int, std::vector<CardId>> rows;
  std::vector<CardId> rest;
  for (int k = 0; k < 104; ++k) rest.push_back(static_cast<CardId>(k % 52));
  const auto take = [&rest](CardId c) {
    rest.erase(std::find(rest.begin(), rest.end(), c));
    return c;
  };
  rows[0] = {take(Card(1, kClubs)), take(Card(1, kDiamonds))};
  const int sizes[] = {2, 3, 4, 5, 5, 4, 3, 2};
  for (int r = 1; r < 8; ++r) {
    for (int k = 0; k < sizes[r]; ++k) rows[r].push_back(take(rest.back()));
  }
  return MakeDeck(rows, rest);
}

TEST_F(ScriptedGame, AnEmptiedRowStartTakesACardAgainAfterTheVictoryIsStopped) {
  deal(AcesInRowZero());
  dragOnto(1, kFirstFoundation);
  ASSERT_EQ(CellCard(g().session().position(), kFirstFoundation), Card(1, kDiamonds));
  dragOnto(0, kFirstFoundation + 1);
  ASSERT_EQ(CellCard(g().session().position(), kFirstFoundation + 1), Card(1, kClubs));
  ASSERT_TRUE(g().view().cells[0].visible);
  ASSERT_EQ(g().view().cells[0].picture.number, kEmptyCellMarker);
  f.click(kStockCell);
  std::vector<bool> shown;
  for (const Cell& c : g().view().cells.cells) shown.push_back(c.visible);

  rightClick(kStockCell);
  ASSERT_TRUE(f.window->bounceTimer.isActive());
  f.trigger("mnusound");
  f.trigger("mnusound");
  EXPECT_FALSE(f.window->bounceTimer.isActive());
  for (int i = 0; i < kCellCount; ++i) EXPECT_EQ(g().view().cells[i].visible, shown[i]) << i;

  const CardId waste = CellCard(g().session().position(), kWasteTopCell);
  dragOnto(kWasteTopCell, 0);
  EXPECT_EQ(CellCard(g().session().position(), 0), waste);
  EXPECT_EQ(g().session().position().wasteCount, 0);
  EXPECT_EQ(g().session().position().moves, 3);
}

// Rows: kings at the bottom, then queens, jacks and the red-black tens on top, so every row
// empties from its top once the stock's aces to tens (turned in rank order) are up.
DeckCards StraightWin() {
  std::map<int, std::vector<CardId>> rows;
  const int sizes[] = {2, 3, 4, 5, 5, 4, 3, 2};
  std::vector<CardId> kings, queens, jacks,
      tens = {Card(10, kHearts), Card(10, kHearts), Card(10, kSpades), Card(10, kSpades)};
  for (int s = 0; s < 4; ++s) {
    for (int copy = 0; copy < 2; ++copy) {
      kings.push_back(Card(13, s));
      queens.push_back(Card(12, s));
      jacks.push_back(Card(11, s));
    }
  }
  const auto pop = [](std::vector<CardId>& v) {
    const CardId c = v.back();
    v.pop_back();
    return c;
  };
  for (int r = 0; r < 8; ++r) {
    rows[r] = {pop(kings), pop(queens)};
    if (sizes[r] >= 3) rows[r].push_back(pop(jacks));
  }
  // Depths 3 and 4: rows 2 and 5 end in a jack, rows 3 and 4 in two tens.
  rows[2].push_back(pop(jacks));
  rows[5].push_back(pop(jacks));
  for (int r : {3, 4}) rows[r].insert(rows[r].end(), {pop(tens), pop(tens)});
  std::vector<CardId> stock;
  for (int rank = 1; rank <= 9; ++rank) {
    for (int s = 0; s < 4; ++s) stock.insert(stock.end(), {Card(rank, s), Card(rank, s)});
  }
  stock.insert(stock.end(),
               {Card(10, kClubs), Card(10, kClubs), Card(10, kDiamonds), Card(10, kDiamonds)});
  return MakeDeck(rows, stock);
}

TEST_F(ScriptedGame, AWinFinishedBySwitchingOnTheCollectorIsRecordedAndCelebrated) {
  deal(StraightWin());
  g().settings().playerName = "Sammlerin";
  for (int k = 0; k < 76; ++k) {
    f.click(kStockCell);
    const int target = foundationFor(CellCard(g().session().position(), kWasteTopCell));
    ASSERT_GE(target, 0) << "stock card " << k;
    dragOnto(kWasteTopCell, target);
  }
  // The rows by hand, all but the last card.
  for (int left = 27; left > 0; --left) {
    int from = -1;
    for (int i = 0; i < 104 && from < 0; ++i) {
      if (CanPickUp(g().session().position(), i) &&
          foundationFor(CellCard(g().session().position(), i)) >= 0)
        from = i;
    }
    ASSERT_GE(from, 0) << left << " row cards left";
    dragOnto(from, foundationFor(CellCard(g().session().position(), from)));
  }
  ASSERT_EQ(g().session().position().moves, 103);
  ASSERT_FALSE(f.window->bounceTimer.isActive());
  ASSERT_EQ(g().settings().highscores[0].moves, 999);

  f.trigger("mnusammler");
  for (int fd = kFirstFoundation; fd <= kLastFoundation; ++fd) {
    EXPECT_EQ(Cards()[CellCard(g().session().position(), fd)].rank, 13) << fd;
  }
  EXPECT_EQ(g().settings().highscores[0].name, "Sammlerin           ");
  EXPECT_EQ(g().settings().highscores[0].moves, 104);
  EXPECT_EQ(g().settings().highscores[1].moves, 999);
  EXPECT_TRUE(f.window->bounceTimer.isActive());
  EXPECT_TRUE(f.window->nextCardTimer.isActive());
}

TEST_F(ScriptedGame, TheBackChoosersOkStopsARunningVictory) {
  deal(AcesInRowZero());
  f.click(kStockCell);
  std::vector<bool> shown;
  for (const Cell& c : g().view().cells.cells) shown.push_back(c.visible);
  f.trigger("mnurückseite");
  auto* backs = f.window->findChild<BackChooser*>();
  ASSERT_NE(backs, nullptr);
  rightClick(kStockCell);
  ASSERT_TRUE(f.window->bounceTimer.isActive());
  backs->findChild<QRadioButton*>("Option1_3")->setChecked(true);
  QTest::mouseClick(backs->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
  EXPECT_EQ(g().settings().cardBack, kFirstBack + 3);
  EXPECT_FALSE(f.window->bounceTimer.isActive());
  EXPECT_FALSE(f.window->nextCardTimer.isActive());
  for (int i = 0; i < kCellCount; ++i) EXPECT_EQ(g().view().cells[i].visible, shown[i]) << i;
}

}  // namespace
}  // namespace morva
