// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/visit_table.h"

#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <utility>

namespace morva::solver {

namespace {

constexpr int kFirstBits = 12;
constexpr std::uint64_t kLeftMask = 0xFFFF;

}  // namespace

VisitTable::VisitTable(std::size_t maxBytes) : maxBytes_(maxBytes) {}

void VisitTable::Release::operator()(Slot* slots) const {
  if (bytes < kHugePage) {
    std::free(slots);
  } else {
    munmap(slots, bytes);
  }
}

// A large table is mapped on its own, zeroed by the system, on huge pages where it grants them:
// a fresh table costs a page fault for each page it touches, which a search that fills a table
// of many megabytes feels.
VisitTable::Slots VisitTable::Allocate(std::size_t size) {
  const std::size_t bytes = size * sizeof(Slot);
  if (bytes < kHugePage) {
    return Slots(static_cast<Slot*>(std::calloc(size, sizeof(Slot))), Release{bytes});
  }
  const std::size_t span = bytes + kHugePage;
  void* mapped = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) return Slots(nullptr, Release{bytes});
  // The table starts on a huge page's boundary; what lies around it goes back.
  const auto at = reinterpret_cast<std::uintptr_t>(mapped);
  const std::uintptr_t start = (at + kHugePage - 1) & ~(std::uintptr_t{kHugePage} - 1);
  if (start > at) munmap(mapped, start - at);
  if (start + bytes < at + span) {
    munmap(reinterpret_cast<void*>(start + bytes), at + span - (start + bytes));
  }
  void* table = reinterpret_cast<void*>(start);
  madvise(table, bytes, MADV_HUGEPAGE);  // a hint: without huge pages the table works as well
  return Slots(static_cast<Slot*>(table), Release{bytes});
}

bool VisitTable::grow() {
  const std::size_t size = size_ == 0 ? std::size_t{1} << kFirstBits : size_ * 2;
  // While the slots move, the old and the new table are both held.
  if ((size + size_) * sizeof(Slot) > maxBytes_) return false;
  Slots old = Allocate(size);
  if (!old) return false;
  old.swap(slots_);
  const std::size_t oldSize = std::exchange(size_, size);
  shift_ = 64 - std::countr_zero(size);
  peak_ = std::max(peak_, (size + oldSize) * sizeof(Slot));
  const std::size_t mask = size - 1;
  for (std::size_t j = 0; j < oldSize; ++j) {
    const Slot& s = old[j];
    if (s.a == 0) continue;
    std::size_t i = index(s.a);
    while (slots_[i].a != 0) i = (i + 1) & mask;
    slots_[i] = s;
  }
  return true;
}

VisitTable::Seen VisitTable::visit(const Key& k, int left) {
  if (size_ == 0 && !grow()) return Seen::Full;
  const std::uint64_t a = k.a | 1;
  const std::uint64_t high = k.b & ~kLeftMask;
  const std::uint64_t c =
      static_cast<std::uint64_t>(std::clamp(left, 0, static_cast<int>(kLeftMask)));
  const std::size_t mask = size_ - 1;
  std::size_t i = index(a);
  for (; slots_[i].a != 0; i = (i + 1) & mask) {
    Slot& s = slots_[i];
    if (s.a != a || (s.b & ~kLeftMask) != high) continue;
    if ((s.b & kLeftMask) >= c) return Seen::Known;
    s.b = high | c;
    return Seen::New;
  }
  // Three quarters full: grow while the budget allows, then fill up to seven eighths.
  if ((used_ + 1) * 4 > size_ * 3 && grow()) return visit(k, left);
  if ((used_ + 1) * 8 > size_ * 7) return Seen::Full;
  slots_[i] = Slot{a, high | c};
  ++used_;
  return Seen::New;
}

bool VisitTable::holds(const Key& k, int left) const {
  if (size_ == 0) return false;
  const std::uint64_t a = k.a | 1;
  const std::uint64_t high = k.b & ~kLeftMask;
  const std::size_t mask = size_ - 1;
  for (std::size_t i = index(a); slots_[i].a != 0; i = (i + 1) & mask) {
    const Slot& s = slots_[i];
    if (s.a == a && (s.b & ~kLeftMask) == high) {
      return static_cast<int>(s.b & kLeftMask) >= std::clamp(left, 0, static_cast<int>(kLeftMask));
    }
  }
  return false;
}

void VisitTable::clear() {
  std::fill(slots_.get(), slots_.get() + size_, Slot{});
  used_ = 0;
}

}  // namespace morva::solver
