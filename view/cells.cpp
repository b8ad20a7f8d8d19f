// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/cells.h"

#include <algorithm>
#include <numeric>

namespace morva {

Point CellHome(int index) {
  if (index >= 0 && index < 104) {
    const int row = index / kRowLength;
    const int k = index % kRowLength;
    const int top = 360 + 1560 * (row % 4);
    // The first four rows run leftwards from 4680 and the others rightwards from 8280. A step of
    // 360 is less than kCellWidth, so neighbours overlap.
    return row < 4 ? Point{4680 - 360 * k, top} : Point{8280 + 360 * k, top};
  }
  if (IsFoundation(index)) {
    const int f = index - kFirstFoundation;
    // Two columns, filled row by row: f = 3 lies at 7080, 1920.
    return Point{f % 2 == 0 ? 5880 : 7080, 360 + 1560 * (f / 2)};
  }
  if (index == kStockCell) return Point{5880, 6720};
  return Point{7080, 6720};
}

CellArray::CellArray(int count) : cells(count), stacking(count) {
  // Stacking holds each index once, the highest in front at first; Present relies on that to
  // invert it.
  std::iota(stacking.begin(), stacking.end(), 0);
}

void NotifyCell(CellArray& cells, int index) {
  if (cells.view) cells.view->cellChanged(index);
}

void BringToFront(CellArray& cells, int index) {
  auto& order = cells.stacking;
  auto it = std::find(order.begin(), order.end(), index);
  // A cell already in front, or not found, causes no notification.
  if (it != order.end() && it + 1 != order.end()) {
    order.erase(it);
    order.push_back(index);
    NotifyCell(cells, index);
  }
}

// Both arrays must have the same size. The view pointer of cells stays its own.
void Present(CellArray& cells, const CellArray& next) {
  const int n = cells.size();
  std::vector<int> depth(n), nextDepth(n);
  for (int k = 0; k < n; ++k) {
    depth[cells.stacking[k]] = k;
    nextDepth[next.stacking[k]] = k;
  }
  // Set before the loop, so that the view sees the new order when told.
  cells.stacking = next.stacking;
  for (int i = 0; i < n; ++i) {
    if (cells[i] == next[i] && depth[i] == nextDepth[i]) continue;
    // The view repaints where the cell was shown as well as where it is now.
    cells[i] = next[i];
    NotifyCell(cells, i);
  }
}

}  // namespace morva
