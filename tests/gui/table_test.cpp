// SPDX-License-Identifier: GPL-3.0-or-later
// "Tisch anpassen" and "Statuszeile": the menu items, their file, the scaled board's geometry and
// the status line, on the real window.

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTest>

#include "game/rules.h"
#include "shell/menu_table.h"
#include "shell/status_line.h"
#include "store/profile.h"
#include "store/table_options.h"
#include "support/deals.h"
#include "support/gui.h"
#include "support/saves.h"

namespace morva {
namespace {

using namespace test;

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

TEST(TableMenu, TheNewItemsFollowTheOptikItemsWithTheirDefaultMarks) {
  GuiFixture f;
  f.start();
  auto* optik = f.window->findChild<QMenu*>(QStringLiteral("mnuoptik"));
  ASSERT_NE(optik, nullptr);
  const QList<QAction*> items = optik->actions();
  ASSERT_EQ(items.size(), 9);
  EXPECT_EQ(items[0]->objectName(), QStringLiteral("mnurndback"));
  EXPECT_EQ(items[2]->objectName(), QStringLiteral("mnuFarbe"));
  EXPECT_EQ(items[3], f.window->action("mnutischanpassen"));
  EXPECT_EQ(items[4], f.window->action("mnustatuszeile"));
  EXPECT_EQ(items[3]->text(), QStringLiteral("Tisch &anpassen"));
  EXPECT_EQ(items[4]->text(), QStringLiteral("&Statuszeile"));
  EXPECT_TRUE(items[3]->isCheckable() && !items[3]->isChecked());
  EXPECT_TRUE(items[4]->isCheckable() && items[4]->isChecked());
  EXPECT_FALSE(f.window->board()->fitTable());
  EXPECT_EQ(items[5], f.window->action("mnuanimationen"));
  EXPECT_EQ(items[5]->text(), QStringLiteral("A&nimationen"));
  EXPECT_TRUE(items[5]->isCheckable() && !items[5]->isChecked()) << "off by default";
  EXPECT_EQ(items[6], f.window->action("mnuloesbarkeit"));
  EXPECT_EQ(items[7], f.window->action("mnuvollbild"));
  EXPECT_TRUE(items[6]->isCheckable() && !items[6]->isChecked()) << "off by default";
  EXPECT_TRUE(items[7]->isCheckable() && !items[7]->isChecked());
  // The card faces' choice comes last, Morva's own checked.
  EXPECT_EQ(items[8]->objectName(), QStringLiteral("mnukartenbild"));
  EXPECT_TRUE(f.window->action("mnukartenbild_morva")->isChecked());
}

TEST(TableMenu, ATogglingIsSavedAtOnceInTheSecondFileAndMorvaIniIsUntouched) {
  GuiFixture f;
  f.start();
  const std::string ini = Read(f.dir.filePath("Morva.ini"));
  f.trigger("mnutischanpassen");
  const QString second = f.dir.filePath(QStringLiteral("Morva-Spiel.ini"));
  f.window->flushSaves();
  EXPECT_EQ(test::LoadTableOptions(second.toStdString()), (TableOptions{true, true}));
  EXPECT_TRUE(f.window->board()->fitTable());
  f.trigger("mnustatuszeile");
  f.window->flushSaves();
  EXPECT_EQ(test::LoadTableOptions(second.toStdString()), (TableOptions{true, false}));
  EXPECT_EQ(Read(f.dir.filePath("Morva.ini")), ini);
  f.window->close();
  EXPECT_EQ(Read(f.dir.filePath("Morva.ini")).find("Tisch"), std::string::npos);
  EXPECT_EQ(Read(f.dir.filePath("Morva.ini")).find("Statuszeile"), std::string::npos);
}

// Each table option's check mark shows the options value; a click changes the value, the mark
// and the file together.
TEST(TableMenu, EachOptionsMarkShowsItsValueAndAClickChangesAllThree) {
  GuiFixture f;
  f.start();
  const std::string second = f.dir.filePath(QStringLiteral("Morva-Spiel.ini")).toStdString();
  int bound = 0;
  for (const MenuRow& row : MenuTable()) {
    if (!row.option) continue;
    SCOPED_TRACE(row.name);
    ++bound;
    QAction* mark = f.window->action(row.name);
    const bool before = f.window->tableOptions().*row.option;
    EXPECT_EQ(mark->isChecked(), before);
    for (const bool now : {!before, before}) {
      f.trigger(row.name);
      EXPECT_EQ(f.window->tableOptions().*row.option, now);
      EXPECT_EQ(mark->isChecked(), now);
      f.window->flushSaves();
      EXPECT_EQ(test::LoadTableOptions(second).*row.option, now);
    }
  }
  EXPECT_EQ(bound, 4);
}

TEST(TableMenu, TheNextStartReadsTheOptions) {
  GuiFixture f;
  WriteFile(f.dir.filePath(QStringLiteral("Morva-Spiel.ini")),
            "[Optionen]\r\nTisch_anpassen=True\r\nStatuszeile=False\r\n");
  // The options are read during the start, so the file has to be in place before this call.
  f.start();
  EXPECT_TRUE(f.window->action("mnutischanpassen")->isChecked());
  EXPECT_FALSE(f.window->action("mnustatuszeile")->isChecked());
  EXPECT_TRUE(f.window->board()->fitTable());
  // Without a deal the line is hidden anyway; only with a game on the table does the next check
  // prove that the option was read.
  f.dealInOrder();
  EXPECT_FALSE(f.window->board()->statusLineShown());
}

class ScaledTable : public ::testing::Test {
 protected:
  void SetUp() override {
    f.start();
    f.dealInOrder();
    f.trigger("mnutischanpassen");
  }
  void resizeBoard(QSize size) {
    f.window->resize(size + QSize(0, f.window->height() - f.window->board()->height()));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return f.window->board()->size() == size; }, test::kPatienceMs));
  }
  QPoint windowPoint(int xTwips, int yTwips) {
    const TableScale& s = f.window->board()->scale();
    return f.toWindow(QPoint(qRound(s.deviceX(xTwips) / s.dpr), qRound(s.deviceY(yTwips) / s.dpr)));
  }
  GuiFixture f;
};

