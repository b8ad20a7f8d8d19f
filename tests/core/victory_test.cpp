// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/deals.h"

namespace morva {
namespace {

using namespace test;

// Drives the victory animation by hand, with no real timer: random draws scripted beforehand fix
// the launch, stepCard() then moves the card once per call, and the tests read the result from the
// view and the fake table. start() hides the cells and sets two timers; stopping, minimising or
// dealing a new game must bring the cells back. Draws have to be queued before the launch that
// uses them, since their order decides which becomes speed, direction or face.
class Bounce : public ::testing::Test {
 protected:
  void SetUp() override {
    f.settings().switches.set(Switch::Sound, false);
    DealInOrder(f.session(), f.settings(), f.random);
    f.random.after = 0.5f;
  }
  void script(std::initializer_list<float> draws) {
    for (float r : draws) f.random.push(r);
  }
  Fixture f;
  test::Fixture& g = f;
};

TEST_F(Bounce, LaunchTakesSevenDrawsInOrder) {
  // dx: r1 = 0.5 -> 3, r2 right, r3 = 0.1 -> 20: 20 + 3 + 1; dy: r4 0, r5 up, r6 0.999 -> 199 + 0 +
  // 1
  script({0.5f, 0.9f, 0.1f, 0.0f, 0.2f, 0.999f, 0.0f});
  g.victory().start();
  EXPECT_EQ(f.random.draws, 7) << "a deal of a known deck draws nothing";
  EXPECT_EQ(g.view().victory.dx, 24);
  EXPECT_EQ(g.view().victory.dy, -200);
  EXPECT_EQ(g.view().victory.card.number, 1);  // floor(50 * 0) + 1
  // The card has already moved once when start() returns: 4680 + 24 = 4704 across and 360 - 200 =
  // 160 down.
  EXPECT_EQ(g.view().victory.x, 4680 + 24);
  EXPECT_EQ(g.view().victory.y, 360 - 200);
  EXPECT_TRUE(f.table.timer1);
  EXPECT_TRUE(f.table.timer2);
  for (int i = 0; i < kCellCount; ++i) EXPECT_FALSE(g.view().cells[i].visible) << i;
}

TEST_F(Bounce, ThresholdAndFaces) {
  struct Case {
    float sign;
    float face;
    int direction;
    int number;
  };
  // The largest float below 0.49, so the first two cases pin the threshold: 0.49 itself gives +1,
  // the next value down gives -1.
  const float below = std::nextafter(0.49f, 0.0f);
  for (const Case& c : {Case{0.49f, 0.0f, 1, 1}, Case{below, 0.9999f, -1, 50},
                        Case{0.0f, 0.5f, -1, 26}, Case{0.99f, 0.03f, 1, 2}}) {
    // Zero magnitude draws leave a speed of 1, so dx and dy show the sign alone. The last draw
    // picks the face: floor(50 * 0.03) + 1 = 2.
    script({0.0f, c.sign, 0.0f, 0.0f, c.sign, 0.0f, c.face});
    g.victory().launchCard();
    EXPECT_EQ(g.view().victory.dx, c.direction) << c.sign;
    EXPECT_EQ(g.view().victory.dy, c.direction) << c.sign;
    EXPECT_EQ(g.view().victory.card, (Picture{c.number, kFaceUp, 0}));
  }
}

TEST_F(Bounce, StepsPaintThenTurnStrictlyPastTheOuterEdges) {
  script({0.0f, 0.9f, 0.0f, 0.0f, 0.9f, 0.0f, 0.0f});  // +1, +1
  g.victory().launchCard();
  f.table.width = 5000;
  f.table.height = 3000;
  struct Case {
    int x, y, dx, dy;
    int expectDx, expectDy;
    const char* what;
  };
  // Across, x itself is compared with the width; down, it is the lower edge, y + 1455: 1545 gives
  // 3000 and goes on, 1546 gives 3001 and turns.
  const Case cases[] = {
      {5000, 100, 7, 5, 7, 5, "on the right edge: not beyond it yet"},
      {5001, 100, 7, 5, -7, 5, "beyond the right edge"},
      {0, 100, -7, 5, -7, 5, "on the left edge"},
      {-1, 100, -7, 5, 7, 5, "beyond the left edge"},
      {100, 3000 - 1455, 7, 5, 7, 5, "lower edge exactly on the bottom"},
      {100, 3000 - 1454, 7, 5, 7, -5, "lower edge beyond the bottom"},
      {100, -1, 7, -5, 7, 5, "above the top"},
  };
  for (const Case& c : cases) {
    g.view().victory.x = c.x;
    g.view().victory.y = c.y;
    g.view().victory.dx = c.dx;
    g.view().victory.dy = c.dy;
    f.table.painted.clear();
    g.victory().stepCard();
    ASSERT_EQ(f.table.painted.size(), 1u);
    EXPECT_EQ(f.table.painted[0].x, c.x) << c.what;  // painted where it was, before the move
    EXPECT_EQ(f.table.painted[0].y, c.y) << c.what;
    EXPECT_EQ(g.view().victory.dx, c.expectDx) << c.what;
    EXPECT_EQ(g.view().victory.dy, c.expectDy) << c.what;
    // The turned speed applies in the same step: from 5001 the card goes to 4994.
    EXPECT_EQ(g.view().victory.x, c.x + c.expectDx) << c.what;
    EXPECT_EQ(g.view().victory.y, c.y + c.expectDy) << c.what;
  }
}

TEST_F(Bounce, MinimisingStopsAndBringsTheBoardBackAsItWas) {
  const auto before = g.view().cells.cells;
  g.victory().start();
  for (int i = 0; i < 5; ++i) g.victory().stepCard();
  EXPECT_TRUE(f.table.timer1);
  // Nothing stops until the next step notices the minimised table.
  f.table.minimised = true;
  const int repaints = f.table.repaints;
  g.victory().stepCard();
  EXPECT_FALSE(f.table.timer1);
  EXPECT_FALSE(f.table.timer2);
  EXPECT_EQ(f.table.repaints, repaints + 1);  // the repaint wipes the trail
  for (int i = 0; i < kCellCount; ++i) {
    EXPECT_EQ(g.view().cells[i].visible, before[i].visible) << i;
    EXPECT_EQ(g.view().cells[i].picture, before[i].picture) << i;  // cell 0 keeps its own picture
  }
}

TEST_F(Bounce, StopShowsExactlyTheCellsShownAtTheStart) {
  ClearRow(g.session(), 91);  // row 7 emptied: its start shows the marker
  std::vector<bool> before;
  for (const Cell& c : g.view().cells.cells) before.push_back(c.visible);
  g.victory().start();
  // All cells are hidden by now, so remembering their visibility afresh here would make stop()
  // bring back an empty board.
  g.victory().start();  // a second start while it runs changes nothing of what comes back
  g.victory().stop();
  EXPECT_TRUE(g.view().cells[91].visible);
  for (int i = 0; i < kCellCount; ++i) EXPECT_EQ(g.view().cells[i].visible, before[i]) << i;
}

TEST_F(Bounce, ApplauseOnlyWithSoundOn) {
  g.victory().start();
  EXPECT_EQ(f.sound.count("applause.wav"), 0);
  f.settings().switches.set(Switch::Sound, true);
  // Not stopped in between: a start during a running animation still plays the sound.
  g.victory().start();
  EXPECT_EQ(f.sound.count("applause.wav"), 1);
}

TEST_F(Bounce, NewGameEndsIt) {
  g.victory().start();
  // No stop() comes first; the deal itself has to end the timers and show the cells again.
  NewGame(g.session(), g.settings(), g.random);
  EXPECT_FALSE(f.table.timer1);
  EXPECT_FALSE(f.table.timer2);
  EXPECT_TRUE(g.view().cells[1].visible);
}

}  // namespace
}  // namespace morva
