// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/position.h"

namespace morva {

// Compares, hashes, checks and deals positions. They all lean on one rule: places past a pile's
// count hold -1, which lets whole arrays be compared directly and which the validity check
// enforces. Dealing sets up this state, and whatever changes a pile later has to keep it.
bool SameLayout(const Position& a, const Position& b) {
  return a.rows == b.rows && a.foundations == b.foundations && a.stock == b.stock &&
         a.waste == b.waste && a.stockCount == b.stockCount && a.wasteCount == b.wasteCount;
}

// Equal positions hash alike, but positions that differ only in their move count generally do not,
// so this hash belongs with operator== and not with SameLayout(). Only the cards in use are mixed
// in.
std::size_t Hash(const Position& p) {
  // FNV-1a over the cards; the move count is part of the value too.
  std::uint64_t h = 1469598103934665603ull;
  const auto mix = [&h](std::uint8_t b) {
    h ^= b;
    h *= 1099511628211ull;
  };
  for (const Row& r : p.rows) {
    for (int i = 0; i < r.count; ++i) mix(static_cast<std::uint8_t>(r.cards[i]));
    // The counts mark where one pile ends and the next begins; the cards alone would run together
    // into one sequence.
    mix(r.count);
    mix(r.closed);
  }
  for (const PackedCard c : p.foundations) mix(static_cast<std::uint8_t>(c));
  for (int i = 0; i < p.stockCount; ++i) mix(static_cast<std::uint8_t>(p.stock[i]));
  mix(p.stockCount);
  for (int i = 0; i < p.wasteCount; ++i) mix(static_cast<std::uint8_t>(p.waste[i]));
  mix(p.wasteCount);
  for (int s = 0; s < 32; s += 8) mix(static_cast<std::uint8_t>(p.moves >> s));
  return static_cast<std::size_t>(h);
}

// Can be used on a damaged position: faces out of range are skipped and counts are capped at the
// array sizes, so nothing is read or written out of bounds.
std::array<int, 52> CountCards(const Position& p) {
  std::array<int, 52> n{};
  const auto add = [&n](PackedCard c) {
    if (c >= 0 && c < 52) ++n[c];
  };
  for (const Row& r : p.rows) {
    for (int i = 0; i < r.count && i < kRowCapacity; ++i) add(r.cards[i]);
  }
  // A foundation holds its suit from the ace up to its top.
  for (const PackedCard top : p.foundations) {
    if (top < 0 || top >= 52) continue;
    // Faces of one suit lie four apart: a top of 9 counts 1, 5 and 9.
    for (int c = top % 4; c <= top; c += 4) add(static_cast<PackedCard>(c));
  }
  for (int i = 0; i < p.stockCount && i < kCardCount; ++i) add(p.stock[i]);
  for (int i = 0; i < p.wasteCount && i < kCardCount; ++i) add(p.waste[i]);
  return n;
}

// The order matters: each count is checked against its capacity before the cards are read, since
// the two helpers index by that count without a limit of their own.
bool IsWhole(const Position& p) {
  const auto empty = [](const auto& cells, int from) {
    for (std::size_t i = static_cast<std::size_t>(from); i < cells.size(); ++i) {
      if (cells[i] != -1) return false;
    }
    return true;
  };
  const auto valid = [](const auto& cells, int count) {
    for (int i = 0; i < count; ++i) {
      if (cells[i] < 0 || cells[i] >= 52) return false;
    }
    return true;
  };
  for (const Row& r : p.rows) {
    if (r.count > kRowCapacity || r.closed > r.count) return false;
    if (r.count > 0 && r.closed == r.count) return false;  // a row's top card always lies open
    if (!valid(r.cards, r.count) || !empty(r.cards, r.count)) return false;
  }
  for (const PackedCard top : p.foundations) {
    if (top < -1 || top >= 52) return false;
  }
  if (p.stockCount > kCardCount || p.wasteCount > kCardCount) return false;
  if (!valid(p.stock, p.stockCount) || !empty(p.stock, p.stockCount)) return false;
  if (!valid(p.waste, p.wasteCount) || !empty(p.waste, p.wasteCount)) return false;
  if (p.moves < 0) return false;
  // Two of each of 52 faces also proves the total of 104, so it needs no check of its own.
  for (const int n : CountCards(p)) {
    if (n != 2) return false;
  }
  return true;
}

// The deck becomes the stock unchanged, and cards are then taken from its end: deck[103] and
// deck[102] go to row 0, deck[101] to row 1. The stock falls from 104 to 76.
Position DealPosition(const std::array<CardId, kCardCount>& deck) {
  Position p;
  for (int i = 0; i < kCardCount; ++i) p.stock[i] = static_cast<PackedCard>(deck[i]);
  p.stockCount = kCardCount;
  for (const int row : DealRows()) {
    Row& r = p.rows[row];
    r.cards[r.count++] = p.stock[--p.stockCount];
    p.stock[p.stockCount] = -1;
  }
  // Done only after the last card, when the counts are final: row 3 ends with 5 cards, 4 of them
  // closed. DealRows() gives each row at least two, so the subtraction cannot go below zero.
  for (Row& r : p.rows) r.closed = static_cast<std::uint8_t>(r.count - 1);
  return p;
}

}  // namespace morva
