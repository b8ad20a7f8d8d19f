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
  Keys& k = view_.keys;
  FollowPosition(k, session_.position());
  const bool shown = hasFocus() && !frameByMouse_ && !victory_.running();
  shownFocus_ = shown ? k.focus : -1;
  shownPicked_ = shown ? k.picked : -1;
  for (const int c : {shownFocus_, shownPicked_}) {
    if (c >= 0) update(scale_.logicalCover(markRect(c)));
  }
}

QRect BoardWidget::markRect(int cell) const {
  // The frame lies just outside the card, at the cell's home, with its dark edge around it.
  const Point home = CellHome(cell);
  Cell at = view_.cells[cell];
  at.left = home.x;
  at.top = home.y;
  const int margin = scale_.deviceLength(4 * kTwipsPerPixel);
  return deviceRect(at).adjusted(-margin, -margin, margin, margin);
}

void BoardWidget::paintMarks(QPainter& p) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setBrush(Qt::NoBrush);
  // Painted in device pixels, as the cards are: the widths scale with the board.
  const auto ring = [&](const QRect& outer, const QColor& colour, int width) {
    QPen pen(colour, width);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    const int inset = (width + 1) / 2;
    p.drawRect(outer.adjusted(inset, inset, -inset, -inset));
  };
  // The colour inside a dark edge: a frame shows on a white card face as on the table.
  const auto frame = [&](int cell, const QColor& colour, int logicalWidth) {
    const int edge = std::max(1, scale_.deviceLength(kTwipsPerPixel));
    const int width = std::max(1, scale_.deviceLength(logicalWidth * kTwipsPerPixel));
    const QRect outer = markRect(cell);
    ring(outer, QColor(20, 20, 20), edge);
    ring(outer.adjusted(edge, edge, -edge, -edge), colour, width);
    ring(outer.adjusted(edge + width, edge + width, -edge - width, -edge - width),
         QColor(20, 20, 20), edge);
  };
  for (const int c : hint_) frame(c, QColor(255, 200, 0), 3);
  if (shownPicked_ >= 0) frame(shownPicked_, QColor(40, 140, 255), 3);
  if (shownFocus_ >= 0) frame(shownFocus_, Qt::white, 2);
  p.restore();
}

}  // namespace morva
