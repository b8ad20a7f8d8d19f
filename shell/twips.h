#pragma once
// The secondary windows are laid out in twips, as the main window is.

#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

#include "shell/board_widget.h"
#include "shell/cardlib.h"

namespace morva {

inline QRect Twips(int left, int top, int width, int height) {
  return QRect(left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
               height / kTwipsPerPixel);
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
