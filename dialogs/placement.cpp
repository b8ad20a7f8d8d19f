// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace morva {

void PlaceOverOwner(QWidget* w) {
  if (!w || !w->isWindow()) return;
  QWidget* owner = w->parentWidget() ? w->parentWidget()->window() : nullptr;
  const QScreen* screen = owner ? owner->screen() : w->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  // A window that was neither shown nor sized yet takes its layout's size now.
  if (!w->isVisible() && !w->testAttribute(Qt::WA_Resized)) w->adjustSize();
  QMargins frame = w->windowHandle() ? w->windowHandle()->frameMargins() : QMargins();
  // Before the first show the frame is unknown: the owner's is the best guess, else a usual
  // title bar and border.
  const bool framed = !w->windowFlags().testFlag(Qt::FramelessWindowHint);
  if (framed && frame.isNull() && !w->isVisible()) {
    const QWindow* ownerWindow = owner ? owner->windowHandle() : nullptr;
    frame = ownerWindow && !ownerWindow->frameMargins().isNull() ? ownerWindow->frameMargins()
                                                                 : QMargins(4, 32, 4, 4);
  }
  const QSize room = area.size().shrunkBy(frame);
  if (w->width() > room.width() || w->height() > room.height()) {
    w->resize(w->size().boundedTo(room).expandedTo(w->minimumSize()));
  }
  const QSize outer = w->size().grownBy(frame);
  const QPoint centre = owner ? owner->frameGeometry().center() : area.center();
  // The frame's top-left, as close to centred over the owner as the area allows.
  const int x = std::clamp(centre.x() - outer.width() / 2, area.left(),
                           std::max(area.left(), area.right() + 1 - outer.width()));
  const int y = std::clamp(centre.y() - outer.height() / 2, area.top(),
                           std::max(area.top(), area.bottom() + 1 - outer.height()));
  w->move(x, y);
}

}  // namespace morva
