// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/visit_table.h"

#include <algorithm>
#include <bit>

namespace morva::solver {

namespace {

constexpr int kFirstBits = 12;
constexpr std::uint64_t kLeftMask = 0xFFFF;

}  // namespace

VisitTable::VisitTable(std::size_t maxBytes) : maxBytes_(maxBytes) {}

bool VisitTable::grow() {
  const std::size_t size = slots_.empty() ? std::size_t{1} << kFirstBits : slots_.size() * 2;
  // While the slots move, the old and the new table are both held.
  if ((size + slots_.size()) * sizeof(Slot) > maxBytes_) return false;
  std::vector<Slot> old(size);
  old.swap(slots_);
  shift_ = 64 - std::countr_zero(size);
  peak_ = std::max(peak_, (size + old.size()) * sizeof(Slot));
  const std::size_t mask = size - 1;
  for (const Slot& s : old) {
    if (s.a == 0) continue;
    std::size_t i = index(s.a);
    while (slots_[i].a != 0) i = (i + 1) & mask;
    slots_[i] = s;
  }
  return true;
}

VisitTable::Seen VisitTable::visit(const Key& k, int left) {
  if (slots_.empty() && !grow()) return Seen::Full;
  const std::uint64_t a = k.a | 1;
  const std::uint64_t high = k.b & ~kLeftMask;
  const std::uint64_t c =
      static_cast<std::uint64_t>(std::clamp(left, 0, static_cast<int>(kLeftMask)));
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = index(a);
  for (; slots_[i].a != 0; i = (i + 1) & mask) {
    Slot& s = slots_[i];
    if (s.a != a || (s.b & ~kLeftMask) != high) continue;
    if ((s.b & kLeftMask) >= c) return Seen::Known;
    s.b = high | c;
    return Seen::New;
  }
  // Three quarters full: grow while the budget allows, then fill up to seven eighths.
  if ((used_ + 1) * 4 > slots_.size() * 3 && grow()) return visit(k, left);
  if ((used_ + 1) * 8 > slots_.size() * 7) return Seen::Full;
  slots_[i] = Slot{a, high | c};
  ++used_;
  return Seen::New;
}

bool VisitTable::holds(const Key& k, int left) const {
  if (slots_.empty()) return false;
  const std::uint64_t a = k.a | 1;
  const std::uint64_t high = k.b & ~kLeftMask;
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = index(a); slots_[i].a != 0; i = (i + 1) & mask) {
    const Slot& s = slots_[i];
    if (s.a == a && (s.b & ~kLeftMask) == high) {
      return static_cast<int>(s.b & kLeftMask) >= std::clamp(left, 0, static_cast<int>(kLeftMask));
    }
  }
  return false;
}

void VisitTable::clear() {
  std::fill(slots_.begin(), slots_.end(), Slot{});
  used_ = 0;
}

}  // namespace morva::solver
