// SPDX-License-Identifier: GPL-3.0-or-later
// The hint's frame and the keyboard's frame belong to a place of the game: they go when their
// move is made or the deal changes, and they show on a white card as on the table.

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include "shell/board_widget.h"
#include "shell/main_window.h"
#include "support/deals.h"
#include "support/gui.h"

namespace morva {
namespace {

using namespace test;

class Frames : public ::testing::Test {
 protected:
  void SetUp() override {
    f.start();
    f.dealInOrder();
  }
  MainWindow& g() { return f.w(); }
  BoardWidget& board() { return *f.window->board(); }
  GuiFixture f;
};

TEST_F(Frames, AHintsFrameGoesWithItsMoveAtOnce) {
  board().showHint({kStockCell});
  ASSERT_FALSE(board().hint().empty());
  const int stock = g().session().position().stockCount;
  f.click(kStockCell);  // the hinted move, made
  ASSERT_EQ(g().session().position().stockCount, stock - 1);
  EXPECT_TRUE(board().hint().empty()) << "the frame outlived its move";
  // Any other change of the game takes it too.
  board().showHint({kStockCell});
  QTest::keyClick(f.handle(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(board().hint().empty());
}

TEST_F(Frames, TheKeyboardsFrameGoesWithTheDeal) {
  board().setFocus();
  QTest::keyClick(f.handle(), Qt::Key_Right);
  QTest::keyClick(f.handle(), Qt::Key_Right);
  ASSERT_GE(board().framedCell(), 0);
  f.dealInOrder();
  EXPECT_EQ(board().framedCell(), -1);
  EXPECT_EQ(g().view().keys.focus, -1);
  EXPECT_EQ(g().view().keys.picked, -1);
}

// Around a row's top card the frame lies on the white face of the card beneath it ("&Zeige
// Karte" shows it): a dark edge beside the light colour keeps it seen there.
TEST_F(Frames, TheFrameShowsOnAWhiteFace) {
  f.trigger("mnushwcrd");
  board().setFocus();
  QTest::keyClick(f.handle(), Qt::Key_Right);
  const int framed = board().framedCell();
  ASSERT_TRUE(IsRowCell(framed) && RowOf(framed) < 4 && !IsRowStart(framed)) << framed;
  const QImage image = board().grab().toImage();
  const QRect card = board().cellArea(framed);
  const QRect beneath = board().cellArea(framed - 1);
  // Down the frame's right side, which lies over the card beneath: the light colour with a dark
  // edge on either side of it, wherever the face beneath is white or printed.
  int unseen = 0;
  for (int y = card.top() + 4; y <= card.bottom() - 4; ++y) {
    ASSERT_TRUE(beneath.contains(card.right() + 4, y));
    const auto lightness = [&](int dx) {
      return image.pixelColor(card.right() + dx, y).lightness();
    };
    const bool edged = lightness(1) < 80 && lightness(4) < 80;
    if (!(edged && lightness(2) > 220 && lightness(3) > 220)) ++unseen;
  }
  EXPECT_EQ(unseen, 0) << "rows of the frame without their dark edge";
}

}  // namespace
}  // namespace morva
