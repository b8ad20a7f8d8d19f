// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Nothing new is painted before the writer has replaced the files handed to it, so a kill right
// after a picture never takes back what it showed. The window's update requests are held while a
// write is unwritten (the repaint manager keeps what is dirty) and go out again on the writer's
// report; a paint that comes another way (an expose, a grab) waits for the writer itself.

#include <QObject>

class QWidget;

namespace morva {

class StoreWriter;

class PaintGate : public QObject {
 public:
  // Watches the window's update requests and the board's paints.
  PaintGate(QWidget& window, QWidget& board, StoreWriter& writer);

  // The writer reported a write: a held update request goes out once nothing is unwritten.
  void written();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& window_;
  QWidget& board_;
  StoreWriter& writer_;
  bool held_ = false;
};

}  // namespace morva
