// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/board_widget.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <cstring>

#include "game/rules.h"
#include "shell/board_accessible.h"
#include "shell/status_line.h"

namespace morva {
namespace {

const QSize kNaturalSize(kTableWidth / kTwipsPerPixel, kTableHeight / kTwipsPerPixel);

// The status line lies in the board's empty lower-left corner: below the fourth row, left of the
// stock, in line with the stock's lower edge.
constexpr int kStatusLeft = 240;  // twips
constexpr int kStatusTop = 7815;
constexpr int kStatusWidth = 5520;
constexpr int kStatusHeight = 360;
constexpr int kStatusRoomTop = 6600;  // the fourth row's cards end above it
constexpr int kStatusFontHeight = 180;

// A cell's picture drawn at `device` pixels, or nullptr for one that names no picture.
const QPixmap* Drawn(CardArt& art, const Picture& picture, QSize device, qreal dpr) {
  const auto image = CardImageFor(picture.number, picture.mode, picture.colour);
  return image ? art.pictureAt(*image, device, dpr) : nullptr;
}

}  // namespace

BoardWidget::BoardWidget(View& view, const Session& session, const Settings& settings,
                         Actions& actions, const Celebration& victory, CardArt& art,
                         QWidget* parent)
    : QWidget(parent),
      view_(view),
      session_(session),
      settings_(settings),
      actions_(actions),
      victory_(victory),
      art_(art),
      painted_(kCellCount) {
  setMinimumSize(kNaturalSize);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  setAutoFillBackground(false);
  view_.cells.view = this;
  InstallBoardAccessibility();
  hintTimer_.setSingleShot(true);
  hintTimer_.setInterval(1500);
  connect(&hintTimer_, &QTimer::timeout, this, &BoardWidget::clearHint);
  statusClock_.setInterval(1000);
  connect(&statusClock_, &QTimer::timeout, this, &BoardWidget::refreshStatus);
  settle_.setSingleShot(true);
  settle_.setInterval(150);
  connect(&settle_, &QTimer::timeout, this, &BoardWidget::endResize);
  glideTimer_.setInterval(10);
  connect(&glideTimer_, &QTimer::timeout, this, &BoardWidget::stepGlides);
  glideClock_.start();
  rescale();
}

QSize BoardWidget::sizeHint() const {
  return kNaturalSize;
}

QRect BoardWidget::deviceRect(const Cell& c) const {
  return QRect(QPoint(scale_.deviceX(c.left), scale_.deviceY(c.top)), cardSize_);
}

QRect BoardWidget::statusPlace() const {
  return scale_.device(kStatusLeft, kStatusTop, kStatusWidth, kStatusHeight);
}

QRect BoardWidget::statusRoom() const {
  return scale_.device(kStatusLeft, kStatusRoomTop, kStatusWidth, kTableHeight - kStatusRoomTop);
}

StatusPaint BoardWidget::statusLayout() const {
  return LayOutStatus(session_, statusPlace(), statusRoom(), scale_.deviceLength(kStatusFontHeight),
                      static_cast<int>(std::lround(kStatusFontHeight / 15.0 * scale_.dpr)),
                      scale_.dpr, notes_);
}

QRect BoardWidget::statusDeviceRect() const {
  // Asked at every change of the line: laying out its words asks the font for every part.
  return StatusArea(statusPlace(), statusRoom());
}

void BoardWidget::rescale() {
  const TableScale now = FitTable(size(), devicePixelRatioF(), fit_);
  if (now == scale_ && !cardSize_.isEmpty()) return;
  scale_ = now;
  cardSize_ = QSize(scale_.deviceLength(kCellWidth), scale_.deviceLength(kCellHeight));
  // Drawing every picture afresh at each step of a live resize takes longer than a frame: the
  // step shows the last size's pictures stretched, and the end of the resize draws them anew.
  if (cardSize_ != crispSize_) {
    if (isVisible() && !crispSize_.isEmpty()) {
      settle_.start();
    } else {
      endResize();
    }
  }
  for (int i = 0; i < kCellCount; ++i) {
    painted_[i] = view_.cells[i].visible ? deviceRect(view_.cells[i]) : QRect();
  }
  update();
}

void BoardWidget::endResize() {
  settle_.stop();
  crispSize_ = cardSize_;
  // Pictures of the other sizes will not be shown again.
  art_.forgetScaled(cardSize_);
  update();
}

void BoardWidget::cellChanged(int index) {
  const Cell& c = view_.cells[index];
  const QRect now = c.visible ? deviceRect(c) : QRect();
  update(scale_.logicalCover(painted_[index].united(now)));
  painted_[index] = now;
  // The core counts a move after it has drawn it: look at the values once the step is done.
  if (!statusQueued_) {
    statusQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          statusQueued_ = false;
          refreshStatus();
        },
        Qt::QueuedConnection);
  }
}

