// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cells as a surface shows them: picture, visibility, place in twips, and the stacking order.

#include <cstdint>
#include <vector>

#include "cards/cards.h"
#include "game/cells.h"

namespace morva {

inline constexpr int kCellWidth = 1095;  // twips
inline constexpr int kCellHeight = 1455;

// The last (number, mode, colour) handed to the card library for a cell; number -1 is blank.
struct Picture {
  CardId number = kNoCard;
  std::int32_t mode = 0;
  std::uint32_t colour = 0;
  bool operator==(const Picture&) const = default;
};

// What the view shows of a cell: its picture, whether it shows, and where. Which card it stands
// for, and whether that card is open or may be picked up, is asked of the position.
struct Cell {
  bool visible = false;
  int left = 0;  // twips
  int top = 0;
  Picture picture;
  bool operator==(const Cell&) const = default;
};

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// Where the window's layout puts a board cell.
Point CellHome(int index);

// The shell's side of a set of cells: told of every change so it can repaint.
class CellView {
 public:
  virtual ~CellView() = default;
  virtual void cellChanged(int index) = 0;  // picture, visibility, position or stacking
  // A card set out on a glide, or the glides moved on or landed (view/glide.h).
  virtual void glidesChanged() {}
};

// A set of cells on one surface, with its stacking order (last is in front).
struct CellArray {
  std::vector<Cell> cells;
  std::vector<int> stacking;
  CellView* view = nullptr;

  explicit CellArray(int count);
  Cell& operator[](int i) { return cells[i]; }
  const Cell& operator[](int i) const { return cells[i]; }
  int size() const { return static_cast<int>(cells.size()); }
};

void BringToFront(CellArray& cells, int index);
void NotifyCell(CellArray& cells, int index);
// The cells and their stacking made those of `next`, each cell that changed told to the view.
void Present(CellArray& cells, const CellArray& next);

}  // namespace morva
