/*
 * Paints the game's board and turns mouse input into Press, Move, Release and StockClick calls on
 * the game. The widget registers itself as the board's view, so a cell change only marks areas for
 * update, and paintEvent later draws the cells' current state from back to front. Cells are placed
 * in twips and the widget in pixels. From a press on a cell until the last button is up or the
 * capture is cancelled, captured_ names the cell that gets the mouse events.
 */
#include "board/board_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "shell/cardlib.h"

namespace morva {

BoardWidget::BoardWidget(Game& game, QWidget* parent)
    : QWidget(parent), game_(game), painted_(kCellCount) {
  setFixedSize(kTableWidth / kTwipsPerPixel, kTableHeight / kTwipsPerPixel);
  // Qt erases nothing under an opaque widget, so paintEvent must fill the whole dirty area itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  setAutoFillBackground(false);
  game_.board.view = this;
}

QRect BoardWidget::cellRect(const Cell& c) const {
  return QRect(c.left / kTwipsPerPixel, c.top / kTwipsPerPixel, kCellWidth / kTwipsPerPixel,
               kCellHeight / kTwipsPerPixel);
}

void BoardWidget::cellChanged(int index) {
  const Cell& c = game_.board[index];
  const QRect now = c.visible ? cellRect(c) : QRect();
  // painted_ holds the rectangle from the last notice, so a cell that moved or was hidden has its
  // old place repainted too.
  update(painted_[index].united(now));
  painted_[index] = now;
}

void BoardWidget::setTableColour(std::uint32_t colour) {
  QPalette p = palette();
  p.setColor(QPalette::Window, FromColorRef(colour));
  setPalette(p);
  update();
}

void BoardWidget::stamp(int x, int y, const Picture& picture) {
  const qreal dpr = devicePixelRatioF();
  // A new pixel ratio starts an empty trail, and the earlier stamps go with the old one.
  if (trail_.isNull() || trail_.devicePixelRatio() != dpr) {
    trail_ = QPixmap(size() * dpr);
    trail_.setDevicePixelRatio(dpr);
    trail_.fill(Qt::transparent);
  }
  const QPoint at(x / kTwipsPerPixel, y / kTwipsPerPixel);
  {
    QPainter p(&trail_);
    cdtDraw(&p, at.x(), at.y(), picture.number, picture.mode, picture.colour);
  }
  update(QRect(at, QSize(kCellWidth / kTwipsPerPixel, kCellHeight / kTwipsPerPixel)));
}

void BoardWidget::clearTrail() {
  trail_ = QPixmap();
  update();
}

int BoardWidget::cellAt(QPoint pos) const {
  // Searched from front to back, so of overlapping cells the one on top is hit.
  const auto& order = game_.board.stacking;
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    const Cell& c = game_.board[*it];
    if (c.visible && cellRect(c).contains(pos)) return *it;
  }
  return -1;
}

void BoardWidget::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  const QRect dirty = event->rect();
  p.fillRect(dirty, palette().color(QPalette::Window));
  for (int i : game_.board.stacking) {
    const Cell& c = game_.board[i];
    if (!c.visible) continue;
    const QRect r = cellRect(c);
    if (!r.intersects(dirty)) continue;
    if (!cdtDraw(&p, r.x(), r.y(), c.picture.number, c.picture.mode, c.picture.colour)) {
      // A cell that was never painted shows its own grey ground and border.
      p.fillRect(r, QColor(0x80, 0x80, 0x80));
      p.setPen(Qt::black);
      // The outline would reach one pixel past the right and bottom, so the shrunk rectangle keeps
      // it inside the cell.
      p.drawRect(r.adjusted(0, 0, -1, -1));
    }
  }
  // The source rectangle counts device pixels: at ratio 2 a dirty area at (10, 20) of 30x40 reads
  // (20, 40) of 60x80.
  if (!trail_.isNull()) p.drawPixmap(dirty, trail_, QRectF(dirty.topLeft() * trail_.devicePixelRatio(), dirty.size() * trail_.devicePixelRatio()));
}

int BoardWidget::twipsX(const QPointF& pos, int cell) const {
  return static_cast<int>(std::lround(pos.x() * kTwipsPerPixel)) - game_.board[cell].left;
}

int BoardWidget::twipsY(const QPointF& pos, int cell) const {
  return static_cast<int>(std::lround(pos.y() * kTwipsPerPixel)) - game_.board[cell].top;
}

namespace {

Buttons HeldButtons(Qt::MouseButtons b) {
  return Buttons{b.testFlag(Qt::LeftButton), b.testFlag(Qt::RightButton),
                 b.testFlag(Qt::MiddleButton)};
}

}  // namespace

void BoardWidget::mousePressEvent(QMouseEvent* event) {
  const QPointF pos = event->position();
  if (captured_ < 0) {
    captured_ = cellAt(pos.toPoint());
    // Only a left press that starts the capture can become a click, not one added while another
    // button is held.
    pressedCell_ = event->button() == Qt::LeftButton ? captured_ : -1;
  }
  if (captured_ < 0) return;
  const Button button = event->button() == Qt::LeftButton    ? Button::Left
                        : event->button() == Qt::RightButton ? Button::Right
                                                             : Button::Middle;
  Press(game_, captured_, button, twipsX(pos, captured_), twipsY(pos, captured_));
}

void BoardWidget::mouseMoveEvent(QMouseEvent* event) {
  if (captured_ < 0) return;
  const QPointF pos = event->position();
  Move(game_, captured_, HeldButtons(event->buttons()), twipsX(pos, captured_),
       twipsY(pos, captured_));
}

void BoardWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (captured_ < 0) return;
  const int cell = captured_;
  const QPointF pos = event->position();
  const bool allUp = (event->buttons() & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton)) == 0;
  // buttons() no longer counts the released button; while another is held, the capture stays.
  if (allUp) captured_ = -1;
  Release(game_, cell, twipsX(pos, cell), twipsY(pos, cell));
  // The click follows the release: a left press and release over the same cell.
  const bool click = event->button() == Qt::LeftButton && pressedCell_ == cell;
  if (event->button() == Qt::LeftButton) pressedCell_ = -1;
  // The captured cell stays the same when the pointer leaves it, so the pointer's place is tested
  // too.
  if (click && cell == kStockCell && game_.board[cell].visible &&
      cellRect(game_.board[cell]).contains(pos.toPoint())) {
    StockClick(game_);
  }
}

// Once the capture is dropped, moves and releases of a button still held are ignored until a new
// press on a cell.
void BoardWidget::cancelCapture() {
  captured_ = -1;
  pressedCell_ = -1;
  CancelDrag(game_);
}

void BoardWidget::focusOutEvent(QFocusEvent* event) {
  // A popup (the menu) takes focus without ending the drag's button press; others end it.
  if (event->reason() != Qt::PopupFocusReason) cancelCapture();
  QWidget::focusOutEvent(event);
}

void BoardWidget::hideEvent(QHideEvent* event) {
  cancelCapture();
  QWidget::hideEvent(event);
}

bool BoardWidget::event(QEvent* event) {
  if (event->type() == QEvent::WindowDeactivate) cancelCapture();
  return QWidget::event(event);
}

}  // namespace morva
