// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/laying.h"

#include "game/cells.h"

namespace morva {

std::vector<LayingStep> FoundationLaying() {
  std::vector<LayingStep> steps;
  for (int f = kFirstFoundation; f <= kLastFoundation; ++f) steps.push_back({f, Heard::Turn});
  return steps;
}

std::vector<LayingStep> DealLaying() {
  std::vector<LayingStep> steps = FoundationLaying();
  steps.push_back({-1, Heard::Shuffle});
  // The waste's top is laid last, in front of the place beneath it.
  for (const int cell : {kStockCell, kWasteBelowCell, kWasteTopCell}) {
    steps.push_back({cell, Heard::Turn});
  }
  std::array<int, kRowCount> next = RowStart;
  for (const int row : DealRows()) {
    steps.push_back({next[row]++, Heard::Turn});
    steps.push_back({kStockCell, Heard::Turn});
  }
  return steps;
}

}  // namespace morva
