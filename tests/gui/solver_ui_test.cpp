// SPDX-License-Identifier: GPL-3.0-or-later
// The solver in the game, on the real window: a hint frames a legal move, the demonstration
// wins a dealt game by itself without a high-score entry, a click stops it, and a lost position
// is told as lost.

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>

#include "game/deal_number.h"
#include "game/rules.h"
#include "solver/help.h"
#include "support/gui.h"

namespace morva {
namespace {

using namespace test;

// Runs the event loop without pauses until the condition holds or the time is up.
bool RunUntil(const std::function<bool()>& done, int ms) {
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (done()) loop.quit();
  });
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  poll.start(0);
  loop.exec();
  return done();
}

class SolverUi : public ::testing::Test {
 protected:
  void SetUp() override {
    f.start();
    f.window->set(Switch::Sound, false);
    // The notice before the first help has its own test (player_help_test).
    g().tableOptions().announceHelp = false;
    DealFromDeck(g().session(), g().settings(), g().random(), DealDeck(kDeal), kDeal);
  }
  MainWindow& g() { return f.w(); }
  static constexpr std::uint32_t kDeal = 5;
  GuiFixture f;
};

TEST_F(SolverUi, HintFramesACardAndATargetThatFormALegalMove) {
  for (int round = 0; round < 3; ++round) {
    const Position before = g().session().position();
    f.trigger("mnutipp");
    if (round > 0) {
      // The game follows the solution the first hint found: the next one is shown at once.
      EXPECT_FALSE(f.window->board()->hint().empty());
    }
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !f.window->board()->hint().empty(); }, test::kPatienceMs));
    EXPECT_EQ(g().session().position(), before) << "a hint moves no card";
    const std::vector<int> cells = f.window->board()->hint();
    Move m;
    if (cells.size() == 1) {
      ASSERT_EQ(cells[0], kStockCell);
      ASSERT_TRUE(StockMove(g().session().position(), m));
    } else {
      ASSERT_EQ(cells.size(), 2u);
      m = Move::Card(PlaceOfCell(cells[0]), PlaceOfCell(cells[1]));
      EXPECT_TRUE(IsLegal(g().session().position(), m)) << cells[0] << " to " << cells[1];
    }
    EXPECT_TRUE(g().session().helped());
    // Play it, and ask again from there.
    m.kind == MoveKind::Card ? (void)g().actions().playMove(m) : g().actions().stockClick();
    f.window->board()->clearHint();
  }
}

TEST_F(SolverUi, DemonstrationWinsWithoutAnEntryAndAClickStopsIt) {
  f.window->setDemonstrationInterval(0);
  f.trigger("mnuvorfuehren");
  EXPECT_TRUE(f.window->demonstrating());
  // A click stops it; the game stays where it was.
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return g().session().position().moves >= 3; }, test::kPatienceMs));
  QTest::mouseClick(f.handle(), Qt::LeftButton, Qt::NoModifier, f.toWindow(QPoint(20, 560)));
  EXPECT_FALSE(f.window->demonstrating());
  const Position stopped = g().session().position();
  QTest::qWait(50);
  EXPECT_EQ(g().session().position(), stopped);

  // Started again, it plays the game to its end.
  f.trigger("mnuvorfuehren");
  // Every move saves the game with a sync, so a slow disk or a sanitized build takes a while.
  ASSERT_TRUE(RunUntil([&] { return IsWon(g().session().position()); }, 300000));
  EXPECT_FALSE(f.window->demonstrating());
  EXPECT_TRUE(g().session().isWon());
  EXPECT_TRUE(g().victory().running()) << "the victory still runs";
  for (int i = 0; i < 10; ++i) EXPECT_EQ(g().settings().highscores[i].moves, 999) << "no entry";
  auto* box = f.window->findChild<QMessageBox*>("wonWithHelp");
  ASSERT_NE(box, nullptr) << "a box says why there is no entry";
  EXPECT_TRUE(box->text().contains(QStringLiteral("Highscore")));
  EXPECT_EQ(CheckCardsAccountedFor(g().view(), g().session(), g().settings()), "");
}

