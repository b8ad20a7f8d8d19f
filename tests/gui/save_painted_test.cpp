// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever the board paints is already on file: a kill right after a picture of the game never
// takes back what it showed. Checked at every paint of the real window's board, as the paint
// begins, for a deal, a new start of it, stock clicks, undo, redo and a resumed game.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <string>
#include <vector>

#include "board/resume.h"
#include "game/rules.h"
#include "shell/board_widget.h"
#include "store/second_file.h"
#include "support/gui.h"

namespace morva {
namespace {

using namespace test;

// Compares the game file with the game at each paint of the board.
class PaintAudit {
 public:
  explicit PaintAudit(MainWindow& w) : w_(w), watch_(w, [this](const QRect&) { check(); }) {}

  std::string step;  // what was done last, for the report
  int checked = 0;
  std::vector<std::string> unsaved;  // the steps whose picture was painted before it was on file

 private:
  void check() {
    MainWindow& g = w_;
    const Position& p = g.session().position();
    // Before a deal and after a win the file holds no game to compare.
    if (!IsWhole(p) || IsWon(p)) return;
    ++checked;
    auto onFile = ReadSavedGame(SecondFilePath(g.settings().iniPath));
    SavedGame shown = SavedGameOf(g.session(), g.settings().cardBack);
    shown.seconds = 0;
    if (onFile) onFile->seconds = 0;
    if (!onFile || *onFile != shown) unsaved.push_back(step);
  }

  MainWindow& w_;
  BoardPaints watch_;
};

class SavePainted : public ::testing::Test {
 protected:
  void SetUp() override {
    f.start();
    f.window->set(Switch::Sound, false);
  }
  // The step done, then the event loop run until the board has painted what it shows.
  template <class Step>
  void paint(PaintAudit& audit, const std::string& name, Step step) {
    audit.step = name;
    const int before = audit.checked;
    const SessionState was = f.w().session().state();
    step();
    EXPECT_NE(f.w().session().state(), was) << name << " changed nothing";
    f.window->board()->update();
    ASSERT_TRUE(QTest::qWaitFor([&] { return audit.checked > before; }, kPatienceMs))
        << name << ": the board never painted";
  }
  void stockClick() { QTest::keyClick(f.window->board(), Qt::Key_Space); }
  GuiFixture f;
};

TEST_F(SavePainted, EveryPaintedGameIsOnFileAsItIsPainted) {
  {
    PaintAudit audit(*f.window);
    paint(audit, "deal", [&] { f.trigger("mnuneuesspiel"); });
    for (int i = 1; i <= 3; ++i) {
      paint(audit, "stock click " + std::to_string(i), [&] { stockClick(); });
    }
    paint(audit, "undo", [&] { f.trigger("mnurueckgaengig"); });
    paint(audit, "redo", [&] { f.trigger("mnuwiederholen"); });
    paint(audit, "new start", [&] { f.trigger("mnuneustart"); });
    paint(audit, "stock click after the new start", [&] { stockClick(); });
    paint(audit, "second deal", [&] { f.trigger("mnuneuesspiel"); });
    EXPECT_TRUE(audit.unsaved.empty())
        << "painted before it was on file: " << audit.unsaved.front();
  }
  // The window gone without a word, as a kill leaves it; the game resumed in a new one.
  f.window->hide();
  f.window.reset();
  f.start();
  f.window->set(Switch::Sound, false);
  PaintAudit audit(*f.window);
  paint(audit, "resume", [&] { f.trigger("mnufortsetzen"); });
  paint(audit, "stock click after resuming", [&] { stockClick(); });
  EXPECT_TRUE(audit.unsaved.empty()) << "painted before it was on file: " << audit.unsaved.front();
}

}  // namespace
}  // namespace morva
