// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A move as a value: one card from one place to another, a turn of the stock, or the turn-back
// of the waste. The rules that say which moves a position allows live in rules.h.

#include <cstdint>

namespace morva {

enum class MoveKind : std::uint8_t { Card, Turn, TurnBack };
enum class PlaceKind : std::uint8_t { Row, Foundation, Waste };

struct Place {
  PlaceKind kind = PlaceKind::Row;
  std::uint8_t index = 0;  // row 0..7 or foundation 0..7; 0 for the waste
  bool operator==(const Place&) const = default;
};

struct Move {
  MoveKind kind = MoveKind::Turn;
  Place from;
  Place to;

  static constexpr Move Card(Place from, Place to) { return Move{MoveKind::Card, from, to}; }
  static constexpr Move Turn() { return Move{MoveKind::Turn, {}, {}}; }
  static constexpr Move TurnBack() { return Move{MoveKind::TurnBack, {}, {}}; }
  bool operator==(const Move&) const = default;
};

constexpr Place RowPlace(int r) {
  return Place{PlaceKind::Row, static_cast<std::uint8_t>(r)};
}
constexpr Place FoundationPlace(int f) {
  return Place{PlaceKind::Foundation, static_cast<std::uint8_t>(f)};
}
constexpr Place WastePlace() {
  return Place{PlaceKind::Waste, 0};
}

}  // namespace morva