void BoardWidget::setTableColour(std::uint32_t colour) {
  // Every deal sets it; a new palette is sent to every child and repaints everything.
  if (palette().color(QPalette::Window) == FromColorRef(colour)) return;
  QPalette p = palette();
  p.setColor(QPalette::Window, FromColorRef(colour));
  setPalette(p);
  update();
}

void BoardWidget::setFitTable(bool on) {
  fit_ = on;
  // Scaled, the window may be made as small as half the board, rounded up (QSize's own division
  // rounds to nearest, a pixel more than half for an even side).
  const QSize half((kNaturalSize.width() + 1) / 2, (kNaturalSize.height() + 1) / 2);
  setMinimumSize(on ? half : kNaturalSize);
  rescale();
}

void BoardWidget::setStatusLine(bool on) {
  statusOn_ = on;
  refreshStatus();
}

bool BoardWidget::statusLineShown() const {
  return statusOn_ && view_.cells[kStockCell].visible;
}

BoardWidget::StatusValues BoardWidget::statusValues() const {
  if (!statusLineShown()) return {};
  return {true,
          session_.position().moves,
          StockCardsLeft(session_),
          GameSeconds(session_),
          session_.dealNumber(),
          session_.helped(),
          notes_};
}

void BoardWidget::setStatusNotes(const StatusNotes& notes) {
  if (notes == notes_) return;
  const bool newHint = !notes.hint.isEmpty() && notes.hint != notes_.hint;
  // The old line's place may be wider than the new one's.
  update(scale_.logicalCover(statusDeviceRect()));
  notes_ = notes;
  refreshStatus();
  NotifyAccessibleStatus(this, newHint);
}

QString BoardWidget::statusText() const {
  return StatusText(session_, notes_);
}

void BoardWidget::refreshStatus() {
  const StatusValues now = statusValues();
  // The clock ticks only while a game's time runs on a line that shows: nothing wakes the
  // program on the empty table, after a win or with the line off.
  const bool ticking = now.shown && !IsWon(session_.position());
  if (ticking != statusClock_.isActive()) ticking ? statusClock_.start() : statusClock_.stop();
  if (now == status_) return;
  status_ = now;
  update(scale_.logicalCover(statusDeviceRect()));
}

void BoardWidget::stamp(int x, int y, const Picture& picture) {
  rescale();
  if (crispSize_ != cardSize_) endResize();
  const QPixmap* art = Drawn(art_, picture, cardSize_, scale_.dpr);
  if (!art) return;
  const QSize surface(TableScale::Round(width() * scale_.dpr),
                      TableScale::Round(height() * scale_.dpr));
  if (trail_.size() != surface) {
    // The victory hides every cell, so the trail is the whole table: opaque, and shown by a copy.
    // A larger window keeps the trail it has.
    QImage larger(surface, QImage::Format_RGB32);
    larger.fill(palette().color(QPalette::Window));
    if (!trail_.isNull()) {
      QPainter p(&larger);
      p.drawImage(0, 0, trail_);
    }
    trail_ = larger;
  }
  // The pictures are opaque, so copying their rows is painting them, without opening a painter
  // on the whole trail at every step.
  QImage rows = art->toImage();
  if (rows.format() != QImage::Format_RGB32) rows = rows.convertToFormat(trail_.format());
  const QPoint origin(scale_.deviceX(x), scale_.deviceY(y));
  const QRect target = QRect(origin, rows.size()).intersected(trail_.rect());
  uchar* out = trail_.bits();
  for (int row = target.top(); row <= target.bottom(); ++row) {
    std::memcpy(out + row * trail_.bytesPerLine() + target.left() * 4,
                rows.constScanLine(row - origin.y()) + (target.left() - origin.x()) * 4,
                static_cast<std::size_t>(target.width()) * 4);
  }
  update(scale_.logicalCover(target));
}

