// SPDX-License-Identifier: GPL-3.0-or-later
// The board's keys and double-clicks, and the glides of cards: other ways into the same moves
// a drag makes, and what the eye sees of them.

#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

#include "shell/board_accessible.h"
#include "shell/board_widget.h"

namespace morva {

namespace {

constexpr qint64 kGlideMilliseconds = 160;

}  // namespace

void BoardWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  finishGlides();
  const int cell = cellAt(event->position());
  // The first click of the two has already been a press and release in place: nothing moved.
  if (event->button() == Qt::LeftButton && captured_ < 0 && cell >= 0 &&
      CanPickUp(session_.position(), cell) && !victory_.running()) {
    actions_.doubleClick(cell);
    return;
  }
  // Anywhere else (the stock) the second click is a click like the first.
  mousePressEvent(event);
}

void BoardWidget::keyPressEvent(QKeyEvent* event) {
  finishGlides();
  // While the cards bounce there is no board to play on; a drag owns the cards it holds.
  if (victory_.running() || view_.pointer.mode == PointerMode::Holding) {
    QWidget::keyPressEvent(event);
    return;
  }
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // After the mouse played, the first key of the frame shows it where it is, at the row's
      // present top; the next ones move it.
      if (frameByMouse_) {
        frameByMouse_ = false;
        keyboardChanged();
        NotifyAccessibleFocus(this, view_.keys.focus);
        return;
      }
      break;
    default:
      break;
  }
  switch (event->key()) {
    case Qt::Key_Space:
      actions_.stockClick();
      break;
    case Qt::Key_Left:
      actions_.focusMove(Direction::Left);
      break;
    case Qt::Key_Right:
      actions_.focusMove(Direction::Right);
      break;
    case Qt::Key_Up:
      actions_.focusMove(Direction::Up);
      break;
    case Qt::Key_Down:
      actions_.focusMove(Direction::Down);
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      actions_.focusEnter();
      break;
    case Qt::Key_Escape:
      actions_.focusCancel();
      break;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  keyboardChanged();
  NotifyAccessibleFocus(this, view_.keys.focus);
}

void BoardWidget::focusInEvent(QFocusEvent* event) {
  keyboardChanged();
  QWidget::focusInEvent(event);
}

void BoardWidget::setAnimations(bool on) {
  animations_ = on;
  if (!on) finishGlides();
}

void BoardWidget::cellArrived(int index, Point from) {
  if (!animations_) return;
  std::erase_if(glides_, [index](const Glide& g) { return g.cell == index; });
  const QPoint start(scale_.deviceX(from.x), scale_.deviceY(from.y));
  glides_.push_back(Glide{index, start, glideClock_.elapsed(), QRect(start, cardSize_)});
  update(scale_.logicalCover(QRect(start, cardSize_)));
  glideTimer_.start();
}

QRect BoardWidget::paintRect(int index) const {
  const QRect home = deviceRect(view_.cells[index]);
  for (const Glide& g : glides_) {
    if (g.cell != index) continue;
    const double t = std::clamp(
        static_cast<double>(glideClock_.elapsed() - g.start) / kGlideMilliseconds, 0.0, 1.0);
    const double ease = 1 - (1 - t) * (1 - t);  // fast away, gently in
    const QPoint at = g.from + (home.topLeft() - g.from) * ease;
    return QRect(at, home.size());
  }
  return home;
}

void BoardWidget::stepGlides() {
  const qint64 now = glideClock_.elapsed();
  for (Glide& g : glides_) {
    const QRect next = paintRect(g.cell);
    update(scale_.logicalCover(g.shown.united(next)));
    g.shown = next;
  }
  std::erase_if(glides_, [now](const Glide& g) { return now - g.start >= kGlideMilliseconds; });
  if (glides_.empty()) glideTimer_.stop();
}

void BoardWidget::finishGlides() {
  for (const Glide& g : glides_) {
    update(scale_.logicalCover(g.shown.united(deviceRect(view_.cells[g.cell]))));
  }
  glides_.clear();
  glideTimer_.stop();
}

}  // namespace morva
