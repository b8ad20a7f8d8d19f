// SPDX-License-Identifier: GPL-3.0-or-later
// "&Fortsetzen" and "S&piel Nr. …" on the real window: a game played by mouse comes back after
// the window is gone, as it was painted and with its undo history; a damaged file offers
// nothing; the dialog deals any number again.

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <fstream>

#include "board/resume.h"
#include "dialogs/deal_number.h"
#include "game/deal_number.h"
#include "game/notation.h"
#include "game/rules.h"
#include "store/files.h"
#include "store/second_file.h"
#include "support/gui.h"

namespace morva {
namespace {

using namespace test;

// What every cell holds and shows; a hidden cell shows nothing, whatever it last held.
std::string Cells(MainWindow& g) {
  std::string s;
  for (int i = 0; i < kCellCount; ++i) {
    const Cell& c = g.view().cells[i];
    const Position& p = g.session().position();
    // The card, open and pick-up fields come from the session's position, while visibility,
    // picture and place come from the painted view. Comparing two of these strings therefore
    // catches a fault on either side.
    s += std::to_string(i) + ":" + std::to_string(CellCard(p, i)) + "/" +
         std::to_string(CellOpen(p, i)) + "/" + std::to_string(CanPickUp(p, i)) + "/" +
         std::to_string(c.visible);
    if (c.visible) {
      s += "/" + std::to_string(c.picture.number) + "/" + std::to_string(c.picture.mode) + "@" +
           std::to_string(c.left) + "," + std::to_string(c.top);
    }
    s += "\n";
  }
  return s;
}

// Looks at the view alone, so a session that holds a game without painting it still counts as an
// empty table.
bool AnyCellShown(MainWindow& g) {
  for (int i = 0; i < kCellCount; ++i) {
    if (g.view().cells[i].visible) return true;
  }
  return false;
}

// Each test starts on a fresh window with the sound off; restart() swaps that window for a second
// one on the same fixture, so the clock and the folder carry over.
class Resume : public ::testing::Test {
 protected:
  void SetUp() override {
    f.start();
    f.window->set(Switch::Sound, false);
  }
  // Asks the fixture on each call because restart() replaces the window. A reference taken from
  // g() before a restart must not be used after it, which is why the tests copy positions and
  // numbers first.
  MainWindow& g() { return f.w(); }
  void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(f.window.get(), k, mods);
  }
  // The window gone without a word, as a crash leaves it, and started again in its folder.
  void restart() {
    // Hidden, not closed: close() saves the game time on its way out (see
    // ClosingSavesTheGameTimeUpToNow), and a crash would not.
    f.window->hide();
    f.window.reset();
    f.start();
    f.window->set(Switch::Sound, false);
  }
  QAction* resume() { return f.window->action("mnufortsetzen"); }
  GuiFixture f;
};

TEST_F(Resume, TheItemsSitBeforeExit) {
  QStringList names;
  // The whole menu is compared in order, so adding, removing or moving an anchor in it means
  // changing this list too.
  for (const QAction* a : f.window->findChild<QMenu*>("mnuSpiel")->actions()) {
    names << a->objectName();
  }
  EXPECT_EQ(names,
            QStringList({"mnuneuesspiel", "mnuneustart", "mnutr3", "mnurueckgaengig",
                         "mnuwiederholen", "mnutr5", "mnutipp", "mnuloesbar", "mnuvorfuehren",
                         "mnutr4", "mnufortsetzen", "mnuspielnr", "mnutr0", "mnuexit"}));
  EXPECT_EQ(resume()->text(), QStringLiteral("&Fortsetzen"));
  EXPECT_EQ(resume()->shortcut(), QKeySequence(Qt::Key_F3));
  EXPECT_EQ(f.window->action("mnuspielnr")->text(), QString::fromUtf8("S&piel Nr. …"));
  EXPECT_FALSE(resume()->isEnabled()) << "no game was ever saved";
}

TEST_F(Resume, F3BringsBackTheGameAsItWasWithItsHistory) {
  key(Qt::Key_F2);
  ASSERT_TRUE(IsWhole(g().session().position()));
  EXPECT_FALSE(resume()->isEnabled()) << "the saved game is the one on the table";
  int drags = 0;
  // Every third action (2, 5, 8 and 11) is a click on the stock; the other ten drag the first
  // legal card move, or click the stock if there is none. The history thus mixes both kinds of
  // step.
  for (int action = 0; action < 14; ++action) {
    // Over the loop the clock moves 14 x 7 = 98 seconds, so there is game time to lose in the
    // restart.
    f.clock.seconds += 7;
    const MoveList legal = LegalMoves(g().session().position());
    const Move* card = std::find_if(legal.begin(), legal.end(),
                                    [](const Move& m) { return m.kind == MoveKind::Card; });
    if (card != legal.end() && action % 3 != 2) {
      f.dragMove(*card);
      ++drags;
    } else {
      f.click(kStockCell);
    }
  }
  // Two undos leave steps ahead of the current one, so the saved history must keep its place in
  // the middle as well as its length.
  key(Qt::Key_Z, Qt::ControlModifier);
  key(Qt::Key_Z, Qt::ControlModifier);
  ASSERT_GE(drags, 2);
  ASSERT_TRUE(g().session().history().canRedo());
  const std::string painted = Cells(g());
  const Position pos = g().session().position();
  const std::size_t steps = g().session().history().steps.size();
  const std::size_t done = g().session().history().done;
  const std::uint32_t number = g().session().dealNumber();
  const std::int64_t elapsed = g().session().seconds();
  // The step at index done is the next one to redo: with 14 steps and two undone, that is
  // steps[12]. The index is valid only because canRedo() was asserted above.
  const Position ahead = g().session().history().steps[done].after;

  restart();
  EXPECT_FALSE(AnyCellShown(g())) << "start-up still opens on the empty table";
  ASSERT_TRUE(resume()->isEnabled());
  // The clock is set far from its earlier reading, so the check on seconds() holds only if the
  // saved time is taken over and the gap between the two windows is not counted.
  f.clock.seconds = 90000;
  key(Qt::Key_F3);
  EXPECT_EQ(Cells(g()), painted);
  EXPECT_EQ(g().session().position(), pos);
  EXPECT_EQ(g().session().history().steps.size(), steps);
  EXPECT_EQ(g().session().history().done, done);
  EXPECT_EQ(g().session().dealNumber(), number);
  EXPECT_EQ(g().session().seconds(), elapsed) << "the game time goes on";
  EXPECT_FALSE(resume()->isEnabled());
  EXPECT_TRUE(f.window->action("mnurueckgaengig")->isEnabled());
  ASSERT_TRUE(f.window->action("mnuwiederholen")->isEnabled());
  key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_TRUE(SameLayout(g().session().position(), ahead))
      << "the redo made before the crash is there";
  EXPECT_EQ(CellsDisagree(g().view(), g().session(), g().settings()), "");
}

TEST_F(Resume, ADamagedFileOffersNothing) {
  // The old window goes first so that it cannot write over the damaged file, and the new one
  // starts after the file is in place. The stream is a temporary, closed at the end of its
  // statement, so the bytes are written out before start().
  f.window.reset();
  std::ofstream(SecondFilePath(f.dir.filePath("Morva.ini").toStdString()), std::ios::binary)
      << "[Spiel]\nFormat=1\nSpielnummer=5\n\x01\xff\xfe garbage";
  f.start();
  EXPECT_FALSE(resume()->isEnabled());
  // Pressing the key of a disabled item must do nothing either.
  key(Qt::Key_F3);
  EXPECT_FALSE(AnyCellShown(g()));
}

TEST_F(Resume, AWonGameIsNotOffered) {
  key(Qt::Key_F2);
  AlmostWon(g().session(), 1);
  // The row here must match the number given to AlmostWon, since the card that wins the game lies
  // there.
  f.dragMove(Move::Card(RowPlace(1), FoundationPlace(0)));
  ASSERT_TRUE(IsWon(g().session().position()));
  restart();
  EXPECT_FALSE(resume()->isEnabled());
}

// Opens the dialog with the menu item; `answer` sees it and must close it.
void WithDealDialog(GuiFixture& f, const std::function<void(DealNumberDialog*)>& answer) {
  // Set up before the item is triggered, because the dialog has to be answered while it is open.
  // An ASSERT in here leaves only this lambda, not the calling test.
  ModalAnswer modal([&](QWidget* w) {
    auto* d = qobject_cast<DealNumberDialog*>(w);
    ASSERT_NE(d, nullptr);
    answer(d);
    // An answer may leave the dialog open, as the one that presses Return on a refused number
    // does; rejecting it here lets the test go on.
    if (d->isVisible()) d->reject();
  });
  f.trigger("mnuspielnr");
  EXPECT_EQ(modal.answered(), 1);
}

TEST_F(Resume, SpielNrDealsAnyNumberAgain) {
  key(Qt::Key_F2);
  const std::uint32_t first = g().session().dealNumber();
  WithDealDialog(f, [&](DealNumberDialog* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Spiel Nr."));
    EXPECT_EQ(d->numberLabel->text(), QStringLiteral("Spielnummer (1 bis 4294967295):"));
    EXPECT_EQ(d->okButton->text(), QStringLiteral("OK"));
    EXPECT_EQ(d->cancelButton->text(), QStringLiteral("Abbrechen"));
    EXPECT_EQ(d->numberEdit->text(), QString::number(first));
    struct Typed {
      const char* text;
      bool ok;
    };
    // Both ends of the range and their neighbours: 4294967295 is the largest 32-bit number,
    // 4294967296 one too many. The order matters, because the last entry stays in the field for
    // the letter check and the click on OK below.
    for (const Typed& t : {Typed{"0", false}, Typed{"4294967296", false}, Typed{"", false},
                           Typed{"1", true}, Typed{"4294967295", true}}) {
      d->numberEdit->clear();
      QTest::keyClicks(d->numberEdit, QString::fromLatin1(t.text));
      EXPECT_EQ(d->okButton->isEnabled(), t.ok) << t.text;
    }
    QTest::keyClicks(d->numberEdit, QStringLiteral("x"));
    EXPECT_EQ(d->numberEdit->text(), QStringLiteral("4294967295")) << "no letters";
    QTest::mouseClick(d->okButton, Qt::LeftButton);
  });
  EXPECT_EQ(g().session().dealNumber(), kLastDealNumber);
  EXPECT_TRUE(SameLayout(g().session().position(), DealPosition(DealDeck(kLastDealNumber))));
  // Waits for the pending saves, so that the file read next holds the new deal.
  f.window->flushSaves();
  const auto saved = ReadSavedGame(SecondFilePath(g().settings().iniPath));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->dealNumber, kLastDealNumber) << "the number is kept with the saved game";
}

