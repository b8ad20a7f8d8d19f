// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Twips and pixels. The windows are laid out in twips, 15 to a logical pixel at the natural size;
// the table scales its board with one factor and paints in device pixels, so that every edge lies
// on a whole device pixel whatever the scale factor.

#include <QFont>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QWidget>
#include <cmath>

#include "art/card_art.h"

namespace morva {

inline constexpr int kTwipsPerPixel = 15;  // at the natural size
inline constexpr int kTableWidth = 14025;  // twips
inline constexpr int kTableHeight = 8730;

inline QRect Twips(int left, int top, int width, int height) {
  return QRect(left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
               height / kTwipsPerPixel);
}

// The board's place on the table: `zoom` times its natural size, its twip (0, 0) at the device
// pixel `origin`, on a surface of `dpr` device pixels per logical pixel.
struct TableScale {
  double zoom = 1;
  double dpr = 1;
  QPoint origin;  // device pixels
  bool operator==(const TableScale&) const = default;

  double devicePerTwip() const { return zoom * dpr / kTwipsPerPixel; }
  double twipsPerPixel() const { return kTwipsPerPixel / zoom; }  // per logical pixel
  int deviceX(int twips) const { return origin.x() + Round(twips * devicePerTwip()); }
  int deviceY(int twips) const { return origin.y() + Round(twips * devicePerTwip()); }
  int deviceLength(int twips) const { return Round(twips * devicePerTwip()); }
  // A twip rectangle of the board on the device; one card is always the same size.
  QRect device(int left, int top, int width, int height) const {
    return QRect(deviceX(left), deviceY(top), deviceLength(width), deviceLength(height));
  }
  // A logical position as whole twips of the board.
  int twipsX(double logical) const { return Round((logical * dpr - origin.x()) / devicePerTwip()); }
  int twipsY(double logical) const { return Round((logical * dpr - origin.y()) / devicePerTwip()); }
  // The logical rectangle that surely covers a device rectangle: a repaint of it must reach
  // every device pixel the rectangle touches, however the platform rounds it back.
  QRect logicalCover(const QRect& device) const {
    if (device.isEmpty()) return {};
    const int left = static_cast<int>(std::floor(device.left() / dpr)) - 1;
    const int top = static_cast<int>(std::floor(device.top() / dpr)) - 1;
    const int right = static_cast<int>(std::ceil((device.right() + 1) / dpr)) + 1;
    const int bottom = static_cast<int>(std::ceil((device.bottom() + 1) / dpr)) + 1;
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
  }
  // The logical rectangle nearest to a device rectangle, for those that speak logical pixels.
  QRect logicalArea(const QRect& device) const {
    const QPoint topLeft(Round(device.left() / dpr), Round(device.top() / dpr));
    const QPoint end(Round((device.right() + 1) / dpr), Round((device.bottom() + 1) / dpr));
    return QRect(topLeft, end - QPoint(1, 1));
  }
  // The device pixels a logical rectangle may touch.
  QRect deviceCover(const QRect& logical) const {
    if (logical.isEmpty()) return {};
    const int left = static_cast<int>(std::floor(logical.left() * dpr));
    const int top = static_cast<int>(std::floor(logical.top() * dpr));
    const int right = static_cast<int>(std::ceil((logical.right() + 1) * dpr));
    const int bottom = static_cast<int>(std::ceil((logical.bottom() + 1) * dpr));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
  }

  static int Round(double v) { return static_cast<int>(std::lround(v)); }
};

// The scale that shows the whole board as large as it fits a surface of `size` logical pixels,
// centred; `fit` off: the natural size at the top-left corner.
inline TableScale FitTable(QSize size, double dpr, bool fit) {
  TableScale s;
  s.dpr = dpr;
  if (!fit) return s;
  const double natural = 1.0 / kTwipsPerPixel;
  s.zoom =
      std::min(size.width() / (kTableWidth * natural), size.height() / (kTableHeight * natural));
  if (!(s.zoom > 0)) s.zoom = 1;
  const int width = s.deviceLength(kTableWidth);
  const int height = s.deviceLength(kTableHeight);
  s.origin = QPoint((TableScale::Round(size.width() * dpr) - width) / 2,
                    (TableScale::Round(size.height() * dpr) - height) / 2);
  return s;
}

inline QFont ArialFont(qreal points, bool bold = false) {
  QFont f(QStringLiteral("Arial"));
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

// The controls' font the twip layouts were made for.
inline QFont DialogFont() {
  return ArialFont(8.25);
}

// Window background from a colour in the platform's 0x00BBGGRR form.
inline void SetBackground(QWidget* w, std::uint32_t colour) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, FromColorRef(colour));
  w->setPalette(pal);
  w->setAutoFillBackground(true);
}

}  // namespace morva
