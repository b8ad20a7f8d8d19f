// SPDX-License-Identifier: GPL-3.0-or-later
// The board's keys and double-clicks, and the glides of cards: other ways into the same moves
// a drag makes, and what the eye sees of them.

#include <QKeyEvent>
#include <QMouseEvent>

#include "board/present.h"
#include "shell/board_accessible.h"
#include "shell/board_widget.h"

namespace morva {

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
  view_.glides.on = on;
  if (!on) finishGlides();
}

void BoardWidget::glidesChanged() {
  for (const auto& [cell, shown] : glidesShown_) {
    update(scale_.logicalCover(shown.united(deviceRect(view_.cells[cell]))));
  }
  glidesShown_.clear();
  for (const Glide& g : view_.glides.cards) {
    const QRect now = paintRect(g.cell);
    update(scale_.logicalCover(now));
    glidesShown_.emplace_back(g.cell, now);
  }
  if (!view_.glides.running()) {
    glideTimer_.stop();
  } else if (!glideTimer_.isActive()) {
    glideTicked_ = glideClock_.elapsed();
    glideTimer_.start();
  }
}

QRect BoardWidget::paintRect(int index) const {
  const Point at = DrawnAt(view_.glides, view_.cells, index);
  return QRect(QPoint(scale_.deviceX(at.x), scale_.deviceY(at.y)), cardSize_);
}

// The steps the clock has counted since the last tick, so a late tick does not slow the glide.
void BoardWidget::stepGlides() {
  const qint64 steps = (glideClock_.elapsed() - glideTicked_) / kGlideStepMilliseconds;
  if (steps == 0) return;
  glideTicked_ += steps * kGlideStepMilliseconds;
  Advance(view_.glides, static_cast<int>(steps));
  glidesChanged();
}

void BoardWidget::finishGlides() {
  LandGlides(view_);
}

}  // namespace morva
