// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The solver's own view of a position, with what does not matter to the search left out:
// - stock and waste form one reserve. The stock turns one card at a time and the waste turns back
//   without limit, so any of their cards can be played next at no cost in card moves; only which
//   faces they hold matters, not their order;
// - the two foundations of a suit are interchangeable: each suit keeps its pair of heights;
// - only a row's top card ever moves, so face-down cards beneath it behave as open ones and a row
//   is a stack of faces;
// - the rows are interchangeable: the key of a layout does not depend on their order.

#include <array>
#include <cstdint>

#include "game/position.h"

namespace morva::solver {

inline constexpr int kFaces = 52;
inline constexpr int kSuits = 4;
inline constexpr int kTopRank = 13;
inline constexpr std::uint8_t kReserve = kRowCount;  // a step's source other than a row
inline constexpr std::uint8_t kHome = kRowCount;     // a step's target other than a row

// Of a face 0..51; unsigned, as a face is never negative, so they take a shift or a mask.
constexpr int RankOf(int face) {
  return static_cast<int>(static_cast<unsigned>(face) / 4 + 1);
}
constexpr int SuitOf(int face) {
  return static_cast<int>(static_cast<unsigned>(face) % 4);
}
constexpr bool IsRed(int face) {
  return static_cast<unsigned>(face) % 4 - 1 < 2;
}
constexpr int FaceOf(int rank, int suit) {
  return 4 * (rank - 1) + suit;
}

// Two independent 64-bit lanes; layouts are told apart by both.
struct Key {
  std::uint64_t a = 0;
  std::uint64_t b = 0;
  bool operator==(const Key&) const = default;
};

// Where a card lies in the rows.
struct Spot {
  std::int8_t row = -1;
  std::int8_t depth = -1;
};

// One card move: from a row or the reserve, to a row or a foundation of its suit.
struct Step {
  std::uint8_t from = 0;
  std::uint8_t to = 0;
  std::int8_t face = 0;
};

class Layout {
 public:
  // The position must be whole (IsWhole).
  explicit Layout(const Position& p);

  int count(int row) const { return count_[row]; }
  int card(int row, int i) const { return cards_[row][i]; }
  int top(int row) const { return count_[row] ? cards_[row][count_[row] - 1] : -1; }
  int reserve(int face) const { return reserve_[face]; }
  const std::array<std::uint8_t, kFaces>& reserves() const { return reserve_; }
  // The faces the reserve holds, one bit each.
  std::uint64_t reserveFaces() const { return inReserve_; }
  // The copies of a face in the rows, in no particular order, and per suit the ranks whose
  // two copies both lie in rows: kept as the cards move, for the lower bound.
  int inRows(int face) const { return inRows_[face]; }
  const Spot& spot(int face, int copy) const { return spots_[face][copy]; }
  unsigned pairedRanks(int suit) const { return paired_[suit]; }
  int reserveCards() const { return kCardCount - home_ - rowCards_; }
  // The heights of a suit's two foundations, the higher first; 0 for an empty one.
  int height(int suit, int slot) const { return height_[suit][slot]; }
  int home() const { return home_; }
  bool rowsEmpty() const { return rowCards_ == 0; }
  const Key& key() const { return key_; }
  // What a row adds to a search's key when its top card is kept from its foundation.
  Key keptKey(int row) const;

  bool fitsHome(int face) const {
    const int below = RankOf(face) - 1;
    return height_[SuitOf(face)][0] == below || height_[SuitOf(face)][1] == below;
  }
  // Onto the row's top card, or any card onto an empty row; a row holds 13 cards at most.
  bool fitsRow(int face, int row) const {
    const int n = count_[row];
    if (n == 0) return true;
    const int t = cards_[row][n - 1];
    return n < kRowCapacity && IsRed(face) != IsRed(t) && RankOf(t) == RankOf(face) + 1;
  }

  void apply(const Step& s);
  void undo(const Step& s);

 private:
  void push(int row, int face);
  int pop(int row);
  void mixRow(int row);
  void setReserve(int face, int n);
  void setHeight(int suit, int slot, int h);

  std::array<std::array<std::int8_t, kRowCapacity>, kRowCount> cards_{};
  std::array<std::uint8_t, kRowCount> count_{};
  std::array<std::uint8_t, kFaces> reserve_{};
  std::uint64_t inReserve_ = 0;
  std::array<std::array<Spot, 2>, kFaces> spots_{};
  std::array<std::uint8_t, kFaces> inRows_{};
  std::array<std::uint16_t, kSuits> paired_{};
  std::array<std::array<std::uint8_t, 2>, kSuits> height_{};
  int home_ = 0;
  int rowCards_ = 0;
  std::array<Key, kRowCount> rowSum_{};  // the row's cards summed by depth, before mixing
  std::array<Key, kRowCount> rowKey_{};  // what the row adds to key_, mixed from rowSum_
  Key key_;
};

}  // namespace morva::solver
