// SPDX-License-Identifier: GPL-3.0-or-later
// Statistics on the real window: what counts as played, lost and won, the window's figures, the
// reset that asks first, and the values kept in the second file across a restart.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "dialogs/statistics_window.h"
#include "store/second_file.h"
#include "support/gui.h"
#include "support/saves.h"

namespace morva {
namespace {

using namespace test;

class Stats : public ::testing::Test {
 protected:
  void SetUp() override {
    f.start();
    f.dealInOrder();
  }
  MainWindow& g() { return f.w(); }
  void dragOnto(int from, int target) { f.dragOnto(from, target); }
  void win(bool helped) {
    DealInOrder(g().session(), g().settings(), g().random());
    AlmostWon(g().session(), 7);
    if (helped) g().session().markHelped();
    dragOnto(91, 104);
    ASSERT_TRUE(g().session().isWon());
    f.trigger("mnusound");  // stops the victory
    f.trigger("mnusound");
  }
  StatisticsWindow* open() {
    f.trigger("mnustatistik");
    return f.window->findChild<StatisticsWindow*>();
  }
  GuiFixture f;
};

TEST_F(Stats, PlayedFromTheFirstMoveLostWhenAbandonedWonApart) {
  DealInOrder(g().session(), g().settings(), g().random());
  EXPECT_EQ(g().session().statistics().played, 0) << "a deal alone is not a game played";
  f.click(kStockCell);
  EXPECT_EQ(g().session().statistics().played, 1);
  f.click(kStockCell);
  EXPECT_EQ(g().session().statistics().played, 1) << "counted once";
  DealInOrder(g().session(), g().settings(), g().random());  // over the unfinished game: lost
  EXPECT_EQ(g().session().statistics().streak, -1);
  EXPECT_EQ(g().session().statistics().longestLosses, 1);
  DealInOrder(g().session(), g().settings(),
              g().random());  // nothing moved in that one: not played, not lost
  EXPECT_EQ(g().session().statistics().played, 1);
  EXPECT_EQ(g().session().statistics().streak, -1);

  win(false);
  win(true);
  const Statistics& s = g().session().statistics();
  EXPECT_EQ(s.played, 3);
  EXPECT_EQ(s.won, 2);
  EXPECT_EQ(s.wonHelped, 1);
  // The helped win sets no record and leaves the streak as the player's own win left it.
  EXPECT_EQ(s.streak, 1);
  EXPECT_EQ(s.longestWins, 1);
  EXPECT_EQ(s.fewestMoves, 1);
  EXPECT_EQ(g().settings().highscores[1].moves, 999) << "the helped win makes no entry";

  // The figures survive a restart: they are in the second file, not in Morva.ini.
  const Statistics kept = s;
  const std::string ini = g().settings().iniPath;
  f.window->flushSaves();
  EXPECT_EQ(Slurp(ini).find("Gewonnen"), std::string::npos);
  EXPECT_EQ(test::LoadStatistics(SecondFilePath(ini)), kept);
}

TEST_F(Stats, WindowShowsTheFiguresAndResetAsksFirst) {
  win(false);
  StatisticsWindow* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Statistik"));
  EXPECT_TRUE(w->text().contains(QStringLiteral("Gespielte Spiele: 1"))) << w->text().toStdString();
  EXPECT_TRUE(w->text().contains(QStringLiteral("Anteil gewonnen: 100,0 %")));
  EXPECT_TRUE(w->text().contains(QStringLiteral("Aktuelle Serie: 1 Sieg")));

  {  // cancelled: nothing changes
    ModalAnswer cancel([](QWidget* box) {
      for (auto* b : box->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Abbrechen")) b->click();
    });
    w->findChild<QPushButton*>("cmdReset")->click();
    EXPECT_EQ(cancel.answered(), 1);
  }
  EXPECT_EQ(g().session().statistics().won, 1);
  {
    ModalAnswer confirm([](QWidget* box) {
      for (auto* b : box->findChildren<QPushButton*>())
        if (b->text() == QString::fromUtf8("Zurücksetzen")) b->click();
    });
    w->findChild<QPushButton*>("cmdReset")->click();
    EXPECT_EQ(confirm.answered(), 1);
  }
  EXPECT_EQ(g().session().statistics(), Statistics{});
  EXPECT_TRUE(w->text().contains(QStringLiteral("Gespielte Spiele: 0")));
  f.window->flushSaves();
  EXPECT_EQ(test::LoadStatistics(SecondFilePath(g().settings().iniPath)), Statistics{});
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w, test::kPatienceMs));
  QTest::keyClick(w, Qt::Key_Escape);
  EXPECT_TRUE(f.window->findChild<StatisticsWindow*>() == nullptr ||
              !f.window->findChild<StatisticsWindow*>()->isVisible());
}

TEST_F(Stats, NoGamePlayedShowsNoShareAndTheResetQuestionDefaultsToCancel) {
  win(false);
  StatisticsWindow* w = open();
  ASSERT_NE(w, nullptr);
  QString defaultButton;
  {  // Return in the question takes its default button, which must not reset.
    ModalAnswer enter([&](QWidget* box) {
      if (auto* b = qobject_cast<QMessageBox*>(box)->defaultButton()) defaultButton = b->text();
      QTest::keyClick(box, Qt::Key_Return);
      if (box->isVisible()) static_cast<QDialog*>(box)->reject();
    });
    w->findChild<QPushButton*>("cmdReset")->click();
    EXPECT_EQ(enter.answered(), 1);
  }
  EXPECT_EQ(defaultButton, QStringLiteral("Abbrechen"));
  EXPECT_EQ(g().session().statistics().won, 1);
  w->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  g().session().restoreStatistics(Statistics{});
  w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->text().contains(QString::fromUtf8("Anteil gewonnen: –\n")))
      << w->text().toStdString();
  EXPECT_TRUE(w->text().contains(QString::fromUtf8("Wenigste Züge: –")));
  w->close();
}