void BoardWidget::clearTrail() {
  trail_ = QImage();
  update();
}

QPoint BoardWidget::devicePoint(QPointF pos) const {
  return QPoint(static_cast<int>(std::floor(pos.x() * scale_.dpr)),
                static_cast<int>(std::floor(pos.y() * scale_.dpr)));
}

int BoardWidget::cellAt(QPointF pos) const {
  const QPoint device = devicePoint(pos);
  const auto& order = view_.cells.stacking;
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    const Cell& c = view_.cells[*it];
    if (c.visible && deviceRect(c).contains(device)) return *it;
  }
  return -1;
}

QSize BoardWidget::outerTwips(QSize outerPixels) const {
  // The margins a centred board leaves on both sides are outside the board's own area.
  const double width = outerPixels.width() - 2 * scale_.origin.x() / scale_.dpr;
  const double height = outerPixels.height() - 2 * scale_.origin.y() / scale_.dpr;
  return QSize(TableScale::Round(width * scale_.twipsPerPixel()),
               TableScale::Round(height * scale_.twipsPerPixel()));
}

void BoardWidget::paintStatus(QPainter& p, const StatusPaint& line) const {
  p.setFont(line.font);
  const QColor table = palette().color(QPalette::Window);
  p.setPen(table.lightness() > 140 ? Qt::black : Qt::white);
  p.drawText(line.rect, Qt::AlignLeft | Qt::AlignVCenter, line.text);
}

void BoardWidget::warmUp() {
  if (crispSize_.isEmpty()) return;
  const std::uint32_t colour = settings_.emptyColour;
  for (int face = 0; face < 52; ++face)
    Drawn(art_, {face, kFaceUp, colour}, crispSize_, scale_.dpr);
  Drawn(art_, {settings_.cardBack, kFaceDown, colour}, crispSize_, scale_.dpr);
  Drawn(art_, {kEmptyCellMarker, kFaceDown, colour}, crispSize_, scale_.dpr);
  Drawn(art_, {kEmptyPileMarker, kFaceDown, colour}, crispSize_, scale_.dpr);
  // The line's font is matched and its glyphs are rendered on first use, which took most of
  // the first deal's paint; painted once aside, they are cached for the table.
  const StatusPaint line = statusLayout();
  if (line.rect.isEmpty()) return;
  QImage aside(line.rect.size(), QImage::Format_ARGB32_Premultiplied);
  QPainter p(&aside);
  p.translate(-line.rect.topLeft());
  paintStatus(p, line);
}