TEST_F(Resume, SpielNrStopsTheVictoryAndCancelDealsNothing) {
  key(Qt::Key_F2);
  // Moves the game on from its deal, so that dealing the same number again on Cancel would show as
  // a changed position.
  f.click(kStockCell);
  const Position before = g().session().position();
  // Started by hand in a game that is not won, just to have a victory running when the item is
  // chosen.
  g().victory().start();
  ASSERT_TRUE(g().victory().running());
  WithDealDialog(f, [&](DealNumberDialog* d) {
    EXPECT_FALSE(g().victory().running()) << "stopped before the dialog opens";
    QTest::mouseClick(d->cancelButton, Qt::LeftButton);
  });
  EXPECT_EQ(g().session().position(), before);
}

// A number longer than ten digits is out of range like any other, not cut to its first ten.
TEST_F(Resume, SpielNrRefusesANumberTooLongInsteadOfCuttingIt) {
  key(Qt::Key_F2);
  const std::uint32_t first = g().session().dealNumber();
  WithDealDialog(f, [&](DealNumberDialog* d) {
    d->numberEdit->clear();
    QTest::keyClicks(d->numberEdit, QStringLiteral("12345678901234567890"));
    EXPECT_EQ(d->numberEdit->text(), QStringLiteral("12345678901234567890"));
    EXPECT_FALSE(d->okButton->isEnabled());
    EXPECT_TRUE(d->hintLabel->isVisible());
    EXPECT_EQ(d->hintLabel->text(), QStringLiteral("Nur Zahlen von 1 bis 4294967295"));
    QTest::keyClick(d->numberEdit, Qt::Key_Return);
    EXPECT_TRUE(d->isVisible()) << "Return took the number";
  });
  EXPECT_EQ(g().session().dealNumber(), first);
  // The first ten digits, 1234567890, would be a valid deal number, so a cut entry would be dealt
  // without complaint.
  EXPECT_NE(g().session().dealNumber(), 1234567890u);
}