// Hint after hint, each played as shown once the help's line behind it is searched: the game is
// won in no more card moves than that line (its budget counts nodes, so it is the same here),
// which on this deal is shorter than the hint's own first line and than the first solution.
TEST_F(SolverUi, HintsFollowTheHelpsShortLine) {
  DealFromDeck(g().session(), g().settings(), g().random(), DealDeck(18), 18);
  const Position start = g().session().position();
  const SolveResult line = Solve(start, SolveGoal::FewestMoves, kHelpLineBudget);
  ASSERT_EQ(line.verdict, SolveVerdict::Winnable);
  ASSERT_LT(line.cardMoves, Solve(start, SolveGoal::FewestMoves, kHintBudget).cardMoves);
  int searches = 0;
  for (int step = 0; !IsWon(g().session().position()) && step < 2000; ++step) {
    f.trigger("mnutipp");
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !f.window->board()->hint().empty(); }, test::kPatienceMs));
    searches += f.window->solver().shortening();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !f.window->solver().shortening(); }, test::kPatienceMs));
    // A hint shows for a moment: a search that outlasts it (a sanitized build under load) finds
    // it gone, and asking again shows the line's next move at once.
    if (f.window->board()->hint().empty()) {
      f.trigger("mnutipp");
      ASSERT_FALSE(f.window->board()->hint().empty());
    }
    const std::vector<int> cells = f.window->board()->hint();
    if (cells.size() == 1) {
      g().actions().stockClick();
    } else {
      ASSERT_EQ(cells.size(), 2u);
      const Move m = Move::Card(PlaceOfCell(cells[0]), PlaceOfCell(cells[1]));
      ASSERT_TRUE(IsLegal(g().session().position(), m));
      g().actions().playMove(m);
    }
    f.window->board()->clearHint();
  }
  EXPECT_TRUE(IsWon(g().session().position()));
  EXPECT_LE(g().session().position().moves, line.cardMoves);
  EXPECT_EQ(searches, 1) << "the line is searched once, and followed from there";
}

TEST_F(SolverUi, TheDemonstrationPlaysAShortLine) {
  DealFromDeck(g().session(), g().settings(), g().random(), DealDeck(260), 260);
  f.window->setDemonstrationInterval(0);
  f.trigger("mnuvorfuehren");
  ASSERT_TRUE(RunUntil([&] { return IsWon(g().session().position()); }, 300000));
  EXPECT_LE(g().session().position().moves, 110);
}

TEST_F(SolverUi, ALostPositionIsToldAsLost) {
  const Position p = LostClubs(false);
  ASSERT_TRUE(IsWhole(p));
  SetPosition(g().session(), p);
  f.trigger("mnuloesbar");
  QMessageBox* box = AwaitVerdictBox();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->text(), QStringLiteral("Dieses Spiel ist nicht mehr zu gewinnen."));
  box->accept();
  QString told;
  ModalAnswer answer([&](QWidget* hint) {
    told = static_cast<QMessageBox*>(hint)->text();
    static_cast<QMessageBox*>(hint)->accept();
  });
  f.trigger("mnutipp");
  ASSERT_TRUE(QTest::qWaitFor([&] { return answer.answered() == 1; }, test::kPatienceMs));
  EXPECT_TRUE(told.startsWith(QStringLiteral("Dieses Spiel ist nicht mehr zu gewinnen.")));
  EXPECT_TRUE(told.contains(QString::fromUtf8("Rückgängig"))) << "undo is suggested";
}

TEST(Verdict, GermanAnswers) {
  SolveResult r;
  r.verdict = SolveVerdict::Winnable;
  r.cardMoves = 110;
  r.shortest = true;
  // At the deal the proof covers the whole game (player_help_test has the game under way).
  EXPECT_EQ(VerdictText(r, 0), QString::fromUtf8("Dieses Spiel ist zu gewinnen: mit noch 110 "
                                                 "Zügen, insgesamt 110. Weniger geht nicht."));
  r.shortest = false;
  EXPECT_TRUE(VerdictText(r, 0).contains(QStringLiteral("nicht beweisen")));
  r.verdict = SolveVerdict::Unknown;
  EXPECT_TRUE(VerdictText(r, 0).startsWith(QStringLiteral("In 10 Sekunden")));
}

}  // namespace
}  // namespace morva
