// SPDX-License-Identifier: GPL-3.0-or-later
// What a win tells the player, on the real window: the status line says it in words with how
// close it came to the deal's shortest way (the same number `morva-solve --fewest` proves), the
// statistics keep how close the own wins came in the second file, and the list marks the entry
// the win made.

#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "dialogs/deal_number.h"
#include "dialogs/highscore_window.h"
#include "dialogs/statistics_window.h"
#include "game/deal_number.h"
#include "solver/solver.h"
#include "store/second_file.h"
#include "support/gui.h"

namespace morva {
namespace {

using namespace test;

// The fewest card moves `morva-solve --fewest` proves for a deal; 0 when it proves none.
int ProvenFewest(std::uint32_t deal) {
  QProcess solve;
  solve.start(QStringLiteral(MORVA_SOLVE), {QStringLiteral("--fewest"), QString::number(deal)});
  if (!solve.waitForFinished(120000) || solve.exitCode() != 0) return 0;
  // A heading, then "deal result moves proven nodes ms" for the deal, in the tool's language.
  for (const QString& line : QString::fromUtf8(solve.readAllStandardOutput()).split('\n')) {
    const QStringList fields = line.split(' ');
    if (fields.size() < 4 || fields[0] != QString::number(deal)) continue;
    bool number = false;
    const int moves = fields[2].toInt(&number);
    const bool proven = fields[3] == QLatin1String("ja") || fields[3] == QLatin1String("yes");
    return number && proven ? moves : 0;
  }
  return 0;
}

class ShortestWayLine : public ::testing::Test {
 protected:
  void SetUp() override {
    f.start();
    f.window->set(Switch::Sound, false);
  }
  MainWindow& g() { return f.w(); }
  BoardWidget& board() { return *f.window->board(); }
  void dealNumber(std::uint32_t number) {
    ModalAnswer answer([number](QWidget* w) {
      auto* d = qobject_cast<DealNumberDialog*>(w);
      ASSERT_NE(d, nullptr);
      d->numberEdit->setText(QString::number(number));
      d->okButton->click();
    });
    f.trigger("mnuspielnr");
    ASSERT_EQ(answer.answered(), 1);
    ASSERT_EQ(g().session().dealNumber(), number);
  }
  // A solution from the deal's start played by mouse: a click on the stock, or a card dragged.
  void play(SolveGoal goal) {
    const SolveResult line = Solve(g().session().position(), goal, SolveBudget{0, 2000000});
    ASSERT_EQ(line.verdict, SolveVerdict::Winnable);
    for (const Move& m : line.moves) {
      m.kind == MoveKind::Card ? f.dragMove(m) : f.click(kStockCell);
    }
    ASSERT_TRUE(g().session().isWon());
    ASSERT_EQ(g().session().position().moves, line.cardMoves);
  }
  QString shownLine() { return board().statusLayout().text.replace('\n', ' '); }
  // The won game's words once the deal's shortest way is in.
  bool toldShortest() {
    return QTest::qWaitFor(
        [&] { return board().statusText().contains(QString::fromUtf8("der kürzeste Weg")); },
        120000);
  }
  QString statistics() {
    f.trigger("mnustatistik");
    auto* w = f.window->findChild<StatisticsWindow*>();
    if (!w) return {};
    const QString text = w->text();
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return text;
  }
  GuiFixture f;
};

TEST_F(ShortestWayLine, AWonNumberedDealSaysHowCloseItCameAndTheStatisticsKeepIt) {
  const std::uint32_t deal = 2;
  const int fewest = ProvenFewest(deal);
  ASSERT_GT(fewest, 0) << "morva-solve proved no fewest moves for deal " << deal;

  dealNumber(deal);
  f.clock.seconds += 273;
  play(SolveGoal::AnySolution);
  const int moves = g().session().position().moves;
  ASSERT_GT(moves, fewest) << "pick a deal whose first solution is not the shortest";
  // The list, opened from the menu, ends the victory and marks the entry the win made.
  f.trigger("mnuhighscore");
  auto* scores = f.window->findChild<HighscoreWindow*>();
  ASSERT_NE(scores, nullptr);
  EXPECT_EQ(scores->grid()->item(1, 1)->text(), QString::number(moves));
  for (int row = 1; row <= 10; ++row) {
    EXPECT_EQ(scores->grid()->item(row, 0)->font().bold(), row == 1) << "row " << row;
  }
  scores->close();
  ASSERT_TRUE(board().statusLineShown());

  ASSERT_TRUE(toldShortest()) << board().statusText().toStdString();
  const QString said = QString::fromUtf8("Gewonnen in %1 Zügen und 4:33 – der kürzeste Weg hat %2.")
                           .arg(moves)
                           .arg(fewest);
  EXPECT_TRUE(board().statusText().startsWith(said)) << board().statusText().toStdString();
  EXPECT_TRUE(shownLine().contains(said)) << shownLine().toStdString();
  QString figures = statistics();
  EXPECT_TRUE(figures.contains(
      QString::fromUtf8("Mittlere Züge über dem kürzesten Weg: %1,0\n").arg(moves - fewest)))
      << figures.toStdString();
  EXPECT_TRUE(figures.endsWith(QString::fromUtf8("In den wenigsten Zügen gewonnen: 0")));

  // The same deal again (F5), won in its fewest moves: its way is known already.
  f.trigger("mnuneustart");
  EXPECT_FALSE(board().statusText().contains(QStringLiteral("Gewonnen")))
      << "a new game has not been won";
  play(SolveGoal::FewestMoves);
  ASSERT_EQ(g().session().position().moves, fewest);
  f.trigger("mnuhighscore");
  scores = f.window->findChild<HighscoreWindow*>();
  ASSERT_NE(scores, nullptr);
  EXPECT_TRUE(scores->grid()->item(1, 0)->font().bold());
  EXPECT_FALSE(scores->grid()->item(2, 0)->font().bold()) << "only the entry just made";
  scores->close();
  ASSERT_TRUE(toldShortest());
  EXPECT_TRUE(board().statusText().startsWith(
      QString::fromUtf8("Gewonnen in %1 Zügen und 0:00 – der kürzeste Weg hat %1.").arg(fewest)))
      << board().statusText().toStdString();
  figures = statistics();
  EXPECT_TRUE(
      figures.contains(QString::fromUtf8("Mittlere Züge über dem kürzesten Weg: %1\n")
                           .arg(QString::number((moves - fewest) / 2.0, 'f', 1).replace('.', ','))))
      << figures.toStdString();
  EXPECT_TRUE(figures.endsWith(QString::fromUtf8("In den wenigsten Zügen gewonnen: 1")));

  // In the second file; Morva.ini keeps its 18 keys.
  f.window->flushSaves();
  QFile second(QString::fromStdString(SecondFilePath(g().settings().iniPath)));
  ASSERT_TRUE(second.open(QIODevice::ReadOnly));
  const QString kept = QString::fromUtf8(second.readAll());
  EXPECT_TRUE(kept.contains(QStringLiteral("Kuerzester_Weg_bekannt=2\n"))) << kept.toStdString();
  EXPECT_TRUE(kept.contains(QStringLiteral("Zuege_ueber_kuerzestem_Weg=%1\n").arg(moves - fewest)));
  EXPECT_TRUE(kept.contains(QStringLiteral("Im_kuerzesten_Weg=1\n")));
  QFile first(QString::fromStdString(g().settings().iniPath));
  ASSERT_TRUE(first.open(QIODevice::ReadOnly));
  const QString settings = QString::fromUtf8(first.readAll());
  EXPECT_EQ(settings.count('='), 18) << settings.toStdString();
}

TEST_F(ShortestWayLine, AWinWithHelpIsToldButCountsNothing) {
  g().tableOptions().announceHelp = false;
  dealNumber(2);
  f.trigger("mnutipp");
  ASSERT_TRUE(QTest::qWaitFor([&] { return g().session().helped(); }, 20000));
  play(SolveGoal::AnySolution);
  f.trigger("mnusound");  // ends the victory
  f.trigger("mnusound");
  ASSERT_TRUE(toldShortest());
  EXPECT_TRUE(board().statusText().startsWith(QStringLiteral("Gewonnen in ")));
  const QString figures = statistics();
  EXPECT_TRUE(figures.contains(QString::fromUtf8("Mittlere Züge über dem kürzesten Weg: –\n")))
      << figures.toStdString();
  f.trigger("mnuhighscore");
  auto* scores = f.window->findChild<HighscoreWindow*>();
  ASSERT_NE(scores, nullptr);
  for (int row = 1; row <= 10; ++row) EXPECT_FALSE(scores->grid()->item(row, 0)->font().bold());
  scores->close();
}

TEST(WinSentence, SaysTheShortestWayProvenOrAtMost) {
  const struct {
    int moves;
    std::int64_t seconds;
    std::optional<ShortestWay> way;
    const char* said;
  } cases[] = {
      {112, 273, std::nullopt, "Gewonnen in 112 Zügen und 4:33"},
      {1, 0, std::nullopt, "Gewonnen in 1 Zug und 0:00"},
      {112, 273, ShortestWay{104, true},
       "Gewonnen in 112 Zügen und 4:33 – der kürzeste Weg hat 104."},
      {112, 3725, ShortestWay{106, false},
       "Gewonnen in 112 Zügen und 1:02:05 – der kürzeste Weg hat höchstens 106."},
      // The player's own way is a way too.
      {105, 273, ShortestWay{106, false},
       "Gewonnen in 105 Zügen und 4:33 – der kürzeste Weg hat höchstens 105."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WinSentence(c.moves, c.seconds, c.way), QString::fromUtf8(c.said));
  }
}

}  // namespace
}  // namespace morva
