// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game as a value: where every card lies, and how many cards were moved. Copying one costs
// a few hundred bytes and has no side effect, so undo, the solver and the game file all use it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "cards/cards.h"

namespace morva {

inline constexpr int kRowCount = 8;
inline constexpr int kFoundationCount = 8;
inline constexpr int kRowCapacity = 13;
inline constexpr int kCardCount = 104;

using PackedCard = std::int8_t;  // 0..51, or -1 for none

template <std::size_t N>
constexpr std::array<PackedCard, N> NoCards() {
  std::array<PackedCard, N> a{};
  a.fill(-1);
  return a;
}

// A fanned row: cards[0] lies at the row start. Only the bottom `closed` cards lie face down;
// every card on top of them is open.
struct Row {
  std::array<PackedCard, kRowCapacity> cards = NoCards<kRowCapacity>();
  std::uint8_t count = 0;
  std::uint8_t closed = 0;

  CardId top() const { return count ? cards[count - 1] : kNoCard; }
  bool operator==(const Row&) const = default;
};

// Unused places always hold -1, so two equal positions are equal byte for byte.
struct Position {
  std::array<Row, kRowCount> rows{};
  std::array<PackedCard, kFoundationCount> foundations = NoCards<kFoundationCount>();  // tops
  std::array<PackedCard, kCardCount> stock = NoCards<kCardCount>();  // stock[stockCount-1] on top
  std::array<PackedCard, kCardCount> waste = NoCards<kCardCount>();  // waste[wasteCount-1] on top
  std::uint8_t stockCount = 0;
  std::uint8_t wasteCount = 0;
  std::int32_t moves = 0;  // cards moved, by hand or by the collector

  CardId stockTop() const { return stockCount ? stock[stockCount - 1] : kNoCard; }
  CardId wasteTop() const { return wasteCount ? waste[wasteCount - 1] : kNoCard; }
  bool operator==(const Position&) const = default;
};

// The same cards in the same places, whatever the move count.
bool SameLayout(const Position& a, const Position& b);

std::size_t Hash(const Position& p);

// How many times each face 0..51 occurs; a whole game holds each exactly twice.
std::array<int, 52> CountCards(const Position& p);
// 104 cards, each face twice, and every pile within its bounds.
bool IsWhole(const Position& p);

inline constexpr int kDealtCards = 28;

// The row each card of the deal goes to, in the order dealt: row i gets a closed card and its
// open top, the rows after it, up to its mirror, one more closed card each (2, 3, 4, 5, 5, 4, 3,
// 2 cards). A row's last card is its open one.
constexpr std::array<int, kDealtCards> DealRows() {
  std::array<int, kDealtCards> rows{};
  int n = 0;
  for (int i = 0; i < kRowCount; ++i) {
    rows[n++] = i;
    rows[n++] = i;
    for (int j = i + 1; j <= 6 - i; ++j) rows[n++] = j;
  }
  return rows;
}

// The 28 cards of the deal from a deck (deck[103] is dealt first); the other 76 form the stock.
Position DealPosition(const std::array<CardId, kCardCount>& deck);

}  // namespace morva

template <>
struct std::hash<morva::Position> {
  std::size_t operator()(const morva::Position& p) const noexcept { return morva::Hash(p); }
};
