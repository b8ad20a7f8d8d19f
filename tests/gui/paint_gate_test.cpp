// SPDX-License-Identifier: GPL-3.0-or-later
// The board paints an action only once the writer has replaced its file. While the write hangs,
// as on a slow disk, nothing new is painted, neither by the window's own update nor by a repaint
// asked for at once; the writer's report lets the picture out. A write that fails lets it out
// too, and the player is told.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "board/resume.h"
#include "shell/board_widget.h"
#include "shell/paint_gate.h"
#include "store/files.h"
#include "store/second_file.h"
#include "support/gui.h"

namespace morva {
namespace {

using namespace test;

// Counts the board's paints; at the first, whether the game file held the game painted.
struct Paints {
  explicit Paints(MainWindow& w)
      : watch(w, [this, &w](const QRect&) {
          if (count++ > 0) return;
          auto onFile = ReadSavedGame(SecondFilePath(w.settings().iniPath));
          SavedGame shown = SavedGameOf(w.session(), w.settings().cardBack);
          shown.seconds = 0;
          if (onFile) onFile->seconds = 0;
          firstOnFile = onFile && *onFile == shown;
        }) {}

  int count = 0;
  std::optional<bool> firstOnFile;
  BoardPaints watch;
};

class PaintGate : public ::testing::Test {
 protected:
  void SetUp() override {
    f.start();
    f.window->set(Switch::Sound, false);
    f.trigger("mnuneuesspiel");
    ASSERT_TRUE(f.window->flushSaves().empty());
    drain();
  }
  void TearDown() override {
    release = true;
    f.window->flushSaves();
    SetFileFault({});
  }
  // Everything posted so far, and what that posts in turn.
  static void drain() {
    for (int round = 0; round < 5; ++round) QCoreApplication::sendPostedEvents();
  }
  void stockClick() { QTest::keyClick(f.window->board(), Qt::Key_Space); }
  GuiFixture f;
  std::atomic<bool> inWrite{false}, release{false};
};

TEST_F(PaintGate, AnActionIsPaintedOnlyOnceItsFileIsWritten) {
  SetFileFault([this](FileStep step) {
    if (step == FileStep::Write) {
      inWrite = true;
      while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return 0;
  });
  Paints paints(*f.window);
  stockClick();
  ASSERT_TRUE(QTest::qWaitFor([&] { return inWrite.load(); }, kPatienceMs))
      << "the action was never written";
  drain();
  f.window->board()->update();
  f.window->board()->repaint();
  drain();
  EXPECT_EQ(paints.count, 0) << "painted while the action's write hung";
  release = true;
  ASSERT_TRUE(QTest::qWaitFor([&] { return paints.count > 0; }, kPatienceMs))
      << "the picture never followed the write";
  EXPECT_EQ(paints.firstOnFile, true) << "painted before the action was on file";
}

// Work that would compete with the picture (the deal's search) runs only once the picture held
// back for the write is painted; with nothing held back at once; in a window that paints nothing
// on the writer's report.
TEST_F(PaintGate, WorkAfterTheFrameWaitsForTheHeldPictureAndFollowsItsPaint) {
  std::vector<std::string> order;
  BoardPaints paints(*f.window, [&](const QRect&) { order.push_back("paint"); });
  f.window->paintGate().afterFrame([&] { order.push_back("at once"); });
  EXPECT_EQ(order, std::vector<std::string>{"at once"}) << "nothing was held back or unwritten";

  order.clear();
  SetFileFault([this](FileStep step) {
    if (step == FileStep::Write) {
      inWrite = true;
      while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return 0;
  });
  stockClick();
  ASSERT_TRUE(QTest::qWaitFor([&] { return inWrite.load(); }, kPatienceMs))
      << "the action was never written";
  drain();
  f.window->paintGate().afterFrame([&] { order.push_back("work"); });
  drain();
  EXPECT_TRUE(order.empty()) << "ran or painted while the write hung";
  release = true;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return std::find(order.begin(), order.end(), "work") != order.end(); }, kPatienceMs))
      << "the work never ran";
  EXPECT_EQ(order.front(), "paint") << "the work ran before the picture was painted";
}

TEST_F(PaintGate, WorkAfterTheFrameOfAHiddenWindowRunsOnTheWritersReport) {
  f.window->hide();
  drain();
  SetFileFault([this](FileStep step) {
    if (step == FileStep::Write) {
      inWrite = true;
      while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return 0;
  });
  f.trigger("mnuneuesspiel");
  ASSERT_TRUE(QTest::qWaitFor([&] { return inWrite.load(); }, kPatienceMs))
      << "the deal was never written";
  bool ran = false;
  f.window->paintGate().afterFrame([&] { ran = true; });
  drain();
  EXPECT_FALSE(ran) << "ran while the deal's write hung";
  release = true;
  EXPECT_TRUE(QTest::qWaitFor([&] { return ran; }, kPatienceMs))
      << "a window that paints nothing never ran the work";
}

TEST_F(PaintGate, AFailedWriteLetsThePictureOutAndIsTold) {
  SetFileFault([](FileStep step) { return step == FileStep::Write ? ENOSPC : 0; });
  QStringList told;
  ModalAnswer answer([&](QWidget* box) {
    told << box->objectName();
    box->close();
  });
  Paints paints(*f.window);
  stockClick();
  EXPECT_TRUE(QTest::qWaitFor([&] { return paints.count > 0; }, kPatienceMs))
      << "a failed write held the picture back";
  EXPECT_TRUE(QTest::qWaitFor([&] { return told.contains("SaveFailed"); }, kPatienceMs))
      << "the player was not told of the failed write";
}

}  // namespace
}  // namespace morva
