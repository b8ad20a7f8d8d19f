// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/derive.h"

#include <algorithm>
#include <optional>

namespace morva {

namespace {

Picture Open(CardId card, const Appearance& a) {
  return Picture{card, kFaceUp, a.emptyColour};
}

// A face-down card shows the back, or its face under "&Zeige Karte".
Picture Closed(CardId card, const Appearance& a) {
  return a.showCards ? Open(card, a) : Picture{a.back, kFaceDown, a.emptyColour};
}

Picture Marker(CardId marker, const Appearance& a) {
  return Picture{marker, kFaceDown, a.emptyColour};
}

// What a cell shows, or nothing when it is hidden.
std::optional<Picture> PictureAt(const Position& p, const Appearance& a, int i) {
  if (IsRowCell(i)) {
    const Row& row = p.rows[RowOf(i)];
    const int k = i - RowStart[RowOf(i)];
    if (k < row.count) return k >= row.closed ? Open(row.cards[k], a) : Closed(row.cards[k], a);
    // An emptied row start shows its marker; a deal never leaves one empty.
    if (k == 0) return Marker(kEmptyCellMarker, a);
    return std::nullopt;
  }
  if (IsFoundation(i)) {
    const CardId top = p.foundations[i - kFirstFoundation];
    return top == kNoCard ? Marker(kEmptyCellMarker, a) : Open(top, a);
  }
  if (i == kStockCell) {
    return p.stockCount ? Closed(p.stockTop(), a) : Marker(kEmptyPileMarker, a);
  }
  if (i == kWasteTopCell) {
    return p.wasteCount ? Open(p.wasteTop(), a) : Marker(kEmptyPileMarker, a);
  }
  return p.wasteCount >= 2 ? Open(p.waste[p.wasteCount - 2], a) : Marker(kEmptyPileMarker, a);
}

}  // namespace

CellArray Derive(const Position& p, const Appearance& a) {
  CellArray cells(kCellCount);
  const bool dealt = !SameLayout(p, Position{});
  for (int i = 0; i < kCellCount; ++i) {
    Cell& c = cells[i];
    const Point home = CellHome(i);
    c.left = home.x;
    c.top = home.y;
    if (const auto picture = dealt ? PictureAt(p, a, i) : std::nullopt) {
      c.visible = true;
      c.picture = *picture;
    }
  }
  // Index order puts each row's card in front of the one before it; the waste's top lies on the
  // card beneath it.
  std::swap(cells.stacking[kWasteTopCell], cells.stacking[kWasteBelowCell]);
  return cells;
}

CellArray Shown(const Position& p, const Appearance& a, const Overlay& o) {
  CellArray cells = Derive(p, a);
  if (o.victory) {
    for (Cell& c : cells.cells) c.visible = false;
    return cells;
  }
  if (o.held >= 0 && o.held < kCellCount) {
    cells[o.held].left = o.heldAt.x;
    cells[o.held].top = o.heldAt.y;
    auto& order = cells.stacking;
    order.erase(std::find(order.begin(), order.end(), o.held));
    order.push_back(o.held);
  }
  return cells;
}

}  // namespace morva
