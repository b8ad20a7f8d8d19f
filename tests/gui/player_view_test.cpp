// SPDX-License-Identifier: GPL-3.0-or-later
// Three things players know from other patience programs, on the real window: F5 starts the
// same deal again, "Lösbarkeit anzeigen" says on the status line whether the game can still be
// won, and F11 fills the screen with the table.

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QScreen>
#include <QTest>

#include "game/deal_number.h"
#include "game/rules.h"
#include "store/second_file.h"
#include "support/gui.h"

namespace morva {
namespace {

using namespace test;

class PlayerView : public ::testing::Test {
 protected:
  void SetUp() override {
    f.start();
    f.window->set(Switch::Sound, false);
  }
  MainWindow& g() { return f.w(); }
  QAction* action(const char* name) { return f.window->action(name); }
  QString file(const std::string& path) {
    QFile in(QString::fromStdString(path));
    return in.open(QIODevice::ReadOnly) ? QString::fromUtf8(in.readAll()) : QString();
  }
  QString status() { return f.window->board()->statusText(); }
  GuiFixture f;
};

TEST_F(PlayerView, F5StartsTheSameDealAgainAsANewGameOfItsNumber) {
  QAction* restart = action("mnuneustart");
  ASSERT_NE(restart, nullptr);
  EXPECT_EQ(restart->text(), QStringLiteral("Spiel neu &starten"));
  EXPECT_EQ(restart->shortcut(), QKeySequence(Qt::Key_F5));
  EXPECT_FALSE(restart->isEnabled()) << "no deal to start again";

  NewGame(g().session(), g().settings(), g().random(), 42);
  const Position dealt = g().session().position();
  ASSERT_TRUE(restart->isEnabled());
  f.clock.seconds += 90;
  f.click(kStockCell);
  f.click(kStockCell);
  ASSERT_NE(g().session().position(), dealt);
  ASSERT_EQ(g().session().statistics().played, 1);

  QTest::keyClick(f.handle(), Qt::Key_F5);
  EXPECT_EQ(g().session().position(), dealt);
  EXPECT_EQ(g().session().dealNumber(), 42u);
  EXPECT_FALSE(g().session().canUndo());
  EXPECT_EQ(g().session().seconds(), 0);
  EXPECT_TRUE(status().contains(QStringLiteral("Spiel Nr. 42"))) << status().toStdString();
  // The game before is over, lost; the new one counts once it is played.
  EXPECT_EQ(g().session().statistics().played, 1);
  EXPECT_EQ(g().session().statistics().streak, -1);
  f.click(kStockCell);
  EXPECT_EQ(g().session().statistics().played, 2);
}

TEST_F(PlayerView, TheLineSaysWhetherTheGameCanStillBeWonWithoutHelpingIt) {
  QAction* show = action("mnuloesbarkeit");
  ASSERT_NE(show, nullptr);
  EXPECT_EQ(show->text(), QString::fromUtf8("&Lösbarkeit anzeigen"));
  EXPECT_FALSE(show->isChecked()) << "off by default";
  DealFromDeck(g().session(), g().settings(), g().random(), DealDeck(5), 5);
  EXPECT_FALSE(status().contains(QStringLiteral("lösbar")));

  f.trigger("mnuloesbarkeit");
  ASSERT_TRUE(show->isChecked());
  EXPECT_TRUE(QTest::qWaitFor([&] { return status().contains(QString::fromUtf8("lösbar")); },
                              test::kPatienceMs))
      << status().toStdString();
  EXPECT_FALSE(status().contains(QString::fromUtf8("nicht mehr lösbar")));
  f.window->flushSaves();
  EXPECT_TRUE(file(SecondFilePath(g().settings().iniPath))
                  .contains(QStringLiteral("Loesbarkeit_anzeigen=True")));
  EXPECT_FALSE(file(g().settings().iniPath).contains(QStringLiteral("Loesbarkeit")));

  // A click on the stock in a game that is lost: the next answer says so.
  const Position p = LostClubs(true);
  ASSERT_TRUE(IsWhole(p));
  SetPosition(g().session(), p);
  const Statistics before = g().session().statistics();
  f.click(kStockCell);
  ASSERT_EQ(g().session().position().wasteCount, 1);
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return status().contains(QString::fromUtf8("nicht mehr lösbar")); }, test::kPatienceMs))
      << status().toStdString();
  EXPECT_FALSE(g().session().helped()) << "the search is no help";
  EXPECT_FALSE(status().contains(QStringLiteral("mit Hilfe")));
  EXPECT_EQ(g().session().statistics().wonHelped, before.wonHelped);

  // A game won with it on enters the list and the records.
  AlmostWon(g().session(), 7);
  g().settings().playerName = "Gewinnerin";
  f.dragOnto(RowStart[7], kFirstFoundation);
  ASSERT_TRUE(g().session().isWon());
  EXPECT_EQ(g().settings().highscores[0].moves, g().session().position().moves);
  EXPECT_EQ(g().session().statistics().wonHelped, 0);
  EXPECT_EQ(g().session().statistics().fewestMoves, g().session().position().moves);
  EXPECT_FALSE(f.window->winnableProbe().running()) << "nothing to search once won";

  // Off again: the line says nothing of it.
  g().victory().stop();
  f.trigger("mnuloesbarkeit");
  DealFromDeck(g().session(), g().settings(), g().random(), DealDeck(5), 5);
  QTest::qWait(50);
  EXPECT_FALSE(status().contains(QStringLiteral("lösbar")));
  EXPECT_FALSE(status().contains(QStringLiteral("?")));
}

TEST_F(PlayerView, F11FillsTheScreenWithTheTable) {
  QAction* full = action("mnuvollbild");
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(full->text(), QStringLiteral("&Vollbild"));
  EXPECT_EQ(full->shortcut(), QKeySequence(Qt::Key_F11));
  DealFromDeck(g().session(), g().settings(), g().random(), DealDeck(5), 5);
  BoardWidget& board = *f.window->board();
  const QSize natural = board.cellArea(kStockCell).size();
  const QSize window = f.window->size();

  QTest::keyClick(f.handle(), Qt::Key_F11);
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.window->isFullScreen(); }, test::kPatienceMs));
  EXPECT_TRUE(full->isChecked());
  const QRect screen = f.window->screen()->geometry();
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.window->size() == screen.size(); }, test::kPatienceMs))
      << f.window->width() << "x" << f.window->height();
  // The table scales up to the screen: larger cards, and the board as wide or as high as it.
  QCoreApplication::processEvents();
  EXPECT_TRUE(board.fitTable());
  // The board is 935 x 582 on a 1920 x 1080 screen: 1.7 times as large, less the menu.
  EXPECT_GT(board.cellArea(kStockCell).width(), natural.width() * 3 / 2);

  QTest::keyClick(f.handle(), Qt::Key_F11);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !f.window->isFullScreen(); }, test::kPatienceMs));
  EXPECT_FALSE(full->isChecked());
  EXPECT_FALSE(board.fitTable()) << "the player's own choice again";
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.window->size() == window; }, test::kPatienceMs))
      << f.window->width() << "x" << f.window->height();
  EXPECT_EQ(board.cellArea(kStockCell).size(), natural);
}

}  // namespace
}  // namespace morva
