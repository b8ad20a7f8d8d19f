#include "shell/board_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <cstring>

#include "shell/board_accessible.h"
#include "shell/cardlib.h"

namespace morva {

BoardWidget::BoardWidget(Game& game, QWidget* parent)
    : QWidget(parent), game_(game), painted_(kCellCount) {
  setFixedSize(kTableWidth / kTwipsPerPixel, kTableHeight / kTwipsPerPixel);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  setAutoFillBackground(false);
  game_.board.view = this;
  InstallBoardAccessibility();
  hintTimer_.setSingleShot(true);
  hintTimer_.setInterval(1500);
  connect(&hintTimer_, &QTimer::timeout, this, &BoardWidget::clearHint);
}

QRect BoardWidget::cellRect(const Cell& c) const {
  return QRect(c.left / kTwipsPerPixel, c.top / kTwipsPerPixel, kCellWidth / kTwipsPerPixel,
               kCellHeight / kTwipsPerPixel);
}

void BoardWidget::cellChanged(int index) {
  const Cell& c = game_.board[index];
  const QRect now = c.visible ? cellRect(c) : QRect();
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
  const QPixmap* art = CardPicture(picture.number, picture.mode, picture.colour, dpr);
  if (!art) return;
  if (trail_.isNull() || trail_.devicePixelRatio() != dpr) {
    trail_ = QImage(size() * dpr, QImage::Format_ARGB32_Premultiplied);
    trail_.setDevicePixelRatio(dpr);
    trail_.fill(Qt::transparent);
  }
  // The pictures are opaque, so copying their rows is painting them, without opening a painter
  // on the whole trail at every step.
  QImage rows = art->toImage();
  if (rows.format() != QImage::Format_RGB32) rows = rows.convertToFormat(trail_.format());
  const QPoint at(x / kTwipsPerPixel, y / kTwipsPerPixel);
  const QPoint origin(qRound(at.x() * dpr), qRound(at.y() * dpr));
  const QRect target = QRect(origin, rows.size()).intersected(trail_.rect());
  uchar* out = trail_.bits();
  for (int row = target.top(); row <= target.bottom(); ++row) {
    std::memcpy(out + row * trail_.bytesPerLine() + target.left() * 4,
                rows.constScanLine(row - origin.y()) + (target.left() - origin.x()) * 4,
                static_cast<std::size_t>(target.width()) * 4);
  }
  update(QRect(at, QSize(kCellWidth / kTwipsPerPixel, kCellHeight / kTwipsPerPixel)));
}

void BoardWidget::clearTrail() {
  trail_ = QImage();
  update();
}

int BoardWidget::cellAt(QPoint pos) const {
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
      p.drawRect(r.adjusted(0, 0, -1, -1));
    }
  }
  if (!trail_.isNull()) {
    const qreal dpr = trail_.devicePixelRatio();
    p.drawImage(dirty, trail_, QRectF(QPointF(dirty.topLeft()) * dpr, QSizeF(dirty.size()) * dpr));
  }
  paintMarks(p);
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
  MouseMove(game_, captured_, HeldButtons(event->buttons()), twipsX(pos, captured_),
            twipsY(pos, captured_));
}

void BoardWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (captured_ < 0) return;
  const int cell = captured_;
  const QPointF pos = event->position();
  const bool allUp =
      (event->buttons() & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton)) == 0;
  if (allUp) captured_ = -1;
  Release(game_, cell, twipsX(pos, cell), twipsY(pos, cell));
  // The click follows the release: a left press and release over the same cell.
  const bool click = event->button() == Qt::LeftButton && pressedCell_ == cell;
  if (event->button() == Qt::LeftButton) pressedCell_ = -1;
  if (click && cell == kStockCell && game_.board[cell].visible &&
      cellRect(game_.board[cell]).contains(pos.toPoint())) {
    StockClick(game_);
  }
}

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
