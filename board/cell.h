// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board cells: state, home positions in twips, and the stacking order.

#include <array>
#include <cstdint>
#include <vector>

#include "cards/cards.h"

namespace morva {

inline constexpr int kCellCount = 115;
inline constexpr int kCellWidth = 1095;  // twips
inline constexpr int kCellHeight = 1455;
inline constexpr int kRowLength = 13;
inline constexpr int kFirstFoundation = 104;
inline constexpr int kLastFoundation = 111;
inline constexpr int kStockCell = 112;
inline constexpr int kWasteTopCell = 113;
inline constexpr int kWasteBelowCell = 114;
inline constexpr std::array<int, 8> RowStart = {0, 13, 26, 39, 52, 65, 78, 91};

// The last (number, mode, colour) handed to the card library for a cell; number -1 is blank.
struct Picture {
  CardId number = kNoCard;
  std::int32_t mode = 0;
  std::uint32_t colour = 0;
  bool operator==(const Picture&) const = default;
};

// What the view keeps of a cell: its picture, whether it shows, and where. Which card it stands
// for, and whether that card is open or may be picked up, is asked of the position.
struct Cell {
  bool visible = false;
  int left = 0;  // twips
  int top = 0;
  Picture picture;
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
// Inline, so that an optimiser sees which branch a cell's kind rules out.
constexpr bool IsRowCell(int index) {
  return index >= 0 && index < 104;
}
constexpr bool IsRowStart(int index) {
  return IsRowCell(index) && index % kRowLength == 0;
}
constexpr bool IsFoundation(int index) {
  return index >= kFirstFoundation && index <= kLastFoundation;
}
constexpr int RowOf(int index) {
  return index / kRowLength;
}

// The shell's side of a set of cells: told of every change so it can repaint.
class CellView {
 public:
  virtual ~CellView() = default;
  virtual void cellChanged(int index) = 0;  // picture, visibility, position or stacking
  // The cell's card has just arrived from this place (twips); a view may let it glide there.
  // The move is complete already: this is only what the eye sees.
  virtual void cellArrived(int /*index*/, Point /*from*/) {}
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
void ShowCell(CellArray& cells, int index, bool visible);
void MoveCell(CellArray& cells, int index, int left, int top);
void NotifyCell(CellArray& cells, int index);

// The board: 115 cells, each at its home position.
CellArray MakeBoard();

}  // namespace morva
