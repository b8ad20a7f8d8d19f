// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/cell.h"

#include <algorithm>
#include <numeric>

namespace morva {

// Rows 0 to 3 run leftwards from 4680 and rows 4 to 7 rightwards from 8280, 360 twips a card. Cell
// 28 is row 2, card 2, so it lies at 4680 - 720 = 3960, 360 + 3120 = 3480.
Point CellHome(int index) {
  if (index >= 0 && index < 104) {
    const int row = index / kRowLength;
    const int k = index % kRowLength;
    const int top = 360 + 1560 * (row % 4);
    return row < 4 ? Point{4680 - 360 * k, top} : Point{8280 + 360 * k, top};
  }
  if (IsFoundation(index)) {
    // Foundations fill two columns pairwise: cell 106 has f = 2 and lies at 5880, 1920.
    const int f = index - kFirstFoundation;
    return Point{f % 2 == 0 ? 5880 : 7080, 360 + 1560 * (f / 2)};
  }
  if (index == kStockCell) return Point{5880, 6720};
  // Both waste cells share this place, so the stacking order decides which one is seen.
  return Point{7080, 6720};
}

CellArray::CellArray(int count) : cells(count), stacking(count) {
  std::iota(stacking.begin(), stacking.end(), 0);
}

void NotifyCell(CellArray& cells, int index) {
  if (cells.view) cells.view->cellChanged(index);
}

void BringToFront(CellArray& cells, int index) {
  auto& order = cells.stacking;
  auto it = std::find(order.begin(), order.end(), index);
  // A cell already in front, or not in the list, causes no notice and so no repaint.
  if (it != order.end() && it + 1 != order.end()) {
    order.erase(it);
    order.push_back(index);
    NotifyCell(cells, index);
  }
}

void ShowCell(CellArray& cells, int index, bool visible) {
  if (cells[index].visible == visible) return;
  cells[index].visible = visible;
  NotifyCell(cells, index);
}

void MoveCell(CellArray& cells, int index, int left, int top) {
  Cell& c = cells[index];
  if (c.left == left && c.top == top) return;
  // The view repaints the old place too, so it is told before and after.
  NotifyCell(cells, index);
  c.left = left;
  c.top = top;
  NotifyCell(cells, index);
}

CellArray MakeBoard() {
  CellArray board(kCellCount);
  for (int i = 0; i < kCellCount; ++i) {
    const Point home = CellHome(i);
    board[i].left = home.x;
    board[i].top = home.y;
  }
  // Cell 113 lies in front of 114 from the start.
  BringToFront(board, kWasteTopCell);
  return board;
}

}  // namespace morva
