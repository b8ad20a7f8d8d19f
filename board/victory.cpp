// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "board/play.h"

namespace morva {

namespace {

inline constexpr float kThreshold = 0.49f;

std::int32_t BounceStep(float a, float sign, float b) {
  const auto magnitude = static_cast<std::int32_t>(std::floor(200.0 * static_cast<double>(b)) +
                                                   std::floor(6.0 * static_cast<double>(a)) + 1);
  return sign >= kThreshold ? magnitude : -magnitude;
}

}  // namespace

bool VictoryRunning(const Game& g) {
  return g.victory.running;
}

void StartVictory(Game& g) {
  // Without a table there is nothing to bounce on: the game is won all the same.
  if (!g.seams.table) return;
  g.victory.running = true;
  Present(g);
  g.seams.table->setNextCardTimer(true);
  LaunchBouncingCard(g);
  PlayWave(g, "applause.wav");
}

void LaunchBouncingCard(Game& g) {
  if (!g.seams.table) return;
  g.seams.table->setBounceTimer(true);
  Random& random = *g.seams.random;
  const float r1 = random.next();
  const float r2 = random.next();
  const float r3 = random.next();
  g.victory.dx = BounceStep(r1, r2, r3);
  const float r4 = random.next();
  const float r5 = random.next();
  const float r6 = random.next();
  g.victory.dy = BounceStep(r4, r5, r6);
  g.victory.card = Picture{DrawIndex(random, 50) + 1, kFaceUp, 0};
  const Point home = CellHome(0);
  g.victory.x = home.x + g.victory.dx;
  g.victory.y = home.y + g.victory.dy;
}

void StepBouncingCard(Game& g) {
  if (!g.seams.table) return;
  Table& table = *g.seams.table;
  Victory& v = g.victory;
  table.paintPicture(v.x, v.y, v.card);
  if (v.x > table.outerWidth() || v.x < 0) v.dx = -v.dx;
  if (v.y + kCellHeight > table.outerHeight() || v.y < 0) v.dy = -v.dy;
  v.x += v.dx;
  v.y += v.dy;
  if (table.isMinimised()) StopVictory(g);
}

void StopVictory(Game& g) {
  g.victory.running = false;
  // The table comes back as the game is now.
  Present(g);
  if (!g.seams.table) return;
  Table& table = *g.seams.table;
  table.setBounceTimer(false);
  table.setNextCardTimer(false);
  table.repaintNow();
}

void StopVictoryFirst(Game& g) {
  if (VictoryRunning(g)) StopVictory(g);
}

}  // namespace morva
