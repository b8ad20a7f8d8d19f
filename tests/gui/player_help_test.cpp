// SPDX-License-Identifier: GPL-3.0-or-later
// What a player meets around a win and around help, on the real window: the clock stops at the
// win, help is offered only while there is a game to help, the event that stops the
// demonstration does nothing else, the keyboard's frame marks a place that exists, a hint says
// its move in words (read back as a screen reader reads it), and the first help of a game says
// what it costs.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "board/card_names.h"
#include "game/deal_number.h"
#include "game/rules.h"
#include "shell/verdict_box.h"
#include "solver/help.h"
#include "store/second_file.h"
#include "support/focus_path.h"
#include "support/gui.h"
#include "support/saves.h"

namespace morva {
namespace {

using namespace test;

// A deal whose shortest way the proof finds in a few thousand nodes: well within its time even
// under the sanitizers on a loaded machine.
constexpr std::uint32_t kQuickProofDeal = 47;

// The text of "&Lösbar?"'s box once the proof is done; the box is closed then.
QString FinalVerdictText() {
  QPointer<QMessageBox> box;
  const bool done = QTest::qWaitFor(
      [&] {
        box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        return box && !box->text().endsWith(u'…');
      },
      test::kPatienceMs);
  if (!done) return QStringLiteral("(no final verdict)");
  const QString text = box->text();
  box->accept();
  return text;
}

class PlayerHelp : public ::testing::Test {
 protected:
  void SetUp() override {
    f.start();
    f.window->set(Switch::Sound, false);
  }
  MainWindow& g() { return f.w(); }
  void deal(std::uint32_t number) {
    DealFromDeck(g().session(), g().settings(), g().random(), DealDeck(number), number);
  }
  // The king of clubs, the last card, dragged home by the mouse.
  void winByMouse() {
    AlmostWon(g().session(), 7);
    f.dragOnto(RowStart[7], kFirstFoundation);
    ASSERT_TRUE(g().session().isWon());
  }
  bool enabled(const char* name) { return f.window->action(name)->isEnabled(); }
  QString secondFile() {
    QFile file(QString::fromStdString(SecondFilePath(g().settings().iniPath)));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }
  QString firstFile() {
    QFile file(QString::fromStdString(g().settings().iniPath));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }
  GuiFixture f;
};

TEST_F(PlayerHelp, TheClockStopsAtTheWinAndShowsTheRecordedTime) {
  deal(42);
  f.clock.seconds += 325;
  winByMouse();
  EXPECT_EQ(g().session().statistics().shortestSeconds, 325);
  g().victory().stop();
  ASSERT_TRUE(f.window->board()->statusLineShown());
  for (int later : {3, 60, 4000}) {
    f.clock.seconds += later;
    EXPECT_TRUE(f.window->board()->statusText().contains(QStringLiteral("Zeit: 5:25")))
        << f.window->board()->statusText().toStdString();
    EXPECT_EQ(GameSeconds(g().session()), 325);
  }
}

TEST_F(PlayerHelp, HelpIsOfferedOnlyWhileThereIsAGameToHelp) {
  const char* const help[] = {"mnutipp", "mnuloesbar", "mnuvorfuehren"};
  for (const char* name : help) EXPECT_FALSE(enabled(name)) << name << " before the first deal";
  deal(42);
  for (const char* name : help) EXPECT_TRUE(enabled(name)) << name << " in a game";
  winByMouse();
  for (const char* name : help) EXPECT_FALSE(enabled(name)) << name << " after the win";
  g().victory().stop();
  for (const char* name : help) EXPECT_FALSE(enabled(name)) << name << " after the victory";
  deal(43);
  for (const char* name : help) EXPECT_TRUE(enabled(name)) << name << " in the next game";
}

TEST_F(PlayerHelp, MidGameTheVerdictClaimsOnlyWhatIsProvenFromHere) {
  deal(5);
  // The first card move of a solution, made on the table.
  const SolveResult line = Solve(g().session().position(), SolveGoal::AnySolution, kHintBudget);
  ASSERT_EQ(line.verdict, SolveVerdict::Winnable);
  for (const Move& m : line.moves) {
    m.kind == MoveKind::Card ? (void)g().actions().playMove(m) : g().actions().stockClick();
    if (m.kind == MoveKind::Card) break;
  }
  ASSERT_EQ(g().session().position().moves, 1);
  f.trigger("mnuloesbar");
  const QString told = FinalVerdictText();
  EXPECT_TRUE(told.startsWith(QStringLiteral("Dieses Spiel ist zu gewinnen")))
      << told.toStdString();
  EXPECT_FALSE(told.contains(QStringLiteral("Weniger geht nicht"))) << told.toStdString();
  EXPECT_TRUE(told.contains(QStringLiteral("Von hier aus"))) << told.toStdString();
}

TEST(VerdictProof, SaysWhatTheProofCovers) {
  struct Case {
    int made;
    bool shortest;
    int floor;
    const char* said;
  };
  const Case cases[] = {
      {0, true, 110,
       "Dieses Spiel ist zu gewinnen: mit noch 110 Zügen, insgesamt 110. Weniger geht nicht."},
      {12, true, 110,
       "Dieses Spiel ist zu gewinnen: mit noch 110 Zügen, insgesamt 122. Von hier aus geht es "
       "nicht mit weniger."},
      {12, false, 104,
       "Dieses Spiel ist zu gewinnen: mit noch 110 Zügen, insgesamt 122. Von hier aus sind es "
       "mindestens 104 Züge. Ob es mit weniger als 110 geht, ließ sich in 10 Sekunden nicht "
       "beweisen."},
  };
  for (const Case& c : cases) {
    SolveResult r;
    r.verdict = SolveVerdict::Winnable;
    r.cardMoves = 110;
    r.shortest = c.shortest;
    r.floor = c.floor;
    EXPECT_EQ(VerdictText(r, c.made), QString::fromUtf8(c.said));
  }
}

// The box opens within a moment with what is known by then and follows the proof to its end:
// driven here step by step, as a proof of a while would.
TEST_F(PlayerHelp, TheVerdictBoxSaysWhatIsKnownAtOnceAndThenTheProof) {
  VerdictBox verdict(f.window.get());
  verdict.ask(0, Verdict{});
  ASSERT_TRUE(QTest::qWaitFor([&] { return verdict.box() != nullptr; }, test::kPatienceMs))
      << "the box opens before the proof is done";
  QPointer<QMessageBox> box = verdict.box();
  EXPECT_EQ(box->text(), QString::fromUtf8("Wird geprüft, ob dieses Spiel noch zu gewinnen ist …"));
  verdict.tell(Verdict{Verdict::Stage::AtMost, 110, 0});
  EXPECT_EQ(box->text(), QString::fromUtf8("Dieses Spiel ist zu gewinnen: mit noch höchstens 110 "
                                           "Zügen, insgesamt höchstens 110. Der kürzeste Weg "
                                           "wird noch gesucht …"));
  verdict.tell(Verdict{Verdict::Stage::AtMost, 120, 0});
  EXPECT_TRUE(box->text().contains(QStringLiteral("höchstens 110"))) << "a longer way is no news";
  verdict.tell(Verdict{Verdict::Stage::Proven, 106, 0});
  ASSERT_TRUE(box) << "the box the answer came to stays open";
  EXPECT_EQ(verdict.box(), box.data()) << "no second box";
  EXPECT_EQ(box->text(), QString::fromUtf8("Dieses Spiel ist zu gewinnen: mit noch 106 Zügen, "
                                           "insgesamt 106. Weniger geht nicht."));
  box->accept();
}

// From the menu, whether the proof ends before the box opens or after it: one box, which ends
// with the proven number.
TEST_F(PlayerHelp, TheSolvableCommandEndsInOneBoxWithTheProof) {
  deal(kQuickProofDeal);
  f.trigger("mnuloesbar");
  QPointer<QMessageBox> box = AwaitVerdictBox();
  ASSERT_TRUE(box) << "the box the answer came to stays open";
  EXPECT_EQ(QApplication::activeModalWidget(), box.data()) << "no second box";
  const SolveResult proof =
      Solve(DealPosition(DealDeck(kQuickProofDeal)), SolveGoal::FewestMoves, SolveBudget{});
  EXPECT_EQ(box->text(), QString::fromUtf8("Dieses Spiel ist zu gewinnen: mit noch %1 Zügen, "
                                           "insgesamt %1. Weniger geht nicht.")
                             .arg(proof.cardMoves));
  box->accept();
}

// Each event stops the demonstration, and the table stays as it was.
TEST_F(PlayerHelp, TheEventThatStopsTheDemonstrationDoesNothingElse) {
  struct Case {
    const char* what;
    std::function<void()> send;
  };
  const Case cases[] = {
      {"Space", [&] { QTest::keyClick(f.handle(), Qt::Key_Space); }},
      {"F2", [&] { QTest::keyClick(f.handle(), Qt::Key_F2); }},
      {"H", [&] { QTest::keyClick(f.handle(), Qt::Key_H); }},
      {"Ctrl+Z", [&] { QTest::keyClick(f.handle(), Qt::Key_Z, Qt::ControlModifier); }},
      {"a click on the stock", [&] { f.click(kStockCell); }},
  };
  g().tableOptions().announceHelp = false;
  // No step of its own comes while the event is on its way.
  f.window->setDemonstrationInterval(3600000);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    deal(5);
    g().actions().stockClick();  // something to undo
    const Position before = g().session().position();
    f.trigger("mnuvorfuehren");
    ASSERT_TRUE(f.window->demonstrating());
    c.send();
    EXPECT_FALSE(f.window->demonstrating());
    QTest::qWait(20);
    EXPECT_EQ(g().session().position(), before);
    EXPECT_EQ(g().session().dealNumber(), 5u);
    EXPECT_TRUE(f.window->board()->hint().empty());
    EXPECT_FALSE(f.window->solver().running());
    // The next key acts again.
    QTest::keyClick(f.handle(), Qt::Key_Space);
    EXPECT_NE(g().session().position().stockCount, before.stockCount)
        << "Space turns the stock again";
  }
}

TEST_F(PlayerHelp, TheKeyboardFrameMarksAPlaceThatExists) {
  f.dealInOrder();
  BoardWidget& board = *f.window->board();
  board.setFocus();
  // A four of spades on row 1, a three of diamonds on row 2 to go on it.
  const int four = RowStart[0] + g().session().position().rows[0].count;
  PutOnRow(g().session(), four, Card(4, kSpades));
  const int three = RowStart[1] + g().session().position().rows[1].count;
  PutOnRow(g().session(), three, Card(3, kDiamonds));
  QTest::keyClick(f.handle(), Qt::Key_Up);
  ASSERT_EQ(board.framedCell(), four);

  // The mouse plays: the frame steps aside, and its place follows the row's new top.
  f.dragOnto(three, four);
  ASSERT_EQ(g().session().position().rows[0].top(), Card(3, kDiamonds));
  EXPECT_EQ(board.framedCell(), -1);
  EXPECT_EQ(g().view().keys.focus, four + 1);
  // The next arrow key shows it there, on the three; the one after moves it.
  QTest::keyClick(f.handle(), Qt::Key_Down);
  EXPECT_EQ(board.framedCell(), four + 1);
  QTest::keyClick(f.handle(), Qt::Key_Right);
  const int next = board.framedCell();
  EXPECT_NE(next, four + 1);
  const std::vector<int> places = FocusCells(g().session().position());
  EXPECT_TRUE(std::ranges::find(places, next) != places.end());

  // Won by keys, the frame is not drawn over the victory.
  AlmostWon(g().session(), 7);
  QTest::keyClick(f.handle(), Qt::Key_Down);  // shows the frame again
  g().view().keys.focus = RowStart[7];
  QTest::keyClick(f.handle(), Qt::Key_Return);
  ASSERT_EQ(g().view().keys.picked, RowStart[7]);
  for (const Direction d : FocusPath(g().session().position(), RowStart[7], kFirstFoundation)) {
    QTest::keyClick(f.handle(), d == Direction::Left    ? Qt::Key_Left
                                : d == Direction::Right ? Qt::Key_Right
                                : d == Direction::Up    ? Qt::Key_Up
                                                        : Qt::Key_Down);
  }
  ASSERT_EQ(board.framedCell(), kFirstFoundation);
  QTest::keyClick(f.handle(), Qt::Key_Return);
  ASSERT_TRUE(g().session().isWon());
  ASSERT_TRUE(g().victory().running());
  EXPECT_EQ(board.framedCell(), -1);
}

TEST(MoveWords, EveryKindOfMoveInWords) {
  Position p;
  p.rows[0].cards[0] = static_cast<PackedCard>(Card(9, kHearts));
  p.rows[0].count = 1;
  p.rows[1].cards[0] = static_cast<PackedCard>(Card(10, kClubs));
  p.rows[1].count = 1;
  p.rows[2].cards[0] = static_cast<PackedCard>(Card(1, kSpades));
  p.rows[2].count = 1;
  p.foundations[1] = static_cast<PackedCard>(Card(2, kDiamonds));
  p.waste[0] = static_cast<PackedCard>(Card(13, kDiamonds));
  p.wasteCount = 1;
  struct Case {
    Move move;
    const char* said;
  };
  const Case cases[] = {
      {Move::Card(RowPlace(0), RowPlace(1)), "Herz Neun auf Kreuz Zehn"},
      {Move::Card(RowPlace(2), FoundationPlace(3)), "Pik Ass auf eine freie Ablage"},
      {Move::Card(WastePlace(), RowPlace(5)), "Karo König in die leere Reihe 6"},
      {Move::Card(RowPlace(0), FoundationPlace(1)), "Herz Neun auf Karo Zwei"},
      {Move::Turn(), "Karte vom Stapel ziehen"},
      {Move::TurnBack(), "Abwurf zurück auf den Stapel"},
  };
  for (const Case& c : cases) EXPECT_EQ(MoveInWords(p, c.move), c.said);
}

TEST_F(PlayerHelp, AHintSaysItsMoveInWordsOnTheLineAndToTheScreenReader) {
  g().tableOptions().announceHelp = false;
  const auto only = [](int shortSuit) {
    Position p;
    for (int k = 0; k < kFoundationCount; ++k) {
      p.foundations[k] = static_cast<PackedCard>(Card(k == shortSuit ? 12 : 13, k % 4));
    }
    return p;
  };
  // Positions whose one way on is the move said.
  Position stock = only(0);
  stock.stock[0] = static_cast<PackedCard>(Card(13, kClubs));
  stock.stockCount = 1;
  Position back = only(0);
  back.foundations[0] = static_cast<PackedCard>(Card(11, kClubs));
  back.waste[0] = static_cast<PackedCard>(Card(12, kClubs));
  back.waste[1] = static_cast<PackedCard>(Card(13, kClubs));
  back.wasteCount = 2;
  Position ace = only(0);
  ace.foundations[0] = static_cast<PackedCard>(Card(13, kClubs));
  ace.foundations[3] = kNoCard;
  for (int r = 13; r >= 1; --r)
    ace.rows[2].cards[ace.rows[2].count++] = static_cast<PackedCard>(Card(r, kSpades));
  Position king = only(0);
  king.rows[4].cards[0] = static_cast<PackedCard>(Card(13, kClubs));
  king.rows[4].count = 1;
  struct Case {
    Position position;
    const char* said;
  };
  const Case cases[] = {
      {stock, "Karte vom Stapel ziehen"},
      {back, "Abwurf zurück auf den Stapel"},
      {ace, "Pik Ass auf eine freie Ablage"},
      {king, "Kreuz König auf Kreuz Dame"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    deal(5);
    ASSERT_TRUE(IsWhole(c.position));
    SetPosition(g().session(), c.position);
    f.window->board()->clearHint();
    f.trigger("mnutipp");
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !f.window->board()->hint().empty(); }, test::kPatienceMs));
    const QString said = QString::fromUtf8(c.said);
    EXPECT_TRUE(f.window->board()->statusText().startsWith(said))
        << f.window->board()->statusText().toStdString();
    // A screen reader reads the line as the table's description.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(f.window->board());
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->text(QAccessible::Description).startsWith(said))
        << table->text(QAccessible::Description).toStdString();
    // The words go with the next action: the move played.
    const std::vector<int> cells = f.window->board()->hint();
    cells.size() == 1
        ? g().actions().stockClick()
        : (void)g().actions().playMove(Move::Card(PlaceOfCell(cells[0]), PlaceOfCell(cells[1])));
    QCoreApplication::processEvents();
    EXPECT_FALSE(f.window->board()->statusText().contains(said));
  }
}

