// SPDX-License-Identifier: GPL-3.0-or-later
// The board's other ways in, on the real window: a double-click sends a card where it fits, a
// whole game is played by keys alone, and with "Animationen" cards glide until a key finishes
// them.

#include <gtest/gtest.h>

#include <QTest>
#include <map>

#include "game/deal_number.h"
#include "game/notation.h"
#include "game/rules.h"
#include "solver/solver.h"
#include "support/focus_path.h"
#include "support/gui.h"

namespace morva {
namespace {

using namespace test;

class BoardInput : public ::testing::Test {
 protected:
  void SetUp() override {
    f.start();
    f.dealInOrder();
    f.window->board()->setFocus();
  }
  MainWindow& g() { return f.w(); }
  void doubleClick(int cell) {
    QTest::mouseDClick(f.handle(), Qt::LeftButton, Qt::NoModifier, f.cellPoint(cell));
  }
  void key(Qt::Key k) { QTest::keyClick(f.window->board(), k); }
  GuiFixture f;
};

// After an in-order deal the row tops are: 1 K hearts, 15 J hearts, 29 10 clubs, 43 9 clubs,
// 56 8 hearts, 68 8 clubs, 80 7 hearts, 92 7 clubs.
TEST_F(BoardInput, DoubleClickFoundationFirstThenARowThenNothing) {
  PutCard(g().session(), 92, Card(1, kSpades));
  doubleClick(92);
  EXPECT_EQ(CellCard(g().session().position(), 104), Card(1, kSpades))
      << "an ace to the first foundation";
  EXPECT_EQ(g().session().position().moves, 1);
  doubleClick(80);  // the 7 of hearts: no foundation, the 8 of clubs in row 5
  EXPECT_EQ(CellCard(g().session().position(), 69), Card(7, kHearts));
  EXPECT_EQ(g().session().position().moves, 2);
  const Position before = g().session().position();
  doubleClick(1);  // a king: nowhere
  EXPECT_EQ(g().session().position(), before);
  doubleClick(kStockCell);  // the stock: two clicks, two turns
  EXPECT_EQ(g().session().position().wasteCount, 2);
  // The ace was put in by hand, so the cards are not whole; the cells still show the game.
  EXPECT_EQ(CellsDisagree(g().view(), g().session(), g().settings()), "");
  EXPECT_TRUE(g().session().canUndo());
}

TEST_F(BoardInput, AWholeGameByKeysAlone) {
  DealFromDeck(g().session(), g().settings(), g().random(), DealDeck(5), 5);
  const SolveResult plan =
      Solve(g().session().position(), SolveGoal::AnySolution, SolveBudget{0, 2000000});
  ASSERT_EQ(plan.verdict, SolveVerdict::Winnable);
  const auto frameOn = [&](int cell) {
    int& focus = g().view().keys.focus;
    if (focus < 0) key(Qt::Key_Right);  // the first arrow shows the frame
    if (IsRowCell(focus)) focus = RowTopCell(g().session().position(), RowOf(focus));
    static const std::map<Direction, Qt::Key> keys = {{Direction::Left, Qt::Key_Left},
                                                      {Direction::Right, Qt::Key_Right},
                                                      {Direction::Up, Qt::Key_Up},
                                                      {Direction::Down, Qt::Key_Down}};
    for (const Direction d : FocusPath(g().session().position(), focus, cell)) key(keys.at(d));
    ASSERT_EQ(g().view().keys.focus, cell);
  };
  int made = 0;
  for (const Move& m : plan.moves) {
    if (m.kind != MoveKind::Card) {
      key(Qt::Key_Space);
    } else {
      frameOn(SourceCell(g().session().position(), m));
      key(Qt::Key_Return);
      ASSERT_EQ(g().view().keys.picked, SourceCell(g().session().position(), m));
      frameOn(m.to.kind == PlaceKind::Foundation
                  ? kFirstFoundation + m.to.index
                  : RowTopCell(g().session().position(), m.to.index));
      key(Qt::Key_Return);
    }
    ASSERT_EQ(CheckCardsAccountedFor(g().view(), g().session(), g().settings()), "")
        << "after move " << made;
    ++made;
  }
  EXPECT_TRUE(IsWon(g().session().position()));
  EXPECT_TRUE(g().session().isWon());
  EXPECT_GE(made, 104);
}

TEST_F(BoardInput, EscapePutsTheCardBackAndAnUnfitTargetRefuses) {
  key(Qt::Key_Right);
  const int first = g().view().keys.focus;
  ASSERT_GE(first, 0);
  EXPECT_TRUE(f.window->board()->hasFocus());
  g().view().keys.focus = 80;
  key(Qt::Key_Return);
  EXPECT_EQ(g().view().keys.picked, 80);
  key(Qt::Key_Escape);
  EXPECT_EQ(g().view().keys.picked, -1);
  key(Qt::Key_Return);
  g().view().keys.focus = 15;  // the jack of hearts takes no 7
  const Position before = g().session().position();
  key(Qt::Key_Return);
  EXPECT_EQ(g().session().position(), before);
  EXPECT_EQ(g().view().keys.picked, -1);
}

TEST_F(BoardInput, AnimatedCardsGlideUntilAKeyFinishesThem) {
  BoardWidget* board = f.window->board();
  f.trigger("mnuanimationen");
  ASSERT_TRUE(f.window->action("mnuanimationen")->isChecked());
  // A refused drop: the card is home at once in the game, and glides there on the screen.
  f.drag(1, QPoint(300, 400));
  EXPECT_EQ((Point{g().view().cells[1].left, g().view().cells[1].top}), CellHome(1));
  EXPECT_TRUE(board->gliding());
  key(Qt::Key_Shift);
  EXPECT_FALSE(board->gliding()) << "a key finishes every glide at once";
  // The collector's card glides to its foundation, and the move is complete already.
  PutCard(g().session(), 92, Card(1, kSpades));
  f.trigger("mnusammler");
  EXPECT_EQ(CellCard(g().session().position(), 104), Card(1, kSpades));
  EXPECT_TRUE(board->gliding());
  EXPECT_TRUE(QTest::qWaitFor([&] { return !board->gliding(); }, test::kPatienceMs))
      << "a glide ends by itself";
  // Off, nothing glides.
  f.trigger("mnuanimationen");
  f.drag(80, QPoint(300, 400));
  EXPECT_FALSE(board->gliding());
}

}  // namespace
}  // namespace morva
