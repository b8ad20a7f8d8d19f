// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Deals with a known deck, and builds positions from it.

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "board/deal.h"
#include "support/fakes.h"

namespace morva::test {

// Two packs in order: Deck[k] = k mod 52, so the deal is known. It runs the whole new game but
// for the deal number.
inline void DealInOrder(Session& session, Settings& settings, Random& random) {
  DeckCards deck{};
  FillDeck(deck);
  DealFromDeck(session, settings, random, deck, 0);
}

// What the position says each cell stands for: its card, open or not, and whether it may be
// picked up.
struct CellState {
  CardId card = kNoCard;
  bool open = false;
  bool pickable = false;
  bool operator==(const CellState&) const = default;
};
inline std::vector<CellState> CellStates(const Session& s) {
  std::vector<CellState> states;
  for (int i = 0; i < kCellCount; ++i) {
    const Position& p = s.position();
    states.push_back({CellCard(p, i), CellOpen(p, i), CanPickUp(p, i)});
  }
  return states;
}

constexpr CardId Card(int rank, int suit) {
  return 4 * (rank - 1) + suit;
}
inline constexpr int kClubs = 0, kDiamonds = 1, kHearts = 2, kSpades = 3;

// Puts a chosen card into a board cell of the position, and the cells in line with it: the card
// replaces the one there, or lies on the row's top (which it then covers).
inline void PutCard(Session& s, int cell, CardId card, bool open = true) {
  const auto c = static_cast<PackedCard>(card);
  Position p = s.position();
  if (IsFoundation(cell)) {
    p.foundations[cell - kFirstFoundation] = c;
  } else if (cell == kWasteTopCell) {
    if (p.wasteCount == 0) p.wasteCount = 1;
    p.waste[p.wasteCount - 1] = c;
  } else if (cell == kStockCell) {
    if (p.stockCount == 0) p.stockCount = 1;
    p.stock[p.stockCount - 1] = c;
  } else if (IsRowCell(cell)) {
    Row& row = p.rows[RowOf(cell)];
    const int k = cell - RowStart[RowOf(cell)];
    for (int i = row.count; i < k; ++i) row.cards[i] = c;  // a gap filled by twins of the card
    row.cards[k] = c;
    row.count = static_cast<std::uint8_t>(std::max<int>(row.count, k + 1));
    if (open) row.closed = static_cast<std::uint8_t>(std::min<int>(row.closed, k));
    if (!open) row.closed = static_cast<std::uint8_t>(std::max<int>(row.closed, k + 1));
  }
  SetPosition(s, p);
}

// Puts a card on a row as its new open top; the card beneath it is covered.
inline void PutOnRow(Session& s, int cell, CardId card) {
  PutCard(s, cell, card);
}

// Takes a row's cards off from this cell up (they leave the game), as a test's position needs.
inline void ClearRow(Session& s, int cell) {
  Position p = s.position();
  Row& row = p.rows[RowOf(cell)];
  const int k = cell - RowStart[RowOf(cell)];
  for (int i = k; i < kRowCapacity; ++i) row.cards[i] = -1;
  row.count = static_cast<std::uint8_t>(std::min<int>(row.count, k));
  row.closed = static_cast<std::uint8_t>(std::min<int>(row.closed, row.count ? row.count - 1 : 0));
  SetPosition(s, p);
}

// A lost game: every red and spade card home, the clubs in eight rows with both aces under their
// twos, so nothing can move. With `kingInStock` the last king lies in the stock instead.
inline Position LostClubs(bool kingInStock) {
  Position p;
  for (int k = 0; k < 6; ++k) p.foundations[k] = static_cast<PackedCard>(Card(13, 1 + k % 3));
  const auto put = [&](int row, std::initializer_list<int> ranks) {
    for (const int r : ranks) {
      p.rows[row].cards[p.rows[row].count++] = static_cast<PackedCard>(Card(r, kClubs));
    }
  };
  put(0, {1, 2});
  put(1, {1, 2});
  put(2, {3, 4, 5, 6});
  put(3, {3, 4, 5, 6});
  put(4, {7, 8, 9});
  put(5, {7, 8, 9});
  put(6, {10, 11, 12, 13});
  put(7, {10, 11, 12});
  if (kingInStock) {
    p.stock[0] = static_cast<PackedCard>(Card(13, kClubs));
    p.stockCount = 1;
  } else {
    p.rows[7].cards[p.rows[7].count++] = static_cast<PackedCard>(Card(13, kClubs));
  }
  return p;
}

// Everything on the foundations but the king of clubs, which lies open at the start of a row;
// stock and waste are empty.
inline void AlmostWon(Session& s, int row) {
  Position p;
  for (int f = 0; f < kFoundationCount; ++f) {
    p.foundations[f] = static_cast<PackedCard>(Card(f == 0 ? 12 : 13, f % 4));
  }
  p.rows[row].cards[0] = static_cast<PackedCard>(Card(13, kClubs));
  p.rows[row].count = 1;
  SetPosition(s, p);
}

}  // namespace morva::test
