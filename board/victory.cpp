// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/victory.h"

#include <cmath>

#include "board/present.h"

namespace morva {

namespace {

// Runs the bouncing cards that follow a won game. start() raises the running flag, presents the
// board, arms the next-card timer and launches a card, which arms the bounce timer. A launch draws
// a random step and picture, and stepCard() paints the card where it is and then moves it. stop()
// lowers the flag before it presents the board again and halts both timers; replacing() does the
// same without presenting or repainting.
inline constexpr float kThreshold = 0.49f;

// The size runs from 1 to 205 for draws in [0, 1), so a card never stands still: a = 0.5 and b =
// 0.25 give 50 + 3 + 1 = 54, negative when sign is below 0.49.
std::int32_t BounceStep(float a, float sign, float b) {
  const auto magnitude = static_cast<std::int32_t>(std::floor(200.0 * static_cast<double>(b)) +
                                                   std::floor(6.0 * static_cast<double>(a)) + 1);
  return sign >= kThreshold ? magnitude : -magnitude;
}

}  // namespace

void Celebration::present() {
  Present(view_, session_, AppearanceOf(settings_));
}

void Celebration::start() {
  if (!table_) return;
  view_.victory.running = true;
  present();
  table_->setNextCardTimer(true);
  launchCard();
  sounds_.wave("applause.wav");
}

void Celebration::launchCard() {
  if (!table_) return;
  table_->setBounceTimer(true);
  Victory& v = view_.victory;
  // Each draw gets its own statement because C++ leaves the order of argument evaluation open; a
  // scripted generator needs a fixed order.
  const float r1 = random_.next();
  const float r2 = random_.next();
  const float r3 = random_.next();
  v.dx = BounceStep(r1, r2, r3);
  const float r4 = random_.next();
  const float r5 = random_.next();
  const float r6 = random_.next();
  v.dy = BounceStep(r4, r5, r6);
  v.card = Picture{DrawIndex(random_, 50) + 1, kFaceUp, 0};
  const Point home = CellHome(0);
  v.x = home.x + v.dx;
  v.y = home.y + v.dy;
}

void Celebration::stepCard() {
  if (!table_) return;
  Victory& v = view_.victory;
  table_->paintPicture(v.x, v.y, v.card);
  if (v.x > table_->outerWidth() || v.x < 0) v.dx = -v.dx;
  if (v.y + kCellHeight > table_->outerHeight() || v.y < 0) v.dy = -v.dy;
  v.x += v.dx;
  v.y += v.dy;
  if (table_->isMinimised()) stop();
}

void Celebration::stop() {
  view_.victory.running = false;
  // The table comes back as the game is now.
  present();
  if (!table_) return;
  table_->setBounceTimer(false);
  table_->setNextCardTimer(false);
  table_->repaintNow();
}

void Celebration::stopFirst() {
  if (running()) stop();
}

void Celebration::outcome(const Session& /*s*/, const Outcome& o) {
  if (o.won) start();
}

void Celebration::replacing(const Session& /*s*/, OutcomeKind /*kind*/) {
  if (table_) {
    table_->setBounceTimer(false);
    table_->setNextCardTimer(false);
  }
  view_.victory.running = false;
}

}  // namespace morva
