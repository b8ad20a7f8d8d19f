// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/paint_gate.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include "store/writer.h"

namespace morva {

PaintGate::PaintGate(QWidget& window, QWidget& board, StoreWriter& writer)
    : window_(window), board_(board), writer_(writer) {
  window_.installEventFilter(this);
  board_.installEventFilter(this);
}

void PaintGate::written() {
  if (!held_ || writer_.unwritten()) return;
  held_ = false;
  // The repaint manager posts no request of its own while it thinks one is on its way.
  QCoreApplication::postEvent(&window_, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}

bool PaintGate::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::UpdateRequest && watched == &window_ && writer_.unwritten()) {
    held_ = true;
    return true;
  }
  if (event->type() == QEvent::Paint && watched == &board_) writer_.awaitWritten();
  return false;
}

}  // namespace morva
