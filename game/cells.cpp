// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/cells.h"

namespace morva {

namespace {

// Translates between board cell numbers and the piles of a position. At() is the single place that
// works out what lies in a cell, and the queries for card, openness and picking up each read one
// part of its answer, so they cannot disagree. The remaining functions go between cells and places
// or moves, and those that take a move expect the position before it is made.
struct Stands {
  CardId card = kNoCard;
  bool open = false;
  bool pickable = false;
};

// Cell 30 is row 2, card 30 - 26 = 4; in a row of 5 cards with 2 closed it is open and the top, so
// it can be picked up. A cell beyond the row's last card gives the empty answer.
Stands At(const Position& p, int i) {
  if (IsRowCell(i)) {
    const Row& row = p.rows[RowOf(i)];
    const int k = i - RowStart[RowOf(i)];
    if (k < row.count) return {row.cards[k], k >= row.closed, k == row.count - 1};
    return {};
  }
  if (IsFoundation(i)) {
    const CardId top = p.foundations[i - kFirstFoundation];
    return {top, top != kNoCard, false};
  }
  if (i == kStockCell) return {p.stockTop(), false, false};
  if (i == kWasteTopCell) return {p.wasteTop(), p.wasteCount > 0, p.wasteCount > 0};
  if (i == kWasteBelowCell && p.wasteCount >= 2) return {p.waste[p.wasteCount - 2], true, false};
  return {};
}

}  // namespace

// Takes row cells, foundations and the waste's top only; the stock has no Place, and its number
// would come out as a row past the last.
Place PlaceOfCell(int cell) {
  if (cell == kWasteTopCell) return WastePlace();
  if (IsFoundation(cell)) return FoundationPlace(cell - kFirstFoundation);
  return RowPlace(RowOf(cell));
}

// An empty row and a row of one card give the same cell: row 3 gives 39 for both, and 42 with four
// cards.
int RowTopCell(const Position& p, int row) {
  const int count = p.rows[row].count;
  return RowStart[row] + (count ? count - 1 : 0);
}

CardId CellCard(const Position& p, int cell) {
  return At(p, cell).card;
}

bool CellOpen(const Position& p, int cell) {
  return At(p, cell).open;
}

bool CanPickUp(const Position& p, int cell) {
  if (cell < 0 || cell >= kCellCount) return false;
  const Stands s = At(p, cell);
  return s.pickable && s.open;
}

int SourceCell(const Position& p, const Move& m) {
  if (m.from.kind == PlaceKind::Waste) return kWasteTopCell;
  return RowStart[m.from.index] + p.rows[m.from.index].count - 1;
}

// The cell after the present top: a row 1 with 3 cards gives 13 + 3 = 16. A legal move never
// targets a full row, so the result stays within the row.
int LandingCell(const Position& p, const Move& m) {
  if (m.to.kind == PlaceKind::Foundation) return kFirstFoundation + m.to.index;
  return RowStart[m.to.index] + p.rows[m.to.index].count;
}

}  // namespace morva
