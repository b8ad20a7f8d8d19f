// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Nothing new is painted before the writer has replaced the files handed to it, so a kill right
// after a picture never takes back what it showed. The window's update requests are held while a
// write is unwritten (the repaint manager keeps what is dirty) and go out again on the writer's
// report; a paint that comes another way (an expose, a grab) waits for the writer itself.

#include <QObject>
#include <functional>
#include <vector>

class QWidget;

namespace morva {

class StoreWriter;

class PaintGate : public QObject {
 public:
  // Watches the window's update requests and the board's paints.
  PaintGate(QWidget& window, QWidget& board, StoreWriter& writer);

  // The writer reported a write: a held update request goes out once nothing is unwritten.
  void written();
  // Work that would hold up the picture on its way (a search of its own thread) runs once that
  // picture is painted, or at once when none is held back or waiting for the writer. A window
  // that paints nothing (hidden) runs it on the writer's report.
  void afterFrame(std::function<void()> work);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& window_;
  QWidget& board_;
  StoreWriter& writer_;
  void runAfterFrame();

  bool held_ = false;
  std::vector<std::function<void()>> afterFrame_;
};

}  // namespace morva
