// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/search.h"

#include <algorithm>
#include <bit>

#include "solver/home_run.h"

namespace morva::solver {

namespace {

// The moves to spare of a search without a bound: a layout met once is known.
constexpr int kUnbounded = 0xFFFF;

// The most pairs among `faces` in which the first, a card that may move (`moves`), goes onto
// the second; `used` marks those taken.
int Pairs(const std::array<int, kRowCount + 1>& faces, int n, unsigned moves, unsigned used) {
  int i = 0;
  while (i < n && (used >> i & 1u) != 0) ++i;
  if (i == n) return 0;
  int most = Pairs(faces, n, moves, used | 1u << i);
  for (int j = i + 1; j < n; ++j) {
    if ((used >> j & 1u) != 0) continue;
    const auto onto = [&](int x, int z) {
      return (moves >> x & 1u) != 0 && RankOf(faces[z]) == RankOf(faces[x]) + 1 &&
             IsRed(faces[z]) != IsRed(faces[x]);
    };
    if (onto(i, j) || onto(j, i)) {
      most = std::max(most, 1 + Pairs(faces, n, moves, used | 1u << i | 1u << j));
    }
  }
  return most;
}

// Rank plus colour, modulo 2: each step down a chain of alternate colours keeps it, so a chain
// down from a face can end on a lower card exactly when the two share it.
constexpr int Parity(int face) {
  return (RankOf(face) + (IsRed(face) ? 1 : 0)) % 2;
}

// Per parity and rank of a face, the rows whose top can end a chain of alternate colours down
// from it: a top of a lower rank and the same parity. A reserve card laid on a row is coverable
// when one of them is another row. With whole chains, each rank between the face and the top
// must be in the reserve in the chain's colour (the parity's at that rank), so a reserve card is
// never laid where no card could cover it in the end.
using Coverers = std::array<std::array<std::uint8_t, kTopRank + 1>, 2>;

// The faces of each parity, one bit each.
constexpr std::array<std::uint64_t, 2> kParityFaces = [] {
  std::array<std::uint64_t, 2> faces{};
  for (int face = 0; face < kFaces; ++face) faces[Parity(face)] |= std::uint64_t{1} << face;
  return faces;
}();

Coverers CoverersOf(const Layout& l, bool wholeChains) {
  Coverers c{};
  for (int r = 0; r < kRowCount; ++r) {
    if (l.count(r) == 0 || RankOf(l.top(r)) == kTopRank) continue;
    const int w = l.top(r);
    c[Parity(w)][RankOf(w) + 1] |= static_cast<std::uint8_t>(1u << r);
  }
  // A top that ends a chain from one rank ends one from the rank above it, through that rank:
  // any card of it, or with whole chains one in the reserve (a rank's four faces are four bits).
  for (int p = 0; p < 2; ++p) {
    const std::uint64_t through = wholeChains ? l.reserveFaces() & kParityFaces[p] : ~0ull;
    for (int rank = 2; rank <= kTopRank; ++rank) {
      if ((through >> (4 * (rank - 2)) & 0xFu) != 0) c[p][rank] |= c[p][rank - 1];
    }
  }
  return c;
}

unsigned CoverRows(const Coverers& c, int face) {
  return c[Parity(face)][RankOf(face)];
}

// Each suit's faces, one bit a rank.
constexpr std::uint64_t kSuitFaces = 0x1111111111111ull;

// The suits of the other colour: clubs and spades are black, diamonds and hearts red.
constexpr std::array<std::array<int, 2>, kSuits> kOtherColour{{{1, 2}, {0, 3}, {0, 3}, {1, 2}}};

}  // namespace

Search::Search(const Layout& start, Meter& meter, VisitTable& table, std::size_t stackBytes)
    : layout_(start), meter_(meter), table_(table), stackBytes_(stackBytes) {}

Search::Outcome Search::any(std::vector<Step>& path, std::uint64_t nodes) {
  abandon();
  bounded_ = false;
  return start(path, nodes);
}

Search::Outcome Search::within(int limit, std::vector<Step>& path, std::uint64_t nodes) {
  abandon();
  bounded_ = true;
  limit_ = limit;
  return start(path, nodes);
}

Search::Outcome Search::start(std::vector<Step>& path, std::uint64_t nodes) {
  end_ = nodes ? meter_.nodes() + nodes : 0;
  cut_ = false;
  cover_ = kNoCover;
  mark_ = 0;
  kept_ = 0;
  return run(path, enter(kNoCover, 0));
}

Search::Outcome Search::resume(std::vector<Step>& path, std::uint64_t nodes) {
  if (!paused_) return Outcome::Exhausted;
  paused_ = false;
  end_ = nodes ? meter_.nodes() + nodes : 0;
  const Entered e = enter(cover_, mark_);
  if (e == Entered::Leaf) undoTo(mark_);
  return run(path, e);
}

void Search::abandon() {
  paused_ = false;
  undoTo(0);
  kept_ = 0;
  path_.clear();
  macros_.clear();
  frames_.clear();
  open_.clear();
  openIndex_.clear();
  entered_ = 0;
}

Search::Outcome Search::run(std::vector<Step>& path, Entered e) {
  while ((e == Entered::Pushed || e == Entered::Leaf) && !frames_.empty()) {
    Frame& f = frames_.back();
    if (f.next == f.end) {
      const std::uint32_t index = f.index;
      const std::uint32_t low = f.low;
      undoTo(f.mark);
      macros_.resize(f.begin);
      frames_.pop_back();
      close(index, low);
      continue;
    }
    const Macro m = macros_[f.next++];
    mark_ = static_cast<std::uint32_t>(path_.size());
    kept_ = f.kept;
    play(m);
    cover_ = m.from == kReserve && m.to != kHome ? m.to : kNoCover;
    e = enter(cover_, mark_);
    if (e == Entered::Leaf) undoTo(mark_);
  }
  if (full_) {
    full_ = false;
    abandon();
    path_ = {};
    macros_ = {};
    frames_ = {};
    open_ = {};
    openIndex_ = {};
    return Outcome::Full;
  }
  if (e == Entered::Stopped && end_ != 0 && meter_.nodes() >= end_ &&
      meter_.why() == SolveStop::Done) {
    // The node not entered yet is entered first when the run goes on.
    paused_ = true;
    return Outcome::Capped;
  }
  Outcome outcome = Outcome::Exhausted;
  if (e == Entered::Solved) {
    outcome = Outcome::Solved;
    path = path_;
  } else if (e == Entered::Stopped) {
    outcome = Outcome::Stopped;
  }
  abandon();
  return outcome;
}

Search::Entered Search::enter(std::uint8_t cover, std::uint32_t mark) {
  if ((end_ != 0 && meter_.nodes() >= end_) || !meter_.tick()) return Entered::Stopped;
  Key k;
  if (cover == kNoCover) {
    autoMoves();
    // The layout is settled: its slots in the tables load while the bounds are worked out.
    k = key();
    table_.prefetch(k);
    if (sharing()) lost_->prefetch(k);
  }
  const int cost = static_cast<int>(path_.size());
  std::uint32_t index = kNoIndex;
  // The moves onto rows the layout needs at the least, beyond one move home for each card.
  const int extra =
      bounded_ ? std::max(LowerBound(layout_) - (kCardCount - layout_.home()), owed(cover)) : 0;
  if (bounded_ && cost + kCardCount - layout_.home() + extra > limit_) {
    cut_ = true;
    return Entered::Leaf;
  }
  if (cover == kNoCover) {
    if (layout_.home() == kCardCount) return Entered::Solved;
    const std::size_t before = path_.size();
    const HomeRun run = RunHome(layout_, path_);
    freeing_ = run.freeing;
    if (run.won) {
      for (std::size_t i = before; i < path_.size(); ++i) layout_.apply(path_[i]);
      return Entered::Solved;
    }
    if (bounded_ && run.blocked > 0 &&
        cost + kCardCount - layout_.home() + std::max(run.blocked, extra) > limit_) {
      cut_ = true;
      return Entered::Leaf;
    }
    if (sharing() && lost_->holds(k, kUnbounded)) return Entered::Leaf;
    switch (table_.visit(k, bounded_ ? limit_ - cost : kUnbounded)) {
      case VisitTable::Seen::Known:
        if (sharing()) met(k);
        return Entered::Leaf;
      case VisitTable::Seen::Full:
        meter_.halt(SolveStop::Memory);
        return Entered::Stopped;
      case VisitTable::Seen::New:
        break;
    }
    if (sharing()) index = open(k);
  }
  room_ = bounded_ ? limit_ - cost - (kCardCount - layout_.home()) : kCardCount;
  const auto begin = static_cast<std::uint32_t>(macros_.size());
  generate(cover);
  const auto end = static_cast<std::uint32_t>(macros_.size());
  if (begin == end) {
    close(index, index);
    return Entered::Leaf;
  }
  if (order_ == Order::Shuffled || order_ == Order::GuidedShuffled) reorder(begin, end);
  if (order_ == Order::Guided || order_ == Order::GuidedShuffled) guide(begin, end);
  frames_.push_back(Frame{mark, begin, begin, end, kept_, index, index});
  if (!stackFits()) {
    if (ownStack_) {
      full_ = true;
    } else {
      meter_.halt(SolveStop::Memory);
    }
    return Entered::Stopped;
  }
  return Entered::Pushed;
}

// A card may go home at once, in any solution, when no card can ever be put on it again (every
// card of the other colour one rank lower is home; nothing is ever put on a 2, as an ace always
// has a foundation free) and when its twin cannot be kept from a foundation by it (both
// foundations of its suit are one rank below it, or its twin is home).
bool Search::safe(int face) const {
  const int rank = RankOf(face);
  const int suit = SuitOf(face);
  if (layout_.height(suit, 1) != rank - 1) return false;
  if (rank <= 2) return true;
  for (const int other : kOtherColour[suit]) {
    if (layout_.height(other, 1) < rank - 1) return false;
  }
  return true;
}

std::uint64_t Search::lowerNext() const {
  std::uint64_t next = 0;
  for (int suit = 0; suit < kSuits; ++suit) {
    const int h = layout_.height(suit, 1);
    if (h < kTopRank) next |= std::uint64_t{1} << FaceOf(h + 1, suit);
  }
  return next;
}

void Search::autoMoves() {
  for (bool moved = true; moved;) {
    moved = false;
    for (int r = 0; r < kRowCount; ++r) {
      while (layout_.count(r) > 0 && safe(layout_.top(r))) {
        step(Step{static_cast<std::uint8_t>(r), kHome, static_cast<std::int8_t>(layout_.top(r))});
        moved = true;
      }
    }
    // The reserve faces lowest first, of those a lower foundation takes next (safe asks that).
    std::uint64_t ahead = ~std::uint64_t{0};
    for (std::uint64_t m = layout_.reserveFaces() & lowerNext(); m != 0;
         m = layout_.reserveFaces() & lowerNext() & ahead) {
      const int face = std::countr_zero(m);
      while (layout_.reserve(face) > 0 && safe(face)) {
        step(Step{kReserve, kHome, static_cast<std::int8_t>(face)});
        moved = true;
      }
      ahead = ~std::uint64_t{0} << (face + 1);
    }
  }
}

void Search::homeMacros(int row) {
  const int face = layout_.top(row);
  const int rank = RankOf(face);
  const int suit = SuitOf(face);
  for (int slot = 0; slot < 2; ++slot) {
    const int h = layout_.height(suit, slot);
    if (h >= rank || (slot == 1 && h == layout_.height(suit, 0))) continue;
    // The reserve must hold every rank of the suit from h + 1 up to below the card.
    const std::uint64_t chain =
        (std::uint64_t{1} << face) - (std::uint64_t{1} << FaceOf(h + 1, suit));
    if ((chain & (kSuitFaces << suit) & ~layout_.reserveFaces()) == 0) {
      macros_.push_back(Macro{static_cast<std::uint8_t>(row), kHome, static_cast<std::int8_t>(face),
                              static_cast<std::uint8_t>(h + 1)});
    }
  }
}

void Search::generate(std::uint8_t cover) {
  // A move onto a row takes one of the moves left; a reserve card's takes its cover's too. The
  // last one must let the moves home alone go on past where they stop.
  const auto add = [this, cover](int from, int to, int face) {
    if (room_ < (from == kReserve ? 2 : 1)) return;
    if (room_ == 1 && cover == kNoCover && (freeing_ >> face & 1u) == 0) return;
    macros_.push_back(Macro{static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(to),
                            static_cast<std::int8_t>(face), 0});
  };
  if (cover != kNoCover) {
    // The two faces that fit the card just laid there, if its row has room.
    std::uint64_t fit = 0;
    const int t = layout_.top(cover);
    if (layout_.count(cover) < kRowCapacity && RankOf(t) > 1) {
      for (const int suit : kOtherColour[SuitOf(t)]) {
        fit |= std::uint64_t{1} << FaceOf(RankOf(t) - 1, suit);
      }
    }
    for (int s = 0; s < kRowCount; ++s) {
      if (s != cover && layout_.count(s) > 0 && (fit >> layout_.top(s) & 1u) != 0) {
        add(s, cover, layout_.top(s));
      }
    }
    const std::uint64_t faces = layout_.reserveFaces() & fit;
    if (faces == 0) return;
    const Coverers c = CoverersOf(layout_, wholeChains_);
    for (std::uint64_t m = faces; m != 0; m &= m - 1) {
      const int face = std::countr_zero(m);
      if ((CoverRows(c, face) & ~(1u << cover)) != 0) add(kReserve, cover, face);
    }
    return;
  }
  if (bounded_ && homeOrKeep()) return;
  int empty = -1;
  for (int r = kRowCount - 1; r >= 0; --r) {
    if (layout_.count(r) == 0) empty = r;
  }
  for (int s = 0; s < kRowCount; ++s) {
    if (layout_.count(s) > 0 && (kept_ >> s & 1u) == 0) homeMacros(s);
  }
  // The rows each face fits on, found from the row tops: two faces fit a top, any an empty row.
  std::array<std::uint8_t, kFaces> fits{};
  for (int r = 0; r < kRowCount; ++r) {
    const int n = layout_.count(r);
    if (n == 0 || n >= kRowCapacity || RankOf(layout_.top(r)) == 1) continue;
    const int below = RankOf(layout_.top(r)) - 1;
    for (const int suit : kOtherColour[SuitOf(layout_.top(r))]) {
      fits[FaceOf(below, suit)] |= static_cast<std::uint8_t>(1u << r);
    }
  }
  for (int s = 0; s < kRowCount; ++s) {
    if (layout_.count(s) == 0) continue;
    const int face = layout_.top(s);
    for (unsigned rows = fits[face] & ~(1u << s); rows != 0; rows &= rows - 1) {
      add(s, std::countr_zero(rows), face);
    }
  }
  const Coverers c = CoverersOf(layout_, wholeChains_);
  for (std::uint64_t m = layout_.reserveFaces(); m != 0; m &= m - 1) {
    const int face = std::countr_zero(m);
    const unsigned coverable = CoverRows(c, face);
    for (unsigned rows = fits[face] | (empty >= 0 ? 1u << empty : 0u); rows != 0;
         rows &= rows - 1) {
      const int r = std::countr_zero(rows);
      if ((coverable & ~(1u << r)) != 0) add(kReserve, r, face);
    }
  }
  if (empty >= 0) {
    for (int s = 0; s < kRowCount; ++s) {
      if (layout_.count(s) > 1) add(s, empty, layout_.top(s));
    }
  }
}

void Search::play(const Macro& m) {
  if (m.to == kKeep) {
    kept_ |= static_cast<std::uint8_t>(1u << m.from);
    return;
  }
  if (m.to == kHome) {
    const int suit = SuitOf(m.face);
    for (int q = m.chainFrom; q < RankOf(m.face); ++q) {
      step(Step{kReserve, kHome, static_cast<std::int8_t>(FaceOf(q, suit))});
    }
  }
  step(Step{m.from, m.to, m.face});
}

// A kept card is free again once its row changes.
void Search::step(const Step& s) {
  path_.push_back(s);
  layout_.apply(s);
  if (s.from != kReserve) kept_ &= static_cast<std::uint8_t>(~(1u << s.from));
  if (s.to != kHome) kept_ &= static_cast<std::uint8_t>(~(1u << s.to));
}

// The first row card, not kept, that fits a foundation and cannot keep its copy from one: it
// goes home now or is kept, and nothing else is tried at the node.
bool Search::homeOrKeep() {
  for (int r = 0; r < kRowCount; ++r) {
    if (layout_.count(r) == 0 || (kept_ >> r & 1u) != 0) continue;
    const int face = layout_.top(r);
    // Its lower foundation takes it: the higher one takes it too or holds its copy already.
    if (layout_.height(SuitOf(face), 1) != RankOf(face) - 1) continue;
    const auto row = static_cast<std::uint8_t>(r);
    macros_.push_back(
        Macro{row, kHome, static_cast<std::int8_t>(face), static_cast<std::uint8_t>(RankOf(face))});
    if (room_ > 0) macros_.push_back(Macro{row, kKeep, static_cast<std::int8_t>(face), 0});
    return true;
  }
  return false;
}

// Each kept row needs a move onto it or of its card, and a reserve card laid on a row one onto
// it; a kept card moved onto another kept one or onto that reserve card serves two.
int Search::owed(std::uint8_t cover) const {
  std::array<int, kRowCount + 1> faces{};
  int n = 0;
  for (unsigned rows = kept_; rows != 0; rows &= rows - 1) {
    faces[n++] = layout_.top(std::countr_zero(rows));
  }
  const unsigned moves = (1u << n) - 1;
  if (cover != kNoCover) faces[n++] = layout_.top(cover);
  return n < 2 ? n : n - Pairs(faces, n, moves, 0);
}

Key Search::key() const {
  Key k = layout_.key();
  for (unsigned rows = kept_; rows != 0; rows &= rows - 1) {
    const Key row = layout_.keptKey(std::countr_zero(rows));
    k.a += row.a;
    k.b += row.b;
  }
  return k;
}

// Without a bound, the layouts entered form Tarjan's components: layouts that can reach each
// other again, as a card moved between rows can often go back. A component is tried to the end
// when the first of its layouts entered is left without a solution, and then all of them are
// lost; one layout alone cannot be said lost before, as it may lead back to one still open.
std::uint32_t Search::open(const Key& k) {
  const std::uint32_t index = entered_++;
  open_.push_back(Open{k, index});
  openIndex_[k.a] = index;
  return index;
}

// A layout met again: one still open ties the node to it; one closed and not recorded lost (the
// shared table was full) to the first layout entered, so nothing is said lost until the end.
void Search::met(const Key& k) {
  if (frames_.empty()) return;
  const auto it = openIndex_.find(k.a);
  Frame& f = frames_.back();
  f.low = std::min(f.low, it == openIndex_.end() ? 0u : it->second);
}

// A node left without a solution: the first layout of its component closes it, any other one
// ties its parent to what it met.
void Search::close(std::uint32_t index, std::uint32_t low) {
  if (!sharing()) return;
  if (index != kNoIndex && low >= index) {
    while (!open_.empty() && open_.back().index >= index) {
      lost_->visit(open_.back().key, kUnbounded);  // a full table only records less
      openIndex_.erase(open_.back().key.a);
      open_.pop_back();
    }
    return;
  }
  if (!frames_.empty()) frames_.back().low = std::min(frames_.back().low, low);
}

void Search::undoTo(std::size_t mark) {
  while (path_.size() > mark) {
    layout_.undo(path_.back());
    path_.pop_back();
  }
}

// Fisher-Yates with a linear congruential generator: the same seed gives the same order on
// every machine.
void Search::reorder(std::uint32_t begin, std::uint32_t end) {
  while (begin < end && macros_[begin].to == kHome) ++begin;
  for (std::uint32_t i = end; i > begin + 1; --i) {
    seed_ = seed_ * 6364136223846793005ull + 1442695040888963407ull;
    const auto j = begin + static_cast<std::uint32_t>((seed_ >> 33) % (i - begin));
    std::swap(macros_[i - 1], macros_[j]);
  }
}

// How deep the cards the foundations need next would lie after the step `s` of a card onto a
// row: for each foundation, the fewest cards above a copy of its next card in the rows (none for
// one in the reserve). Worked out without playing the step: the card comes to lie on top of its
// new row, that row's cards one deeper, and those of the row it leaves one nearer the top.
int Search::buriedAfter(const Step& s) const {
  const auto depth = [this, &s](int face) {
    if (face == s.face || layout_.reserve(face) > 0) return 0;
    int fewest = 99;
    for (int k = 0; k < layout_.inRows(face); ++k) {
      const Spot& at = layout_.spot(face, k);
      const int above = layout_.count(at.row) - 1 - at.depth + (at.row == s.to ? 1 : 0) -
                        (at.row == s.from ? 1 : 0);
      fewest = std::min(fewest, above);
    }
    return fewest;
  };
  int sum = 0;
  for (int suit = 0; suit < kSuits; ++suit) {
    for (int slot = 0; slot < 2; ++slot) {
      const int h = layout_.height(suit, slot);
      if (h < kTopRank) sum += depth(FaceOf(h + 1, suit));
    }
  }
  return sum;
}

// The moves after the moves home, those that bring the cards needed next nearest the top first;
// ties keep their order. They are single cards onto rows: the moves home come first, and a node
// that decides a card's move home offers nothing after it but keeping the card.
void Search::guide(std::uint32_t begin, std::uint32_t end) {
  while (begin < end && macros_[begin].to == kHome) ++begin;
  if (end - begin < 2) return;
  scores_.clear();
  for (std::uint32_t i = begin; i < end; ++i) {
    const Macro& m = macros_[i];
    scores_.push_back({buriedAfter(Step{m.from, m.to, m.face}), i});
  }
  // The indices tell ties apart, so a plain sort keeps the order a stable one would.
  std::sort(scores_.begin(), scores_.end());
  sorted_.clear();
  for (const auto& [score, i] : scores_) sorted_.push_back(macros_[i]);
  std::copy(sorted_.begin(), sorted_.end(), macros_.begin() + begin);
}

bool Search::stackFits() {
  // A node of the map holds its key, its value and a link, its bucket one more.
  const std::size_t bytes = path_.capacity() * sizeof(Step) + macros_.capacity() * sizeof(Macro) +
                            frames_.capacity() * sizeof(Frame) + open_.capacity() * sizeof(Open) +
                            openIndex_.size() * 32 + openIndex_.bucket_count() * 8;
  peakStack_ = std::max(peakStack_, bytes);
  return bytes <= stackBytes_;
}

}  // namespace morva::solver
