// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A surface holding a few card cells of the board's kind, for the secondary windows: it paints
// each visible cell at its place in twips on its ground colour, in stacking order.

#include <QColor>
#include <QWidget>

#include "board/cell.h"

namespace morva {

class CellSurface : public QWidget, public CellView {
  Q_OBJECT

 public:
  CellSurface(CellArray& cells, QColor ground, QWidget* parent);
  ~CellSurface() override;
  void cellChanged(int index) override;
  QRect cellRect(int index) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  CellArray& cells_;
  QColor ground_;
};

}  // namespace morva