// Typed into the window as a player does, once it is the active window.
TEST_F(Stats, ReturnClosesTheWindowWithItsDefaultButton) {
  win(false);
  QPointer<StatisticsWindow> w = open();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        if (QApplication::activeWindow() != w) w->activateWindow();
        return QApplication::activeWindow() == w;
      },
      test::kPatienceMs));
  auto* ok = w->findChild<QPushButton*>("cmdOK");
  ASSERT_NE(ok, nullptr);
  EXPECT_TRUE(ok->isDefault());
  ModalAnswer question([](QWidget* box) { static_cast<QDialog*>(box)->reject(); });
  QTest::keyClick(w->windowHandle(), Qt::Key_Return);
  EXPECT_EQ(question.answered(), 0) << "Return asked to reset the statistics";
  EXPECT_TRUE(!w || !w->isVisible());
  EXPECT_EQ(g().session().statistics().won, 1);
}

// A record that no own win has set yet shows a dash, as the streak does, also after wins with
// help: those set no record.
TEST_F(Stats, RecordsNeverSetShowADash) {
  win(true);
  StatisticsWindow* w = open();
  ASSERT_NE(w, nullptr);
  const QString text = w->text();
  for (const char* line :
       {"Wenigste Züge: –\n", "Kürzeste Zeit: –\n", "Mittlere Züge gewonnener Spiele: –",
        "Aktuelle Serie: –\n", "Gewonnen: 1 (davon mit Hilfe: 1)\n"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << " in\n" << text.toStdString();
  }
  w->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  win(false);
  w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->text().contains(QString::fromUtf8("Wenigste Züge: 1\n")))
      << w->text().toStdString();
  EXPECT_TRUE(w->text().contains(QString::fromUtf8("Kürzeste Zeit: 0:00\n")));
  EXPECT_TRUE(w->text().contains(QString::fromUtf8("Mittlere Züge gewonnener Spiele: 1,0\n")));
  w->close();
}

TEST(StatisticsFile, DamagedValuesAreIgnored) {
  QTemporaryDir dir;
  const std::string path = dir.path().toStdString() + "/" + kSecondFileName;
  const struct {
    const char* text;
    Statistics expected;
  } cases[] = {
      {"", Statistics{}},
      {"[Statistik]\nGespielt=abc\nGewonnen=-3\n", Statistics{}},
      {"[Statistik]\nGespielt=2\nGewonnen=5\n", Statistics{}},  // more won than played
      {"[Statistik]\nGespielt=4\nGewonnen=1\nSerie=-2\nOffen=True\n",
       Statistics{4, 1, 0, -2, 0, 2, 0, 0, 0, true}},  // two lost in a row: the longest is two
      {"\x00\xff\xfe garbage", Statistics{}},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(WriteFileAtomic(path, c.text), std::nullopt);
    EXPECT_EQ(test::LoadStatistics(path), c.expected) << c.text;
  }
}

}  // namespace
}  // namespace morva
