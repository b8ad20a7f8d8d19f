// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/cell_surface.h"

#include <QPaintEvent>
#include <QPainter>

#include "art/twips.h"

namespace morva {

// Paints a list of card pictures on behalf of a dialog. setPictures() replaces the list and
// schedules a repaint, and painting goes through it in order, so a later picture covers an earlier
// one where they overlap.
CellSurface::CellSurface(CardArt& art, QColor ground, QWidget* parent)
    : QWidget(parent), art_(art), ground_(ground) {
  // The pictures take no input; the window's controls above them do.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CellSurface::setPictures(std::vector<PlacedPicture> pictures) {
  pictures_ = std::move(pictures);
  update();
}

QRect CellSurface::cellRect(int index) const {
  // The index is not checked: it must be below the number of pictures last set.
  const PlacedPicture& c = pictures_[index];
  return Twips(c.left, c.top, kCardWidth * kTwipsPerPixel, kCardHeight * kTwipsPerPixel);
}

void CellSurface::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  for (int i = 0; i < static_cast<int>(pictures_.size()); ++i) {
    const QRect r = cellRect(i);
    // Hidden places and those outside the damaged area are skipped, ground included.
    if (!pictures_[i].image || !r.intersects(event->rect())) continue;
    p.fillRect(r, ground_);
    art_.draw(p, r.topLeft(), *pictures_[i].image);
  }
}

}  // namespace morva