TEST(DealNumberText, OnlyDigitsFromOneToTheLast) {
  EXPECT_EQ(ReadDealNumber(QStringLiteral("1")), 1u);
  EXPECT_EQ(ReadDealNumber(QStringLiteral("4294967295")), kLastDealNumber);
  // Signs, blanks and exponents are refused along with numbers out of range. Cut to 32 bits,
  // 12345678901 would become 3755744309, a number that looks valid.
  for (const char* bad : {"", "0", "4294967296", "-1", "+5", " 5", "5 ", "1e3", "12345678901",
                          "12345678901234567890"}) {
    EXPECT_EQ(ReadDealNumber(QString::fromLatin1(bad)), std::nullopt) << bad;
  }
}

}  // namespace
}  // namespace morva

namespace morva {
namespace {

using namespace test;

// Takes over the fixture of Resume, restart() included, under a suite name of its own.
class SaveFaults : public Resume {};

// A full disk while playing: the player is told once, each action tries again, and once there is
// room the latest game is the one F3 brings back.
TEST_F(SaveFaults, AFailedGameSaveIsToldOnceTriedAgainAndTheLatestGameComesBack) {
  key(Qt::Key_F2);
  f.click(kStockCell);
  // Nothing may be pending when the fault is set, so that the failures below belong to the three
  // clicks alone.
  ASSERT_TRUE(f.window->flushSaves().empty());
  // Only the write step fails, with the error for a full disk; 0 lets the other steps through.
  SetFileFault([](FileStep step) { return step == FileStep::Write ? ENOSPC : 0; });
  QStringList told;
  {
    ModalAnswer answer([&](QWidget* box) {
      told << box->objectName();
      box->close();
    });
    for (int i = 0; i < 3; ++i) f.click(kStockCell);
    EXPECT_FALSE(f.window->flushSaves().empty());
    // The writer's word reaches the window through its event loop; a second word would follow
    // the first at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !told.isEmpty(); }, test::kPatienceMs));
    QTest::qWait(50);
  }
  EXPECT_EQ(told, QStringList{"SaveFailed"}) << "told once for three failed saves";
  // Lifts the fault before the next click, whose save must succeed. Keep to EXPECT between setting
  // and lifting it: an ASSERT would return early and leave the fault set.
  SetFileFault({});
  f.click(kStockCell);
  EXPECT_TRUE(f.window->flushSaves().empty());
  const Position latest = g().session().position();
  restart();
  key(Qt::Key_F3);
  EXPECT_EQ(g().session().position(), latest);
}

// The game time since the last action is saved when the program ends.
TEST_F(SaveFaults, ClosingSavesTheGameTimeUpToNow) {
  key(Qt::Key_F2);
  f.click(kStockCell);
  // No action follows, so these 12 seconds can reach the file only through close().
  f.clock.seconds += 12;
  const std::string second = SecondFilePath(g().settings().iniPath);
  f.window->close();
  const auto saved = ReadSavedGame(second);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->seconds, 12);
}

}  // namespace
}  // namespace morva
