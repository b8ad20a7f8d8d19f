// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/cell_surface.h"

#include <QPaintEvent>
#include <QPainter>

#include "shell/cardlib.h"
#include "shell/twips.h"

namespace morva {

// Paints a caller's card cells on a plain ground and repaints them singly. The constructor
// registers the surface as the array's view; cellChanged then marks one cell's rectangle for
// repainting. paintEvent follows the stacking order, so later cells cover earlier ones, and skips
// cells that are hidden or outside the damaged area.
CellSurface::CellSurface(CellArray& cells, QColor ground, QWidget* parent)
    : QWidget(parent), cells_(cells), ground_(ground) {
  // The cells take no input; the window's controls above them do.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  cells_.view = this;
}

CellSurface::~CellSurface() {
  cells_.view = nullptr;
}

QRect CellSurface::cellRect(int index) const {
  const Cell& c = cells_[index];
  return Twips(c.left, c.top, kCellWidth, kCellHeight);
}

void CellSurface::cellChanged(int index) {
  update(cellRect(index));
}

void CellSurface::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  for (int i : cells_.stacking) {
    const Cell& c = cells_[i];
    const QRect r = cellRect(i);
    if (!c.visible || !r.intersects(event->rect())) continue;
    p.fillRect(r, ground_);
    cdtDraw(&p, r.x(), r.y(), c.picture.number, c.picture.mode, c.picture.colour);
  }
}

}  // namespace morva
