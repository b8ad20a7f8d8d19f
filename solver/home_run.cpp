// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/home_run.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace morva::solver {

namespace {

class Run {
 public:
  // With `record`, each step home is written there in turn.
  explicit Run(const Layout& l, Step* record = nullptr)
      : l_(l),
        record_(record),
        home_(l.home()),
        inReserve_(l.reserveFaces()),
        reserve_(l.reserves()) {
    for (int r = 0; r < kRowCount; ++r) count_[r] = static_cast<std::uint8_t>(l.count(r));
    for (int s = 0; s < kSuits; ++s) {
      height_[s] = {static_cast<std::uint8_t>(l.height(s, 0)),
                    static_cast<std::uint8_t>(l.height(s, 1))};
      wanted_ |= want(s);
    }
  }

  HomeRun play(std::vector<Step>& steps) {
    while (step()) {
    }
    if (home_ != kCardCount) return blocked();
    if (lifted_) return HomeRun{};
    // A run seldom wins, so only then is it played again to write its steps down.
    std::array<Step, kCardCount> played;
    Run again(l_, played.data());
    while (again.step()) {
    }
    steps.insert(steps.end(), played.begin(), played.begin() + home_ - l_.home());
    return HomeRun{true, 0};
  }

 private:
  int top(int r) const { return count_[r] ? l_.card(r, count_[r] - 1) : -1; }
  // The faces a suit's foundations take next.
  std::uint64_t want(int suit) const {
    std::uint64_t next = 0;
    for (const int h : height_[suit]) {
      if (h < kTopRank) next |= std::uint64_t{1} << FaceOf(h + 1, suit);
    }
    return next;
  }
  bool fits(int face) const { return (wanted_ >> face & 1u) != 0; }
  bool raced(int face) const { return (contested_ >> face & 1u) != 0; }

  void home(int from, int face) {
    const int rank = RankOf(face);
    auto& h = height_[SuitOf(face)];
    // The higher foundation when it fits; the face stays wanted when the other one takes it too.
    const int slot = h[0] == rank - 1 ? 0 : 1;
    const int other = h[1 - slot];
    if (slot == 0 && other < rank - 1) contested_ |= std::uint64_t{1} << face;
    h[slot] = static_cast<std::uint8_t>(rank);
    if (other != rank - 1) wanted_ &= ~(std::uint64_t{1} << face);
    if (rank < kTopRank) wanted_ |= std::uint64_t{1} << (face + 4);
    if (from == kReserve) {
      if (--reserve_[face] == 0) inReserve_ &= ~(std::uint64_t{1} << face);
    } else {
      --count_[from];
    }
    if (record_ != nullptr) {
      record_[home_ - l_.home()] =
          Step{static_cast<std::uint8_t>(from), kHome, static_cast<std::int8_t>(face)};
    }
    ++home_;
  }

  // Every move home there is, row cards first. When both copies of a card are out and only
  // the higher foundation takes one, the first to go leaves the other waiting for the lower
  // one: had the other gone instead, the two would have traded places. So a row card whose
  // copy won such a race is lifted off its row into the reserve, where it waits as the
  // winner would have: no choice of copies reaches further, but the run is then no solution.
  bool step() {
    bool moved = false;
    for (int r = 0; r < kRowCount; ++r) {
      for (int f = top(r); f >= 0; f = top(r)) {
        if (fits(f)) {
          home(r, f);
        } else if (raced(f)) {
          --count_[r];
          ++reserve_[f];
          inReserve_ |= std::uint64_t{1} << f;
          lifted_ = true;
        } else {
          break;
        }
        moved = true;
      }
    }
    // The reserve faces that fit, lowest first.
    std::uint64_t ahead = ~std::uint64_t{0};
    for (std::uint64_t m = inReserve_ & wanted_; m != 0; m = inReserve_ & wanted_ & ahead) {
      const int face = std::countr_zero(m);
      while (reserve_[face] > 0 && fits(face)) home(kReserve, face);
      moved = true;
      ahead = ~std::uint64_t{0} << (face + 1);
    }
    return moved;
  }

  // Before any foundation grows past the run, some card it takes next must come up from a row:
  // every card above it that can neither go home there nor trade places with its copy must move
  // onto another row first. The fewest such moves, and the cards that stand alone in the way.
  HomeRun blocked() const {
    const std::uint64_t next = wanted_;
    int fewest = kCardCount;
    std::uint64_t alone = 0;
    for (int r = 0; r < kRowCount; ++r) {
      int stuck = 0;
      int first = 0;
      for (int i = count_[r] - 1; i >= 0 && (stuck < fewest || stuck < 2); --i) {
        const int face = l_.card(r, i);
        if ((next >> face & 1u) != 0) {
          fewest = std::min(fewest, stuck);
          if (stuck == 1) alone |= std::uint64_t{1} << first;
        }
        if (!fits(face) && !raced(face) && stuck++ == 0) first = face;
      }
    }
    return HomeRun{false, fewest == kCardCount ? 0 : fewest, alone};
  }

  const Layout& l_;
  Step* record_;
  int home_;
  std::uint64_t inReserve_;   // the faces reserve_ holds
  std::uint64_t wanted_ = 0;  // the faces the foundations take next
  bool lifted_ = false;
  std::uint64_t contested_ = 0;  // faces one copy of which won a race home
  std::array<std::uint8_t, kRowCount> count_{};
  std::array<std::uint8_t, kFaces> reserve_;
  std::array<std::array<std::uint8_t, 2>, kSuits> height_{};
};

}  // namespace

HomeRun RunHome(const Layout& l, std::vector<Step>& steps) {
  return Run(l).play(steps);
}

}  // namespace morva::solver
