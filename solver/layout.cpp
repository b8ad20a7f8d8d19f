// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/layout.h"

namespace morva::solver {

namespace {

constexpr std::uint64_t SplitMix(std::uint64_t& state) {
  state += 0x9E3779B97F4A7C15ull;
  std::uint64_t z = state;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Random keys for each card in each place, fixed for every run so that searches repeat exactly.
struct Keys {
  // Indexed by depth, then face: the same card counts differently at another depth, so a row's
  // order shows in its sum.
  std::array<std::array<Key, kFaces>, kRowCapacity> row{};
  // The last index is how many copies the reserve holds, 0 to 2.
  std::array<std::array<Key, 3>, kFaces> reserve{};
  // Indexed by suit, higher height, lower height; the pair must be kept in that order or equal
  // layouts would get different keys.
  std::array<std::array<std::array<Key, kTopRank + 1>, kTopRank + 1>, kSuits> home{};

  constexpr Keys() {
    std::uint64_t state = 0x6D6F727661ull;
    const auto draw = [&state](Key& k) {
      k.a = SplitMix(state);
      k.b = SplitMix(state);
    };
    for (auto& depth : row) {
      for (Key& k : depth) draw(k);
    }
    for (auto& face : reserve) {
      for (Key& k : face) draw(k);
    }
    for (auto& suit : home) {
      for (auto& high : suit) {
        for (Key& k : high) draw(k);
      }
    }
  }
};

// Worked out by the compiler, so that no node asks whether they are made yet.
constexpr Keys kKeys;

// A row's key is a non-linear function of its summed cards, so that rows cannot trade cards
// unseen; the rows' keys are then added, so their order does not count. An empty row gives 0.
Key RowKey(const Key& sum) {
  std::uint64_t a = sum.a;
  a = (a ^ (a >> 30)) * 0xBF58476D1CE4E5B9ull;
  a = (a ^ (a >> 27)) * 0x94D049BB133111EBull;
  std::uint64_t b = sum.b;
  b = (b ^ (b >> 33)) * 0xFF51AFD7ED558CCDull;
  b = (b ^ (b >> 33)) * 0xC4CEB9FE1A85EC53ull;
  return Key{a ^ (a >> 31), b ^ (b >> 33)};
}

// Unsigned sums wrap, so Sub takes back exactly what Add put in, whatever was added between.
void Add(Key& k, const Key& d) {
  k.a += d.a;
  k.b += d.b;
}
void Sub(Key& k, const Key& d) {
  k.a -= d.a;
  k.b -= d.b;
}

}  // namespace

Layout::Layout(const Position& p) {
  const Keys& keys = kKeys;
  for (int r = 0; r < kRowCount; ++r) {
    for (int i = 0; i < p.rows[r].count; ++i) push(r, p.rows[r].cards[i]);
  }
  for (int face = 0; face < kFaces; ++face) Add(key_, keys.reserve[face][0]);
  for (int i = 0; i < p.stockCount; ++i) setReserve(p.stock[i], reserve_[p.stock[i]] + 1);
  for (int i = 0; i < p.wasteCount; ++i) setReserve(p.waste[i], reserve_[p.waste[i]] + 1);
  for (int s = 0; s < kSuits; ++s) Add(key_, keys.home[s][0][0]);
  for (const PackedCard top : p.foundations) {
    if (top < 0) continue;
    const int s = SuitOf(top);
    const int h = RankOf(top);
    home_ += h;
    if (h > height_[s][0]) {
      setHeight(s, 1, height_[s][0]);
      setHeight(s, 0, h);
    } else {
      setHeight(s, 1, h);
    }
  }
}

Key Layout::keptKey(int row) const {
  return RowKey(Key{rowSum_[row].a ^ 0x6B657074ull, rowSum_[row].b + 0x6B657074ull});
}

void Layout::mixRow(int row) {
  Sub(key_, rowKey_[row]);
  rowKey_[row] = RowKey(rowSum_[row]);
  Add(key_, rowKey_[row]);
}

void Layout::push(int row, int face) {
  const Keys& keys = kKeys;
  Add(rowSum_[row], keys.row[count_[row]][face]);
  mixRow(row);
  spots_[face][inRows_[face]++] =
      Spot{static_cast<std::int8_t>(row), static_cast<std::int8_t>(count_[row])};
  if (inRows_[face] == 2) paired_[SuitOf(face)] |= static_cast<std::uint16_t>(1u << RankOf(face));
  cards_[row][count_[row]++] = static_cast<std::int8_t>(face);
  ++rowCards_;
}

int Layout::pop(int row) {
  const Keys& keys = kKeys;
  const int face = cards_[row][--count_[row]];
  Sub(rowSum_[row], keys.row[count_[row]][face]);
  mixRow(row);
  // The copy that leaves is the one on top of this row; the other, if any, takes slot 0.
  auto& spots = spots_[face];
  if (inRows_[face] == 2) {
    if (spots[0].row == row && spots[0].depth == count_[row]) spots[0] = spots[1];
    paired_[SuitOf(face)] &= static_cast<std::uint16_t>(~(1u << RankOf(face)));
  }
  --inRows_[face];
  --rowCards_;
  return face;
}

void Layout::setReserve(int face, int n) {
  const Keys& keys = kKeys;
  Sub(key_, keys.reserve[face][reserve_[face]]);
  reserve_[face] = static_cast<std::uint8_t>(n);
  if (n > 0) {
    inReserve_ |= std::uint64_t{1} << face;
  } else {
    inReserve_ &= ~(std::uint64_t{1} << face);
  }
  Add(key_, keys.reserve[face][n]);
}

void Layout::setHeight(int suit, int slot, int h) {
  const Keys& keys = kKeys;
  auto& pair = height_[suit];
  Sub(key_, keys.home[suit][pair[0]][pair[1]]);
  pair[slot] = static_cast<std::uint8_t>(h);
  Add(key_, keys.home[suit][pair[0]][pair[1]]);
}

void Layout::apply(const Step& s) {
  if (s.from == kReserve) {
    setReserve(s.face, reserve_[s.face] - 1);
  } else {
    pop(s.from);
  }
  if (s.to == kHome) {
    // The higher foundation when it fits, so the pair stays in order without a swap.
    const int suit = SuitOf(s.face);
    const int rank = RankOf(s.face);
    // With heights 6/6 a 7 goes to slot 0 and gives 7/6; the next 7 goes to slot 1 and gives 7/7.
    setHeight(suit, height_[suit][0] == rank - 1 ? 0 : 1, rank);
    ++home_;
  } else {
    push(s.to, s.face);
  }
}

// Steps must be undone in the reverse order of apply, as pop takes whatever lies on top.
void Layout::undo(const Step& s) {
  if (s.to == kHome) {
    const int suit = SuitOf(s.face);
    const int rank = RankOf(s.face);
    // The lower slot is tried first: 7/7 goes back to 7/6, never to 6/7.
    setHeight(suit, height_[suit][1] == rank ? 1 : 0, rank - 1);
    --home_;
  } else {
    pop(s.to);
  }
  if (s.from == kReserve) {
    setReserve(s.face, reserve_[s.face] + 1);
  } else {
    push(s.from, s.face);
  }
}

}  // namespace morva::solver
