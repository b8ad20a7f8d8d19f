// SPDX-License-Identifier: GPL-3.0-or-later
// A deal is one frame: its first paint shows the whole table under the status line it settles
// on, and no second paint follows to mend the line. Checked at every paint of the real window's
// board, for the first deal of a run and for a later one of another number.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <vector>

#include "shell/board_widget.h"
#include "support/gui.h"

namespace morva {
namespace {

using namespace test;

// What each paint of the board covers, and the status line it paints there.
struct DealFrames {
  explicit DealFrames(MainWindow& w)
      : watch(w, [this, &w](const QRect& area) {
          const BoardWidget& board = *w.board();
          frames.push_back({area, board.statusLineShown() ? board.statusLayout().text : QString()});
        }) {}

  struct Frame {
    QRect area;
    QString line;
  };
  std::vector<Frame> frames;
  BoardPaints watch;
};

class DealFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    f.start();
    f.window->set(Switch::Sound, false);
  }
  // The deal, then everything that comes of it: the writer's reports and what they post.
  void deal(DealFrames& frames) {
    f.trigger("mnuneuesspiel");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !frames.frames.empty(); }, kPatienceMs))
        << "the deal was never painted";
    f.window->flushSaves();
    for (int round = 0; round < 5; ++round) QCoreApplication::sendPostedEvents();
  }
  void expectOneFrame(const DealFrames& frames) {
    BoardWidget& board = *f.window->board();
    const QString settled = board.statusLayout().text;
    ASSERT_TRUE(board.statusLineShown());
    EXPECT_TRUE(settled.contains(
        QStringLiteral("Stapel: %1").arg(f.window->session().position().stockCount)))
        << settled.toStdString();
    ASSERT_FALSE(frames.frames.empty());
    const DealFrames::Frame& first = frames.frames.front();
    EXPECT_EQ(first.line, settled) << "the first frame's status line: " << first.line.toStdString();
    EXPECT_TRUE(first.area.contains(board.rect())) << "the first frame is not the whole table";
    EXPECT_EQ(frames.frames.size(), 1u) << "the deal took more than one frame";
  }
  GuiFixture f;
};

TEST_F(DealFrame, TheFirstDealOfARunAndALaterOneAreEachOneFrame) {
  {
    SCOPED_TRACE("the first deal");
    DealFrames frames(*f.window);
    deal(frames);
    expectOneFrame(frames);
  }
  {
    SCOPED_TRACE("a later deal of another number");
    const std::uint32_t before = f.window->session().dealNumber();
    f.random.after = 0.25f;
    DealFrames frames(*f.window);
    deal(frames);
    ASSERT_NE(f.window->session().dealNumber(), before);
    expectOneFrame(frames);
  }
}

}  // namespace
}  // namespace morva