void BoardWidget::paintEvent(QPaintEvent* event) {
  if (!warmedUp_) {
    warmedUp_ = true;
    QTimer::singleShot(0, this, [this] {
      emit firstFrameShown();
      warmUp();
    });
  }
  rescale();
  QPainter p(this);
  // Everything is placed in whole device pixels, so a partial repaint gives the very pixels of
  // a whole one whatever the scale factor.
  p.setWorldTransform(QTransform::fromScale(1 / scale_.dpr, 1 / scale_.dpr));
  const QRect surface(QPoint(0, 0), QSize(TableScale::Round(width() * scale_.dpr) + 1,
                                          TableScale::Round(height() * scale_.dpr) + 1));
  // The platform rounds the region to device pixels its own way; a margin covers that.
  const QRect dirty = scale_.deviceCover(event->rect()).adjusted(-2, -2, 2, 2);
  if (!trail_.isNull()) {
    // The trail covers the table it was made for; a larger window shows table beside it.
    const QRect r = dirty.intersected(trail_.rect());
    p.drawImage(QRectF(r), trail_, QRectF(r));
    if (trail_.rect().contains(dirty.intersected(surface))) return;
    p.setClipRegion(QRegion(surface).subtracted(QRegion(trail_.rect())));
  }
  p.fillRect(surface, palette().color(QPalette::Window));
  if (statusLineShown()) {
    // Laid out once a paint: the layout asks the font for every part's width.
    const StatusPaint line = statusLayout();
    if (line.rect.intersects(dirty)) paintStatus(p, line);
  }
  for (int i : view_.cells.stacking) {
    const Cell& c = view_.cells[i];
    if (!c.visible) continue;
    const QRect r = paintRect(i);
    if (!r.intersects(dirty)) continue;
    const QPixmap* art = Drawn(art_, c.picture, crispSize_, scale_.dpr);
    if (art) {
      p.drawPixmap(QRectF(r), *art, QRectF(art->rect()));
    } else {
      // A cell that was never painted shows its own grey ground and border.
      p.fillRect(r, QColor(0x80, 0x80, 0x80));
      p.fillRect(r.x(), r.y(), r.width(), 1, Qt::black);
      p.fillRect(r.x(), r.bottom(), r.width(), 1, Qt::black);
      p.fillRect(r.x(), r.y(), 1, r.height(), Qt::black);
      p.fillRect(r.right(), r.y(), 1, r.height(), Qt::black);
    }
  }
  paintMarks(p);
}

void BoardWidget::resizeEvent(QResizeEvent* event) {
  rescale();
  QWidget::resizeEvent(event);
}

int BoardWidget::twipsX(const QPointF& pos, int cell) const {
  return scale_.twipsX(pos.x()) - view_.cells[cell].left;
}

int BoardWidget::twipsY(const QPointF& pos, int cell) const {
  return scale_.twipsY(pos.y()) - view_.cells[cell].top;
}

namespace {

Buttons HeldButtons(Qt::MouseButtons b) {
  return Buttons{b.testFlag(Qt::LeftButton), b.testFlag(Qt::RightButton),
                 b.testFlag(Qt::MiddleButton)};
}

}  // namespace

void BoardWidget::mousePressEvent(QMouseEvent* event) {
  finishGlides();
  // The mouse plays: the keyboard's frame steps aside until a key asks for it again.
  if (!frameByMouse_) {
    frameByMouse_ = true;
    actions_.focusCancel();
    keyboardChanged();
  }
  const QPointF pos = event->position();
  if (captured_ < 0) {
    captured_ = cellAt(pos);
    pressedCell_ = event->button() == Qt::LeftButton ? captured_ : -1;
  }
  if (captured_ < 0) return;
  const Button button = event->button() == Qt::LeftButton    ? Button::Left
                        : event->button() == Qt::RightButton ? Button::Right
                                                             : Button::Middle;
  actions_.press(captured_, button, twipsX(pos, captured_), twipsY(pos, captured_));
}

void BoardWidget::mouseMoveEvent(QMouseEvent* event) {
  if (captured_ < 0) return;
  const QPointF pos = event->position();
  actions_.mouseMove(captured_, HeldButtons(event->buttons()), twipsX(pos, captured_),
                     twipsY(pos, captured_));
}

void BoardWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (captured_ < 0) return;
  const int cell = captured_;
  const QPointF pos = event->position();
  const bool allUp =
      (event->buttons() & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton)) == 0;
  if (allUp) captured_ = -1;
  actions_.release();
  // The click follows the release: a left press and release over the same cell.
  const bool click = event->button() == Qt::LeftButton && pressedCell_ == cell;
  if (event->button() == Qt::LeftButton) pressedCell_ = -1;
  if (click && cell == kStockCell && view_.cells[cell].visible &&
      deviceRect(view_.cells[cell]).contains(devicePoint(pos))) {
    actions_.stockClick();
  }
}

void BoardWidget::cancelCapture() {
  captured_ = -1;
  pressedCell_ = -1;
  actions_.cancelDrag();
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
