// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QTest>
#include <random>

#include "support/gui.h"

namespace morva {
namespace {

using namespace test;

// After an in-order deal the row tops are: 1 K hearts, 15 J hearts, 29 10 clubs, 43 9 clubs,
// 56 8 hearts, 68 8 clubs, 80 7 hearts, 92 7 clubs.
class Drag : public ::testing::Test {
 protected:
  void SetUp() override {
    f.start();
    f.dealInOrder();
  }
  MainWindow& g() { return f.w(); }
  // Drags a cell so that it comes to rest at a twip offset from another cell's place.
  void dragOnto(int from, int target, int dx = 0, int dy = 0) {
    const Cell& t = g().view().cells[target];
    const Cell& s = g().view().cells[from];
    const QPoint grab = f.cellPoint(from);
    const QPoint end = grab + QPoint((t.left - s.left + dx) / 15, (t.top - s.top + dy) / 15);
    QTest::mousePress(f.handle(), Qt::LeftButton, Qt::NoModifier, grab);
    for (int step = 1; step <= 5; ++step) f.moveTo(grab + (end - grab) * step / 5);
    f.release(end);
  }
  void expectHome(int cell) {
    EXPECT_EQ((Point{g().view().cells[cell].left, g().view().cells[cell].top}), CellHome(cell))
        << cell;
  }
  GuiFixture f;
};

TEST_F(Drag, CardFollowsThePointerWhereItWasGrabbed) {
  const QPoint grab = f.cellPoint(92, 300, 200);
  QTest::mousePress(f.handle(), Qt::LeftButton, Qt::NoModifier, grab);
  f.moveTo(grab + QPoint(-100, 40));
  EXPECT_EQ(g().view().cells[92].left, CellHome(92).x - 1500);
  EXPECT_EQ(g().view().cells[92].top, CellHome(92).y + 600);
  EXPECT_EQ(f.window->board()->cellAt(
                f.window->board()->mapFrom(f.window.get(), grab + QPoint(-100, 40))),
            92);
  f.release(grab + QPoint(-100, 40));
  expectHome(92);
}

TEST_F(Drag, FittingDropLandsInTheNextCellAndTurnsUpTheSource) {
  const CardId below = CellCard(g().session().position(), 79);
  dragOnto(80, 68);  // 7 of hearts on 8 of clubs
  EXPECT_EQ(CellCard(g().session().position(), 69), Card(7, kHearts));
  EXPECT_TRUE(CellOpen(g().session().position(), 69));
  EXPECT_TRUE(CanPickUp(g().session().position(), 69));
  EXPECT_FALSE(CanPickUp(g().session().position(), 68));
  EXPECT_FALSE(g().view().cells[80].visible);
  EXPECT_EQ(CellCard(g().session().position(), 80), kNoCard);
  expectHome(80);
  EXPECT_EQ(g().view().cells[79].picture, (Picture{below, kFaceUp, kDefaultColour}));
  EXPECT_TRUE(CanPickUp(g().session().position(), 79));
  EXPECT_EQ(g().session().position().moves, 1);
  // In front of its neighbour in the row.
  const auto& order = g().view().cells.stacking;
  EXPECT_GT(std::find(order.begin(), order.end(), 69) - order.begin(),
            std::find(order.begin(), order.end(), 68) - order.begin());
}

TEST_F(Drag, RefusedDropsReturnTheCard) {
  struct Case {
    int from, target, dx, dy;
    const char* what;
  };
  const Case cases[] = {
      {92, 68, 0, 0, "same colour"},
      {80, 56, 0, 0, "same colour, other suit"},
      {43, 68, 0, 0, "wrong rank"},
      {92, 104, 0, 0, "a 7 on an empty foundation"},
      {92, 104, -2400, 0, "between the rows, touching nothing"},
  };
  for (const Case& c : cases) {
    const auto before = CellStates(g().session());
    dragOnto(c.from, c.target, c.dx, c.dy);
    const auto after = CellStates(g().session());
    for (int i = 0; i < kCellCount; ++i) {
      EXPECT_EQ(after[i], before[i]) << c.what << " cell " << i;
      expectHome(i);
    }
    EXPECT_EQ(g().session().position().moves, 0) << c.what;
  }
}

TEST_F(Drag, TieGoesToTheLowerIndexAndTheBestCandidateAloneDecides) {
  PutCard(g().session(), 43, Card(1, kDiamonds));
  // Equal overlap with foundations 104 and 105: the card's left edge halfway between them.
  dragOnto(43, 104, 600, 0);
  EXPECT_EQ(CellCard(g().session().position(), 104), Card(1, kDiamonds));
  EXPECT_EQ(CellCard(g().session().position(), 105), kNoCard);

  // A 2 of diamonds overlapping 105 (empty: refuses) more than 104 (would take it) returns.
  PutCard(g().session(), 42, Card(2, kDiamonds));
  dragOnto(42, 105, -300, 0);
  EXPECT_EQ(CellCard(g().session().position(), 104), Card(1, kDiamonds));
  EXPECT_EQ(CellCard(g().session().position(), 42), Card(2, kDiamonds));
  expectHome(42);
  dragOnto(42, 104, 300, 0);  // more over 104: taken
  EXPECT_EQ(CellCard(g().session().position(), 104), Card(2, kDiamonds));
}

TEST_F(Drag, EmptiedRowStartTakesAnyCardAndTheWasteTopPlays) {
  // Row 7 holds 91 (closed) and 92: move both away to foundations via aces.
  PutCard(g().session(), 92, Card(1, kClubs));
  dragOnto(92, 104);
  ASSERT_EQ(CellCard(g().session().position(), 104), Card(1, kClubs));
  PutCard(g().session(), 91, Card(1, kSpades));  // 91, laid bare, is an ace too
  dragOnto(91, 105);
  ASSERT_EQ(CellCard(g().session().position(), 91), kNoCard);
  EXPECT_TRUE(g().view().cells[91].visible);
  EXPECT_EQ(g().view().cells[91].picture.number, kEmptyCellMarker);

  f.click(kStockCell);
  const CardId waste = CellCard(g().session().position(), kWasteTopCell);
  dragOnto(kWasteTopCell, 91);
  EXPECT_EQ(CellCard(g().session().position(), 91), waste);
  EXPECT_EQ(g().session().position().wasteCount, 0);
  EXPECT_EQ(g().view().cells[kWasteTopCell].picture.number, kEmptyPileMarker);
  EXPECT_EQ(g().session().position().moves, 3);
}

TEST_F(Drag, DropsOnACoveredCardGoToTheRowTopAndAFullRowRefuses) {
  // Row 4: 52..55 closed, 56 the 8 of hearts. Cover it with a 7 of clubs in 57.
  PutOnRow(g().session(), 57, Card(7, kClubs));
  PutOnRow(g().session(), 92, Card(6, kHearts));
  // Squarely on 56 (covered) overlaps it most of all open cards but it is no candidate.
  dragOnto(92, 56);
  EXPECT_EQ(CellCard(g().session().position(), 57), Card(7, kClubs));
  EXPECT_EQ(CellCard(g().session().position(), 58), Card(6, kHearts));

  // A row of 13: nothing goes after its 13th card.
  for (int cell = 0; cell < 13; ++cell)
    PutOnRow(g().session(), cell, Card(13 - cell, cell % 2 ? kHearts : kSpades));
  // Its 13th card is the ace of spades; even a card that would fit the rule stays home.
  PutOnRow(g().session(), 29, Card(1, kDiamonds));
  const CardId rowStart = CellCard(g().session().position(), 13);
  dragOnto(29, 12);
  EXPECT_EQ(CellCard(g().session().position(), 12), Card(1, kSpades));
  EXPECT_EQ(CellCard(g().session().position(), 13), rowStart);
  EXPECT_EQ(CellCard(g().session().position(), 29), Card(1, kDiamonds));
  expectHome(29);
}

TEST_F(Drag, CardsAtRowEndsMayGoToTheNextRowStartAndFoundation) {
  for (int cell = 0; cell < 13; ++cell)
    PutOnRow(g().session(), cell, Card(13 - cell, cell % 2 ? kHearts : kSpades));
  // Row 1 emptied so cell 13 is a free row start.
  ClearRow(g().session(), 13);
  dragOnto(12, 13);  // cell 12 to its index neighbour 13
  EXPECT_EQ(CellCard(g().session().position(), 13), Card(1, kSpades));
  EXPECT_EQ(g().session().position().moves, 1);
}

TEST_F(Drag, PressAndReleaseInPlace) {
  // Onto the open card beneath: nothing at all happens, not even the collector.
  PutOnRow(g().session(), 57, Card(7, kClubs));
  f.window->set(Switch::Collector, true);
  PutCard(g().session(), 1, Card(1, kHearts));
  f.click(57);
  EXPECT_EQ(CellCard(g().session().position(), 104), kNoCard);
  // A card over a closed one has no candidate: it stays, and the collector runs.
  f.click(92);
  EXPECT_EQ(CellCard(g().session().position(), 104), Card(1, kHearts));
  EXPECT_EQ(CellCard(g().session().position(), 92), Card(7, kClubs));
  expectHome(92);
}

TEST_F(Drag, ANewGameDuringADragSendsTheCardHome) {
  f.click(kStockCell);
  const QPoint grab = f.cellPoint(kWasteTopCell);
  QTest::mousePress(f.handle(), Qt::LeftButton, Qt::NoModifier, grab);
  f.moveTo(grab + QPoint(-200, -150));
  ASSERT_NE(g().view().cells[kWasteTopCell].left, CellHome(kWasteTopCell).x);
  f.trigger("mnuneuesspiel");
  f.release(grab + QPoint(-200, -150));
  for (int i = 0; i < kCellCount; ++i) expectHome(i);
  EXPECT_EQ(g().session().position().moves, 0);
  EXPECT_EQ(CheckCardsAccountedFor(g().view(), g().session(), g().settings()), "");
}

TEST_F(Drag, RightButtonStartsTheVictoryAndMinimisingStopsIt) {
  f.press(92, Qt::RightButton);
  f.release(f.cellPoint(92), Qt::RightButton);
  EXPECT_TRUE(f.window->bounceTimer.isActive());
  for (int i = 0; i < kCellCount; ++i) EXPECT_FALSE(g().view().cells[i].visible);
  f.window->showMinimized();
  g().victory().stepCard();
  EXPECT_FALSE(f.window->bounceTimer.isActive());
  EXPECT_TRUE(g().view().cells[92].visible);
}

// Random presses, moves, releases and stock clicks with any button: after each event every
// card is in exactly one place, and with no drag in progress every cell is at home.
TEST_F(Drag, RandomMouseSequencesNeverLoseACard) {
  std::mt19937 rng(2026);
  const QRect area = f.window->rect().adjusted(0, 0, -1, -1);
  const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton,
                                     Qt::MiddleButton};
  Qt::MouseButtons held;
  f.window->set(Switch::Collector, true);
  int drags = 0, moves = 0;
  for (int event = 0; event < 6000; ++event) {
    const bool wasDragging = (g().view().pointer.mode == PointerMode::Holding);
    const int movesBefore = g().session().position().moves;
    const int kind = static_cast<int>(rng() % 10);
    QPoint at(area.left() + static_cast<int>(rng() % area.width()),
              area.top() + static_cast<int>(rng() % area.height()));
    if (rng() % 3 == 0) {
      // Aim at a cell that matters: a row top, the stock or the waste.
      const int targets[] = {1, 15, 29, 43, 56, 68, 80, 92, kStockCell, kWasteTopCell, 104, 0, 13};
      at = f.cellPoint(targets[rng() % std::size(targets)]) +
           QPoint(static_cast<int>(rng() % 30) - 15, 0);
    }
    const Qt::MouseButton b = buttons[rng() % std::size(buttons)];
    if (kind < 3) {
      QTest::mousePress(f.handle(), b, Qt::NoModifier, at);
      held |= b;
    } else if (kind < 7) {
      f.moveTo(at, held);
    } else if (kind < 9) {
      QTest::mouseRelease(f.handle(), b, Qt::NoModifier, at);
      held &= ~b;
    } else if (rng() % 2 == 0) {
      // A whole drag from one place that matters to another.
      const int ends[] = {1, 15, 29, 43, 56, 68, 80, 92, kWasteTopCell, 104, 105, 0, 13, 91};
      const QPoint from = f.cellPoint(ends[rng() % std::size(ends)]);
      const QPoint to = f.cellPoint(ends[rng() % std::size(ends)]);
      QTest::mousePress(f.handle(), Qt::LeftButton, Qt::NoModifier, from);
      f.moveTo(to, held | Qt::LeftButton);
      QTest::mouseRelease(f.handle(), Qt::LeftButton, Qt::NoModifier, to);
      held &= ~Qt::LeftButton;
    } else if (rng() % 4 == 0) {
      QEvent lost(QEvent::WindowDeactivate);
      QCoreApplication::sendEvent(f.window->board(), &lost);
    } else if (rng() % 50 == 0) {
      f.trigger("mnuneuesspiel");
    }
    // A right press starts the victory; a stop-first command brings the board back.
    if (g().victory().running() && rng() % 8 == 0) f.trigger("mnushwcrd");
    drags += !wasDragging && (g().view().pointer.mode == PointerMode::Holding);
    moves += std::max(0, g().session().position().moves - movesBefore);
    ASSERT_EQ(CheckCardsAccountedFor(g().view(), g().session(), g().settings()), "")
        << "after event " << event;
    if (!(g().view().pointer.mode == PointerMode::Holding)) {
      for (int i = 0; i < kCellCount; ++i) {
        ASSERT_EQ((Point{g().view().cells[i].left, g().view().cells[i].top}), CellHome(i))
            << "cell " << i << " after event " << event;
      }
    }
  }
  // The sequences really played: many drags began and some moves were made.
  EXPECT_GT(drags, 100);
  EXPECT_GT(moves, 0) << drags << " drags";
}

}  // namespace
}  // namespace morva
