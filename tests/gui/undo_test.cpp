// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo on the real window: mouse moves, stock turns and a collector run taken back with
// Ctrl+Z to the deal as it was painted, then made again with Ctrl+Y and Ctrl+Shift+Z.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTest>

#include "game/rules.h"
#include "support/gui.h"

namespace morva {
namespace {

using namespace test;

struct CellShot {
  CardId card;
  bool open;
  int pickUp;
  bool visible;
  Picture picture;
  bool operator==(const CellShot&) const = default;
};

// The first cell that differs, or "" when all agree.
std::string Diff(const std::vector<CellShot>& a, const std::vector<CellShot>& b) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] == b[i]) continue;
    return "cell " + std::to_string(i) + ": card " + std::to_string(a[i].card) + "/" +
           std::to_string(b[i].card) + " open " + std::to_string(a[i].open) + "/" +
           std::to_string(b[i].open) + " pick " + std::to_string(a[i].pickUp) + "/" +
           std::to_string(b[i].pickUp) + " shown " + std::to_string(a[i].visible) + "/" +
           std::to_string(b[i].visible) + " picture " + std::to_string(a[i].picture.number) + "/" +
           std::to_string(b[i].picture.number);
  }
  return {};
}

std::vector<CellShot> Shot(MainWindow& g) {
  std::vector<CellShot> shot;
  for (int i = 0; i < kCellCount; ++i) {
    const Cell& c = g.view().cells[i];
    // A hidden cell paints nothing, whatever it last held.
    const Position& p = g.session().position();
    shot.push_back({CellCard(p, i), CellOpen(p, i), CanPickUp(p, i) ? 1 : 0, c.visible,
                    c.visible ? c.picture : Picture{}});
  }
  return shot;
}

class Undo : public ::testing::Test {
 protected:
  void SetUp() override {
    f.start();
    f.window->set(Switch::Sound, false);
    // The deck in order, but for the ace of clubs on top of row 0 and its two beneath it.
    DeckCards deck{};
    FillDeck(deck);
    std::swap(deck[102], deck[0]);
    std::swap(deck[103], deck[4]);
    DealFromDeck(g().session(), g().settings(), g().random(), deck, 0);
  }
  MainWindow& g() { return f.w(); }
  void key(int k, Qt::KeyboardModifiers mods) {
    QTest::keyClick(f.window.get(), static_cast<Qt::Key>(k), mods);
  }
  void dragOnto(int from, int target) { f.dragOnto(from, target); }
  QAction* undo() { return f.window->action("mnurueckgaengig"); }
  QAction* redo() { return f.window->action("mnuwiederholen"); }
  GuiFixture f;
};

TEST_F(Undo, MenuHasBothItemsAfterNewGame) {
  const QList<QAction*> items = f.window->findChild<QMenu*>("mnuSpiel")->actions();
  ASSERT_GE(items.size(), 5);
  EXPECT_EQ(items[0]->text(), QStringLiteral("&Neues Spiel"));
  EXPECT_EQ(items[1]->text(), QStringLiteral("Spiel neu &starten"));
  EXPECT_TRUE(items[2]->isSeparator());
  EXPECT_EQ(items[3]->text(), QString::fromUtf8("&Rückgängig"));
  EXPECT_EQ(items[3]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
  EXPECT_EQ(items[4]->text(), QStringLiteral("&Wiederholen"));
  EXPECT_TRUE(redo()->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));
  EXPECT_FALSE(undo()->isEnabled()) << "nothing to undo right after the deal";
  EXPECT_FALSE(redo()->isEnabled());
}

TEST_F(Undo, EverythingBackToTheDealAndForwardAgain) {
  const auto dealt = Shot(g());
  const Position start = g().session().position();

  dragOnto(80, 68);  // the 7 of hearts on the 8 of clubs
  ASSERT_EQ(g().session().position().moves, 1);
  for (int i = 0; i < 3; ++i) f.click(kStockCell);
  f.trigger("mnusammler");  // the ace of clubs and then its two
  ASSERT_EQ(CellCard(g().session().position(), 104), Card(2, kClubs));
  ASSERT_EQ(g().session().position().moves, 3);
  dragOnto(kWasteTopCell, 0);  // onto the emptied row start
  ASSERT_EQ(g().session().position().moves, 4);
  const auto played = Shot(g());
  const Position end = g().session().position();
  EXPECT_TRUE(undo()->isEnabled());
  EXPECT_FALSE(redo()->isEnabled());

  int steps = 0;
  while (undo()->isEnabled()) {
    key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_LT(++steps, 10);
    ASSERT_EQ(CheckCardsAccountedFor(g().view(), g().session(), g().settings()), "");
  }
  EXPECT_EQ(steps, 6) << "a drag, three turns, the collector's run, a drag";
  EXPECT_TRUE(SameLayout(g().session().position(), start));
  EXPECT_EQ(Diff(Shot(g()), dealt), "") << "the board as dealt, picture for picture";
  EXPECT_EQ(g().session().position().moves, 8)
      << "every card moved back counts one, the turns nothing";
  EXPECT_TRUE(redo()->isEnabled());

  key(Qt::Key_Y, Qt::ControlModifier);
  for (int i = 1; i < steps; ++i) key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_FALSE(redo()->isEnabled());
  EXPECT_TRUE(SameLayout(g().session().position(), end));
  EXPECT_EQ(Diff(Shot(g()), played), "");
  EXPECT_EQ(g().session().position().moves, 12);
  EXPECT_EQ(CheckCardsAccountedFor(g().view(), g().session(), g().settings()), "");
}

TEST_F(Undo, ANewMoveDropsTheRedoAndADragGoesHomeFirst) {
  dragOnto(80, 68);
  f.click(kStockCell);
  key(Qt::Key_Z, Qt::ControlModifier);
  ASSERT_TRUE(redo()->isEnabled());
  f.click(kStockCell);
  EXPECT_FALSE(redo()->isEnabled()) << "a new action replaces what could have been redone";

  // Ctrl+Z in the middle of a drag: the card goes home, then the step is undone.
  const QPoint grab = f.cellPoint(92);
  QTest::mousePress(f.handle(), Qt::LeftButton, Qt::NoModifier, grab);
  f.moveTo(grab + QPoint(-80, 30));
  ASSERT_TRUE((g().view().pointer.mode == PointerMode::Holding));
  f.trigger("mnurueckgaengig");
  EXPECT_FALSE((g().view().pointer.mode == PointerMode::Holding));
  EXPECT_EQ((Point{g().view().cells[92].left, g().view().cells[92].top}), CellHome(92));
  EXPECT_EQ(g().session().position().wasteCount, 0);
  f.release(grab + QPoint(-80, 30));
  EXPECT_EQ(CheckCardsAccountedFor(g().view(), g().session(), g().settings()), "");
}

TEST_F(Undo, RefusedOnceAWonGameIsRecorded) {
  AlmostWon(g().session(), 7);
  f.click(kStockCell);  // nothing to turn: no step
  dragOnto(91, 104);
  ASSERT_TRUE(g().session().isWon());
  const int moves = g().settings().highscores[0].moves;
  f.trigger("mnusound");  // stops the victory
  EXPECT_FALSE(undo()->isEnabled());
  f.trigger("mnurueckgaengig");
  EXPECT_TRUE(IsWon(g().session().position()));
  EXPECT_EQ(g().settings().highscores[0].moves, moves) << "the entry stays";
}

}  // namespace
}  // namespace morva
