// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The layouts a search has met, in a table that never grows past its share of the memory budget:
// when it is full, the search stops rather than forget what it has proven.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "solver/layout.h"

namespace morva::solver {

class VisitTable {
 public:
  enum class Seen : std::uint8_t { New, Known, Full };

  explicit VisitTable(std::size_t maxBytes);

  // Known when the layout was met before with at least `left` moves to spare (a search bounded
  // by moves has then tried all it can do); otherwise it is recorded (or its moves to spare
  // raised) and New. Full when there is no room for it.
  Seen visit(const Key& k, int left);
  // Whether the layout was met with at least `left` moves to spare; nothing is recorded.
  bool holds(const Key& k, int left) const;
  // Starts loading the layout's first slot, for a visit or a look soon after.
  void prefetch(const Key& k) const {
    if (size_ != 0) __builtin_prefetch(&slots_[index(k.a | 1)]);
  }
  void clear();
  // A quarter of the budget or more held: better cleared than kept for another search.
  bool crowded() const { return bytes() * 4 > maxBytes_; }
  std::size_t bytes() const { return size_ * sizeof(Slot); }
  std::size_t peakBytes() const { return peak_; }

 private:
  struct Slot {
    std::uint64_t a = 0;  // 0 marks an empty slot
    std::uint64_t b = 0;  // the key's high 48 bits, then the moves to spare in the low 16
  };

  static constexpr std::size_t kHugePage = std::size_t{2} << 20;
  struct Release {
    std::size_t bytes;
    void operator()(Slot* slots) const;
  };
  using Slots = std::unique_ptr<Slot[], Release>;
  // Zeroed slots, or none when the system has no memory for them.
  static Slots Allocate(std::size_t size);

  bool grow();
  std::size_t index(std::uint64_t a) const { return static_cast<std::size_t>(a >> shift_); }

  Slots slots_{nullptr, Release{0}};
  std::size_t size_ = 0;
  std::size_t used_ = 0;
  std::size_t maxBytes_;
  std::size_t peak_ = 0;
  int shift_ = 64;
};

}  // namespace morva::solver
