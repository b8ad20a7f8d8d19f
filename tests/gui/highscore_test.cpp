// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <QFile>

#include "dialogs/highscore_window.h"
#include "shell/platform.h"
#include "store/settings.h"
#include "support/gui.h"
#include "support/saves.h"

namespace morva {
namespace {

using namespace test;

// Ends games and reads the high score list back, both from the settings in memory and from the
// list window. The fixture starts the program and deals in order; the winning tests then swap in
// an almost won position, so that one mouse release carries out the last move, enters the game in
// the list and starts the victory's two timers. Menu commands that stop the victory bring the
// board back for the next checks. The date test works without the fixture, because its ini file
// has to lie in the program folder before the window starts and reads it.
class Winning : public ::testing::Test {
 protected:
  void SetUp() override {
    f.start();
    f.dealInOrder();
  }
  MainWindow& g() { return f.w(); }
  // Everything on the foundations but the king of clubs, which lies open at cell 92 (row 7).
  void almostWon() { AlmostWon(g().session(), 7); }
  // Presses on cell 91, moves halfway, then onto foundation 104 before letting go there. The moves
  // matter: the card has to lie over the foundation when the button is released, since the overlap
  // at that moment decides where it goes.
  void dropOnFirstFoundation() {
    const QPoint from = f.cellPoint(91);
    const QPoint to = f.cellPoint(104);
    QTest::mousePress(f.handle(), Qt::LeftButton, Qt::NoModifier, from);
    f.moveTo((from + to) / 2);
    f.moveTo(to);
    f.release(to);
  }
  GuiFixture f;
};

TEST_F(Winning, ARealDropEntersTheGameOnceAndStartsTheVictory) {
  almostWon();
  g().settings().playerName = "Gewinnerin";
  // The game's length comes from this clock, not from real time. Moving it on by 1200 seconds
  // after the deal is what makes the entry's time read "1200" below.
  f.clock.seconds += 1200;
  dropOnFirstFoundation();
  EXPECT_EQ(CellCard(g().session().position(), 104), Card(13, kClubs));
  EXPECT_EQ(g().settings().highscores[0].name, "Gewinnerin          ");
  EXPECT_EQ(g().settings().highscores[0].moves, g().session().position().moves);
  EXPECT_EQ(g().settings().highscores[0].time, "1200");
  // Second place still has the 999 moves of a default entry. Had the release entered the game
  // twice, the player's own count would stand here.
  EXPECT_EQ(g().settings().highscores[1].moves, 999);
  EXPECT_TRUE(f.window->bounceTimer.isActive());
  EXPECT_TRUE(f.window->nextCardTimer.isActive());

  // Another release on the finished board adds nothing and does not restart it.
  f.trigger("mnusound");  // stop-first: the board comes back
  ASSERT_FALSE(f.window->bounceTimer.isActive());
  f.click(104);
  EXPECT_EQ(g().settings().highscores[1].moves, 999);
  EXPECT_FALSE(f.window->bounceTimer.isActive());
}

TEST_F(Winning, TheCollectorRunOfAReleaseCanFinishTheGame) {
  almostWon();
  f.window->set(Switch::Collector, true);
  f.click(kStockCell);  // a plain click: the release runs the collector, then the win check
  EXPECT_EQ(CellCard(g().session().position(), 104), Card(13, kClubs));
  // The win check comes after the collector, so the entry already counts the collector's move of
  // the king: one move in all.
  EXPECT_EQ(g().settings().highscores[0].moves, 1);
  EXPECT_TRUE(f.window->bounceTimer.isActive());
}

TEST_F(Winning, TheVictoryStepsOnTimeAndStopsBackToTheBoard) {
  // Taken before the right press, because the victory hides the cells; the loop at the end
  // compares against this.
  const auto before = g().view().cells.cells;
  f.press(92, Qt::RightButton);
  f.release(f.cellPoint(92), Qt::RightButton);
  // QTimer intervals are in milliseconds: one timer fires about a hundred times a second, the
  // other every five seconds.
  EXPECT_EQ(f.window->bounceTimer.interval(), 10);
  EXPECT_EQ(f.window->nextCardTimer.interval(), 5000);
  // Read once the victory is under way. The wait below runs the event loop, without which the
  // timers could not fire and x would stay as it is.
  const int x = g().view().victory.x;
  ASSERT_TRUE(QTest::qWaitFor([&] { return g().view().victory.x != x; },
                              test::kPatienceMs));  // the first card is on its way
  f.trigger("mnuhighscore");
  EXPECT_FALSE(f.window->bounceTimer.isActive());
  for (int i = 0; i < kCellCount; ++i) {
    EXPECT_EQ(g().view().cells[i].visible, before[i].visible) << i;
    EXPECT_EQ(g().view().cells[i].picture, before[i].picture) << i;
  }
}

TEST_F(Winning, ListWindowShowsTheTenPlaces) {
  g().settings().highscores[2].name = "Zwanzig Zeichen lang";
  g().settings().highscores[2].moves = 87;
  g().settings().highscores[2].time = "654";
  g().settings().highscores[2].date = Date{2025, 3, 9};
  // An empty date together with a stored text stands for a date that could not be read. The window
  // then shows the stored text as it is, here in row 4.
  g().settings().highscores[3].date = Date{};
  g().settings().highscores[3].storedDate = "3/9/25 kaputt";
  f.trigger("mnuhighscore");
  auto* w = qobject_cast<HighscoreWindow*>(f.window->highscoreWindow.data());
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Highscore Liste");
  EXPECT_FALSE(w->isModal());
  QTableWidget* grid = w->grid();
  // Ten places and a heading row, so the entry highscores[i] is found in grid row i + 1: the
  // changed entry 2 is checked in row 3.
  ASSERT_EQ(grid->rowCount(), 11);
  ASSERT_EQ(grid->columnCount(), 4);
  const QStringList headings = {"Name", "Beweg.", "Zeit", "Datum"};
  for (int c = 0; c < 4; ++c) EXPECT_EQ(grid->item(0, c)->text(), headings[c]);
  EXPECT_EQ(grid->item(1, 0)->text(), "Spieler 1           ");  // all 20 characters
  EXPECT_EQ(grid->item(1, 1)->text(), "999");
  EXPECT_EQ(grid->item(1, 2)->text(), "999");
  EXPECT_EQ(grid->item(1, 3)->text(), "18.12.2026");
  EXPECT_EQ(grid->item(3, 0)->text(), "Zwanzig Zeichen lang");
  EXPECT_EQ(grid->item(3, 1)->text(), "87");
  EXPECT_EQ(grid->item(3, 2)->text(), "654");
  EXPECT_EQ(grid->item(3, 3)->text(), "09.03.2025");
  EXPECT_EQ(grid->item(4, 3)->text(), "3/9/25 kaputt");
  // Rows and columns count from 0, so the current cell is the last one, at the bottom right.
  EXPECT_EQ(grid->currentRow(), 10);
  EXPECT_EQ(grid->currentColumn(), 3);
  EXPECT_EQ(w->findChild<QPushButton*>("Command1")->text(), "OK");

  // Asked for again while open: only brought to the front, with its old content.
  g().settings().highscores[0].moves = 5;
  f.trigger("mnuhighscore");
  EXPECT_EQ(f.window->highscoreWindow.data(), w);
  EXPECT_EQ(grid->item(1, 1)->text(), "999");

  // OK destroys the window, but not necessarily within the click, so the test waits for the
  // pointer to become null. After that the menu command builds a new window, which reads the list
  // afresh and shows the 5 moves.
  QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return f.window->highscoreWindow.isNull(); }, test::kPatienceMs));
  f.trigger("mnuhighscore");
  auto* again = qobject_cast<HighscoreWindow*>(f.window->highscoreWindow.data());
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->grid()->item(1, 1)->text(), "5");
}

