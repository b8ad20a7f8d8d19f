// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 115 board cells and the places they stand for: 13 cells for each of the eight rows
// (0..103), the eight foundations (104..111), the stock (112), the waste's top (113) and the card
// beneath it (114). The notation, the view and the input all number cells so.

#include <array>

#include "game/move.h"
#include "game/position.h"

namespace morva {

inline constexpr int kCellCount = 115;
inline constexpr int kRowLength = kRowCapacity;
inline constexpr int kFirstFoundation = 104;
inline constexpr int kLastFoundation = 111;
inline constexpr int kStockCell = 112;
inline constexpr int kWasteTopCell = 113;
inline constexpr int kWasteBelowCell = 114;
inline constexpr std::array<int, 8> RowStart = {0, 13, 26, 39, 52, 65, 78, 91};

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

// The place a board cell stands for: a row, a foundation or the waste.
Place PlaceOfCell(int cell);
// The cell that stands for a row: its top card, or its first cell while it is empty.
int RowTopCell(const Position& p, int row);

// The card a board cell stands for in a position (kNoCard for none), whether it lies open, and
// whether it may be picked up (a row's open top card, the waste's top).
CardId CellCard(const Position& p, int cell);
bool CellOpen(const Position& p, int cell);
bool CanPickUp(const Position& p, int cell);

// The board cell a card move takes its card from, and the one it lands in.
int SourceCell(const Position& p, const Move& m);
int LandingCell(const Position& p, const Move& m);

}  // namespace morva
