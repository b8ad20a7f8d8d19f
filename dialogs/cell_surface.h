// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A surface holding a few card pictures for the secondary windows: it paints each at its place
// in twips on its ground colour, in order.

#include <QColor>
#include <QWidget>
#include <optional>
#include <vector>

#include "art/card_art.h"

namespace morva {

// One place of a surface: where it lies and what it shows (nothing: the place is hidden).
struct PlacedPicture {
  int left = 0;  // twips
  int top = 0;
  std::optional<CardImage> image;
};

class CellSurface : public QWidget {
  Q_OBJECT

 public:
  CellSurface(CardArt& art, QColor ground, QWidget* parent);
  void setPictures(std::vector<PlacedPicture> pictures);
  const std::vector<PlacedPicture>& pictures() const { return pictures_; }
  QRect cellRect(int index) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  CardArt& art_;
  QColor ground_;
  std::vector<PlacedPicture> pictures_;
};

}  // namespace morva