// A list written under other locales, opened under German: every date that reads in one way
// only shows as a German date; the file keeps the texts it holds until an entry is new.
TEST(ForeignDates, ShowInTheCurrentFormatAndStayAsWritten) {
  // Declared before the fixture, which is given a pointer to it: locals are destroyed in reverse
  // order, so the format outlives the window that uses it.
  const QtDateFormat german(QLocale(QLocale::German, QLocale::Germany));
  struct Stored {
    const char* text;
    const char* shown;
  };
  // A date counts as read when one order alone makes sense. In 12/18/2026 the 18 cannot be a
  // month, so it is 18 December; 05/06/2024 works both ways and keeps its text.
  const Stored stored[] = {
      {"12/18/2026", "18.12.2026"},                                // American
      {"18/12/2026", "18.12.2026"},                                // British, French
      {"2026-12-18", "18.12.2026"},                                // ISO
      {"2026/12/18", "18.12.2026"},                                // Japanese
      {"18-12-2026", "18.12.2026"},                                // Dutch
      {"18.12.26", "18.12.2026"},                                  // a two-digit year
      {"9.3.2025", "09.03.2025"},   {"05/06/2024", "05/06/2024"},  // 6 May or 5 June: not read
      {"31.02.2024", "31.02.2024"},                                // no such day
      {"kaputt", "kaputt"},
  };
  GuiFixture f;
  f.dateFormat = &german;
  QString ini = QStringLiteral("[Morva]\n");
  // Moves and times rise with the place, so the list is in order from the start. For i = 1 the
  // line is "Hs1=Spieler 1#101#60#18/12/2026"; the first arg() fills both %1 markers.
  for (int i = 0; i < 10; ++i) {
    ini += QStringLiteral("Hs%1=Spieler %1#%2#%3#%4\n")
               .arg(i)
               .arg(100 + i)
               .arg(60 * i)
               .arg(QLatin1String(stored[i].text));
  }
  {
    // The inner block closes the file, and so flushes it, before start() reads the settings.
    QFile file(f.dir.filePath(QStringLiteral("Morva.ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ini.toUtf8());
  }
  f.start();
  f.trigger("mnuhighscore");
  auto* w = qobject_cast<HighscoreWindow*>(f.window->highscoreWindow.data());
  ASSERT_NE(w, nullptr);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(w->grid()->item(i + 1, 3)->text().toStdString(), stored[i].shown) << stored[i].text;
  }
  w->close();

  // A new first place is written in the current format; the others keep their texts.
  RecordHighscore(f.w().settings().highscores, "Neu", 50, 300, Date{2027, 1, 2});
  // The new game's 50 moves put it ahead of the old leader's 100, although its 300 seconds are
  // longer than the leader's 0. No value returned means that the save succeeded; the file is then
  // read as plain text to see what was really written.
  ASSERT_EQ(test::SaveSettings(f.w().settings(), f.w().dates()), std::nullopt);
  QFile file(f.dir.filePath(QStringLiteral("Morva.ini")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString saved = QString::fromUtf8(file.readAll());
  EXPECT_TRUE(saved.contains(QStringLiteral("Hs0=Neu                 #50#300#02.01.2027\n")))
      << saved.toStdString();
  // Each old entry has moved down one place and the tenth, "kaputt", has dropped off, hence nine
  // rounds. For i = 0 the line is Hs1 with "Spieler 0" filled up to 20 characters, then
  // #100#0#12/18/2026: the American text, not the German date the window showed.
  for (int i = 0; i < 9; ++i) {
    const QString line = QStringLiteral("Hs%1=Spieler %2           #%3#%4#%5\n")
                             .arg(i + 1)
                             .arg(i)
                             .arg(100 + i)
                             .arg(60 * i)
                             .arg(QLatin1String(stored[i].text));
    EXPECT_TRUE(saved.contains(line)) << line.toStdString();
  }
}

}  // namespace
}  // namespace morva
