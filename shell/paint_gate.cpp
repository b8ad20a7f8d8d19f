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
  if (writer_.unwritten()) return;
  if (!held_) {
    runAfterFrame();
    return;
  }
  held_ = false;
  // The repaint manager posts no request of its own while it thinks one is on its way.
  QCoreApplication::postEvent(&window_, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}

void PaintGate::afterFrame(std::function<void()> work) {
  if (!held_ && !writer_.unwritten()) {
    work();
    return;
  }
  afterFrame_.push_back(std::move(work));
}

void PaintGate::runAfterFrame() {
  // The work may ask for more.
  std::vector<std::function<void()>> now;
  now.swap(afterFrame_);
  for (auto& work : now) work();
}

bool PaintGate::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::UpdateRequest && watched == &window_ && writer_.unwritten()) {
    held_ = true;
    return true;
  }
  // Queued behind this request, which paints and flushes before it returns.
  if (event->type() == QEvent::UpdateRequest && watched == &window_ && !afterFrame_.empty()) {
    QMetaObject::invokeMethod(
        this, [this] { runAfterFrame(); }, Qt::QueuedConnection);
  }
  if (event->type() == QEvent::Paint && watched == &board_) writer_.awaitWritten();
  return false;
}

}  // namespace morva