TEST_F(ScaledTable, TheBoardIsTheLargestThatFitsAndCentred) {
  struct Case {
    QSize size;
    double zoom;
    QPoint origin;
  };
  const Case cases[] = {
      {{1870, 1164}, 2.0, {0, 0}},
      {{1870 + 200, 1164}, 2.0, {100, 0}},
      {{935, 582 + 300}, 1.0, {0, 150}},
      {{468, 291}, 0.5, {0, 0}},
  };
  for (const Case& c : cases) {
    resizeBoard(c.size);
    const TableScale& s = f.window->board()->scale();
    EXPECT_NEAR(s.zoom, c.zoom, 1e-9) << c.size.width();
    EXPECT_LE(std::abs(s.origin.x() - c.origin.x()), 1) << c.size.width();
    EXPECT_LE(std::abs(s.origin.y() - c.origin.y()), 1) << c.size.width();
  }
  // Down to half the board and no smaller.
  f.window->resize(100, 100);
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.window->board()->size() == QSize(468, 291); },
                              test::kPatienceMs));
}

TEST_F(ScaledTable, DragsAndDropTargetsFollowTheScale) {
  resizeBoard({1870 + 200, 1164});
  // Grab the 7 of hearts (80) where it is drawn and drop it onto the 8 of clubs (68).
  const Cell& from = f.w().view().cells[80];
  const Cell& onto = f.w().view().cells[68];
  const QPoint grab = windowPoint(from.left + 300, from.top + 300);
  QTest::mousePress(f.handle(), Qt::LeftButton, Qt::NoModifier, grab);
  f.moveTo(grab + QPoint(-100, 40));
  // 100 pixels at twice the size are 750 twips.
  EXPECT_EQ(from.left, CellHome(80).x - 750);
  EXPECT_EQ(from.top, CellHome(80).y + 300);
  const QPoint drop = windowPoint(onto.left + 300, onto.top + 300);
  f.moveTo(drop);
  f.release(drop);
  EXPECT_EQ(CellCard(f.w().session().position(), 69), Card(7, kHearts));
  EXPECT_EQ(f.w().session().position().moves, 1);
  // The margins beside the board hold no cell.
  EXPECT_EQ(f.window->board()->cellAt(QPointF(50, 500)), -1);
}