TEST_F(PlayerHelp, TheFirstHelpOfAGameSaysItKeepsTheGameOutOfTheList) {
  deal(5);
  int asked = 0;
  bool stopAsking = false;
  QMessageBox::StandardButton reply = QMessageBox::Cancel;
  QString told;
  ModalAnswer answer([&](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->objectName(), QStringLiteral("helpNotice"));
    ++asked;
    told = box->text();
    ASSERT_NE(box->checkBox(), nullptr);
    EXPECT_EQ(box->checkBox()->text(), QStringLiteral("Nicht mehr fragen"));
    box->checkBox()->setChecked(stopAsking);
    box->button(reply)->click();
  });
  // Declined: no help is given, the game is not marked.
  f.trigger("mnutipp");
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(told.contains(QStringLiteral("Highscore-Liste"))) << told.toStdString();
  EXPECT_FALSE(g().session().helped());
  EXPECT_FALSE(f.window->solver().running());
  EXPECT_FALSE(f.window->board()->statusText().contains(QStringLiteral("mit Hilfe")));

  // Accepted: the hint is shown, and "mit Hilfe" stays on the line; the game asks only once.
  reply = QMessageBox::Ok;
  f.trigger("mnutipp");
  EXPECT_EQ(asked, 2);
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return !f.window->board()->hint().empty(); }, test::kPatienceMs));
  EXPECT_TRUE(g().session().helped());
  f.trigger("mnutipp");
  EXPECT_EQ(asked, 2);
  g().actions().stockClick();
  QCoreApplication::processEvents();
  EXPECT_TRUE(f.window->board()->statusText().contains(QStringLiteral("mit Hilfe")))
      << f.window->board()->statusText().toStdString();

  // A new game asks again, the demonstration too; "Nicht mehr fragen" is remembered in the
  // second file.
  deal(6);
  EXPECT_FALSE(f.window->board()->statusText().contains(QStringLiteral("mit Hilfe")));
  stopAsking = true;
  f.window->setDemonstrationInterval(3600000);
  f.trigger("mnuvorfuehren");
  EXPECT_EQ(asked, 3);
  EXPECT_TRUE(f.window->demonstrating());
  EXPECT_TRUE(f.window->board()->statusText().contains(QStringLiteral("mit Hilfe")));
  f.window->stopDemonstration();
  f.window->flushSaves();
  EXPECT_TRUE(secondFile().contains(QStringLiteral("Hilfe_ankuendigen=False")));
  EXPECT_FALSE(firstFile().contains(QStringLiteral("Hilfe_ankuendigen")));
  deal(7);
  f.trigger("mnutipp");
  EXPECT_EQ(asked, 3);
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return !f.window->board()->hint().empty(); }, test::kPatienceMs));

  // Read again at the next start.
  EXPECT_FALSE(test::LoadTableOptions(SecondFilePath(g().settings().iniPath)).announceHelp);
}

}  // namespace
}  // namespace morva
