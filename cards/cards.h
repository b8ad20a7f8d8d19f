// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Card numbers, the card table and the two placement rules.

#include <array>
#include <cstdint>

namespace morva {

// 0..51 a face (rank = n / 4 + 1, n % 4 the suit in library order clubs, diamonds, hearts,
// spades); -1 no card; 52 and up only mean something to the drawing step.
using CardId = std::int32_t;

inline constexpr CardId kNoCard = -1;
inline constexpr CardId kEmptyCellMarker = 53;
inline constexpr CardId kFirstBack = 54;
inline constexpr CardId kLastChooserBack = 64;
inline constexpr CardId kLastBack = 65;
inline constexpr CardId kEmptyPileMarker = 68;
inline constexpr int kFaceUp = 0;
inline constexpr int kFaceDown = 1;

struct CardInfo {
  std::int32_t suit = 0;  // only ever compared for equality
  std::int32_t isRed = 0;
  std::int32_t rank = 0;
  std::int32_t id = 0;
};

using CardTable = std::array<CardInfo, 52>;

void BuildCardTable(CardTable& table);
// The table, built once: it never changes.
const CardTable& Cards();

// Moving card first, target second; both read the table only. Inline: the solver and the move
// generator ask them millions of times.
inline bool FitsOnRow(const CardTable& table, CardId moving, CardId target) {
  if (moving < 0 || moving > 51 || target < 0 || target > 51) return false;
  const CardInfo& m = table[moving];
  const CardInfo& t = table[target];
  return m.isRed != t.isRed && t.rank - 1 == m.rank;
}

inline bool FitsOnFoundation(const CardTable& table, CardId moving, CardId foundationTop) {
  if (moving < 0 || moving > 51) return false;
  const CardInfo& m = table[moving];
  if (foundationTop == kNoCard) return m.rank == 1;
  if (foundationTop < 0 || foundationTop > 51) return false;
  const CardInfo& t = table[foundationTop];
  return t.suit == m.suit && t.rank + 1 == m.rank;
}

}  // namespace morva