TEST_F(ScaledTable, TheVictorysEdgesAreTheBoardsScaled) {
  resizeBoard({1870 + 200, 1164});
  const QSize frame = f.window->frameGeometry().size();
  // Twice the size: half the twips per pixel, the centred board's margins left out.
  EXPECT_EQ(f.window->outerWidth(), qRound((frame.width() - 200) * 7.5));
  // The height has no margin to subtract, because 1164 is exactly twice 582.
  EXPECT_EQ(f.window->outerHeight(), qRound(frame.height() * 7.5));
  f.trigger("mnutischanpassen");
  // With the option off a pixel is 15 twips again and the full frame counts, including what were
  // margins before.
  EXPECT_EQ(f.window->outerWidth(), frame.width() * 15);
}

TEST(StatusLine, ShowsMovesTimeAndStockFromTheFirstDealOn) {
  GuiFixture f;
  f.start();
  BoardWidget& board = *f.window->board();
  EXPECT_FALSE(board.statusLineShown());
  f.clock.seconds = 5000;
  f.dealInOrder();
  EXPECT_TRUE(board.statusLineShown());
  f.clock.seconds = 5000 + 185;
  EditPosition(f.w().session(), [&](Position& p) { p.moves = 12; });
  EXPECT_EQ(StatusText(f.w().session()), QString::fromUtf8("Züge: 12   Zeit: 3:05   Stapel: 76"));
  f.clock.seconds = 5000 + 3 * 3600 + 7;
  EXPECT_EQ(StatusText(f.w().session()),
            QString::fromUtf8("Züge: 12   Zeit: 3:00:07   Stapel: 76"));
  f.click(kStockCell);
  EXPECT_TRUE(StatusText(f.w().session()).endsWith(QStringLiteral("Stapel: 75")));
  // A deal from a number shows it last.
  NewGame(f.w().session(), f.w().settings(), f.w().random(), 123456);
  f.clock.seconds = 5000 + 185;
  EXPECT_EQ(StatusText(f.w().session()),
            QString::fromUtf8("Züge: 0   Zeit: 0:00   Stapel: 76   Spiel Nr. 123456"));
  f.trigger("mnustatuszeile");
  EXPECT_FALSE(board.statusLineShown());
  f.trigger("mnustatuszeile");
  // The victory hides the board and the line with it.
  f.press(92, Qt::RightButton);
  f.release(f.cellPoint(92), Qt::RightButton);
  EXPECT_FALSE(board.statusLineShown());
}

// Each tick of the line's clock wakes the program: none on the empty table, with the line off
// or after the win.
TEST(StatusLine, ItsClockTicksOnlyWhileAGamesTimeRunsOnTheLine) {
  GuiFixture f;
  f.start();
  BoardWidget& board = *f.window->board();
  QCoreApplication::processEvents();
  EXPECT_FALSE(board.statusClockTicking());
  f.dealInOrder();
  QCoreApplication::processEvents();
  EXPECT_TRUE(board.statusClockTicking());
  f.trigger("mnustatuszeile");
  EXPECT_FALSE(board.statusClockTicking());
  f.trigger("mnustatuszeile");
  EXPECT_TRUE(board.statusClockTicking());
  AlmostWon(f.w().session(), 7);
  f.window->set(Switch::Collector, true);
  f.click(kStockCell);  // the collector's run puts the last king away
  ASSERT_TRUE(IsWon(f.w().session().position()));
  QCoreApplication::processEvents();
  EXPECT_FALSE(board.statusClockTicking());
  f.trigger("mnuhighscore");  // ends the victory: the won board again
  QCoreApplication::processEvents();
  EXPECT_FALSE(board.statusClockTicking());
}

TEST(StatusLine, NeverCoversACellAtAnyScale) {
  GuiFixture f;
  f.start();
  f.dealInOrder();
  f.trigger("mnutischanpassen");
  // The window takes the table's new minimum at its next layout, as it would before a player
  // could drag its edge.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  for (QSize size : {QSize(468, 291), QSize(935, 582), QSize(1003, 777), QSize(1900, 1000)}) {
    f.window->resize(size + QSize(0, f.window->height() - f.window->board()->height()));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return f.window->board()->size() == size; }, test::kPatienceMs));
    const QRect line = f.window->board()->statusDeviceRect();
    // Every cell lies at its place, shown or not.
    for (int i = 0; i < kCellCount; ++i) {
      ASSERT_EQ((Point{f.w().view().cells[i].left, f.w().view().cells[i].top}), CellHome(i));
      EXPECT_FALSE(f.window->board()->cellDeviceRect(i).intersects(line))
          << "cell " << i << " at " << size.width() << 'x' << size.height();
    }
  }
}

}  // namespace
}  // namespace morva
