// SPDX-License-Identifier: GPL-3.0-or-later
// What the board draws over the cards: the frames of a hint, and the keyboard's frame with the
// card it has picked up.

#include <QPainter>
#include <algorithm>

#include "shell/board_widget.h"

namespace morva {

void BoardWidget::showHint(const std::vector<int>& cells) {
  for (const int c : hint_) update(scale_.logicalCover(markRect(c)));
  hint_ = cells;
  for (const int c : hint_) update(scale_.logicalCover(markRect(c)));
  hintTimer_.start();
}

void BoardWidget::clearHint() {
  for (const int c : hint_) update(scale_.logicalCover(markRect(c)));
  hint_.clear();
}

void BoardWidget::keyboardChanged() {
  for (const int c : {shownFocus_, shownPicked_}) {
    if (c >= 0) update(scale_.logicalCover(markRect(c)));
  }
  KeyboardState& k = game_.keyboard;
  if (k.focus >= 0 && IsRowCell(k.focus)) k.focus = RowFocusCell(game_, RowOf(k.focus));
  if (k.picked >= 0 && !CanPickUp(game_.session.position(), k.picked)) k.picked = -1;
  const bool shown = hasFocus() && !frameByMouse_ && !VictoryRunning(game_);
  shownFocus_ = shown ? k.focus : -1;
  shownPicked_ = shown ? k.picked : -1;
  for (const int c : {shownFocus_, shownPicked_}) {
    if (c >= 0) update(scale_.logicalCover(markRect(c)));
  }
}

QRect BoardWidget::markRect(int cell) const {
  // The frame lies just outside the card, at the cell's home.
  const Point home = CellHome(cell);
  Cell at = game_.board[cell];
  at.left = home.x;
  at.top = home.y;
  const int margin = scale_.deviceLength(3 * kTwipsPerPixel);
  return deviceRect(at).adjusted(-margin, -margin, margin, margin);
}

void BoardWidget::paintMarks(QPainter& p) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setBrush(Qt::NoBrush);
  // Painted in device pixels, as the cards are: the widths scale with the board.
  const auto frame = [&](int cell, const QColor& colour, int logicalWidth) {
    const int width = std::max(1, scale_.deviceLength(logicalWidth * kTwipsPerPixel));
    QPen pen(colour, width);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    const int inset = (width + 1) / 2;
    p.drawRect(markRect(cell).adjusted(inset, inset, -inset, -inset));
  };
  for (const int c : hint_) frame(c, QColor(255, 200, 0), 3);
  if (shownPicked_ >= 0) frame(shownPicked_, QColor(40, 140, 255), 3);
  if (shownFocus_ >= 0) frame(shownFocus_, Qt::white, 2);
  p.restore();
}

}  // namespace morva
