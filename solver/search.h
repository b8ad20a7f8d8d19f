// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Depth-first search over layouts, one macro move at a time.
//
// Every solution can be reordered, without making it longer, into one this search tries:
// - a card that no card can ever be put on again goes home at once (see Safe in search.cpp);
// - a reserve card goes home only just before the card of its suit one rank higher, so a row
//   card's move home carries the reserve cards it needs beneath it as one macro move;
// - a reserve card goes onto a row only to be covered at once, by a row card or by another
//   reserve card that is covered in turn;
// - a search bounded by moves decides for a row card that fits a foundation at once whether it
//   goes there now or stays until a card is put on it or it moves to another row: going there
//   later, with nothing done to it, could as well be done now. Each card kept so costs a move
//   onto a row, which bounds the search.
// So a search that runs out of macro moves has proven the position lost, and one bounded by
// a number of moves has proven that no shorter solution exists. At every layout the moves home
// alone are played out aside (RunHome): when they win, the search ends there, and when they
// stop, what holds them up bounds the moves onto rows still needed.

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "solver/layout.h"
#include "solver/meter.h"
#include "solver/visit_table.h"

namespace morva::solver {

// The fewest card moves the layout can still be won in: one per card not home, and one more
// for every card that must leave its row before the cards it needs can go home.
int LowerBound(const Layout& l);

class Search {
 public:
  // Capped: the run used up the nodes it was given, but the solve's budget is not spent. Full:
  // the run's own stack had no room left (see setOwnStack), and the solve goes on without it.
  enum class Outcome : std::uint8_t { Solved, Exhausted, Capped, Stopped, Full };

  Search(const Layout& start, Meter& meter, VisitTable& table, std::size_t stackBytes);

  // Any solution, within `nodes` nodes unless 0; Exhausted proves the layout lost.
  Outcome any(std::vector<Step>& path, std::uint64_t nodes = 0);
  // A solution of at most `limit` card moves; Exhausted proves there is none, and when the
  // limit cut nothing off (cut() is false) it proves the layout lost.
  Outcome within(int limit, std::vector<Step>& path, std::uint64_t nodes = 0);
  // A Capped run goes on where it stopped, with `nodes` more nodes unless 0; its table must be
  // the one it left. Without one to go on with, Exhausted.
  Outcome resume(std::vector<Step>& path, std::uint64_t nodes = 0);
  bool paused() const { return paused_; }
  // Layouts proven lost, shared by the searches without a bound of one start: each records the
  // layouts it has tried to the end and skips those another has.
  void shareLost(VisitTable* lost) { lost_ = lost; }
  // Drops a Capped run, so that the table may serve another.
  void abandon();
  bool cut() const { return cut_; }
  int limit() const { return limit_; }

  std::size_t peakStackBytes() const { return peakStack_; }

  // How the moves of a layout are tried after the moves home: as generated, shuffled by a seed,
  // guided (those that leave the cards the foundations need next nearest the top first), or
  // guided with ties shuffled. Each tries every move, so any proves what the others do.
  enum class Order : std::uint8_t { Plain, Shuffled, Guided, GuidedShuffled };
  void setOrder(Order order, std::uint64_t seed = 0) {
    order_ = order;
    seed_ = seed;
  }
  // Whole chains (the default): a reserve card is laid on a row only where reserve cards, each
  // one rank lower and of the other colour, lead down to a row top that covers the last. Off, a
  // row top of a rank and colour that such a chain could reach is enough: the same layouts are
  // searched, with dead ends the whole chains leave out.
  void setWholeChains(bool on) { wholeChains_ = on; }
  // With a stack of its own, a run out of room for it ends alone (Full) and gives its memory
  // back; otherwise it stops the solve for memory.
  void setOwnStack(bool on) { ownStack_ = on; }

 private:
  static constexpr std::uint8_t kNoCover = 0xFF;
  // A macro's target that keeps the top card of its row from its foundation for now.
  static constexpr std::uint8_t kKeep = kHome + 1;

  // A row card home with the reserve cards of its suit from rank `chainFrom` up beneath it,
  // or a single card onto a row.
  struct Macro {
    std::uint8_t from = 0;
    std::uint8_t to = 0;
    std::int8_t face = 0;
    std::uint8_t chainFrom = 0;
  };
  static constexpr std::uint32_t kNoIndex = 0xFFFFFFFF;
  struct Frame {
    std::uint32_t mark = 0;  // path length before the macro that led here
    std::uint32_t begin = 0;
    std::uint32_t next = 0;
    std::uint32_t end = 0;
    std::uint8_t kept = 0;  // the rows kept at the node
    // Without a bound: the node's place among the layouts entered (none for a node that covers
    // a reserve card, as it is not recorded), and the lowest place of a layout still open that
    // its moves met.
    std::uint32_t index = kNoIndex;
    std::uint32_t low = kNoIndex;
  };
  // A layout entered and not yet known lost.
  struct Open {
    Key key;
    std::uint32_t index = 0;
  };
  enum class Entered : std::uint8_t { Solved, Leaf, Pushed, Stopped };

  Outcome start(std::vector<Step>& path, std::uint64_t nodes);
  Outcome run(std::vector<Step>& path, Entered e);
  Entered enter(std::uint8_t cover, std::uint32_t mark);
  void autoMoves();
  void step(const Step& s);
  bool homeOrKeep();
  int owed(std::uint8_t cover) const;
  Key key() const;
  bool safe(int face) const;
  // The faces the lower foundations of the suits take next.
  std::uint64_t lowerNext() const;
  void generate(std::uint8_t cover);
  void homeMacros(int row);
  void play(const Macro& m);
  void undoTo(std::size_t mark);
  bool sharing() const { return !bounded_ && lost_ != nullptr; }
  std::uint32_t open(const Key& k);
  void met(const Key& k);
  void close(std::uint32_t index, std::uint32_t low);
  bool stackFits();
  void reorder(std::uint32_t begin, std::uint32_t end);
  void guide(std::uint32_t begin, std::uint32_t end);
  int buriedAfter(const Step& s) const;

  Layout layout_;
  Meter& meter_;
  VisitTable& table_;
  std::size_t stackBytes_;
  std::size_t peakStack_ = 0;
  bool bounded_ = false;
  int limit_ = 0;
  bool cut_ = false;
  bool paused_ = false;
  std::uint8_t cover_ = kNoCover;  // the node a Capped run did not enter yet
  int room_ = 0;                   // the moves onto rows the node may still make
  std::uint64_t freeing_ = 0;      // the node's HomeRun::freeing
  std::uint8_t kept_ = 0;          // rows whose top card must not go home while it lies there
  std::uint32_t mark_ = 0;
  std::uint64_t end_ = 0;  // the node count at which this run stops, or 0
  std::vector<Step> path_;
  std::vector<Macro> macros_;
  std::vector<Frame> frames_;
  std::vector<std::pair<int, std::uint32_t>> scores_;
  std::vector<Macro> sorted_;
  Order order_ = Order::Plain;
  std::uint64_t seed_ = 0;
  bool wholeChains_ = true;
  bool ownStack_ = false;
  bool full_ = false;  // the run found its stack out of room
  VisitTable* lost_ = nullptr;
  std::vector<Open> open_;
  std::unordered_map<std::uint64_t, std::uint32_t> openIndex_;  // by the key's first lane
  std::uint32_t entered_ = 0;
};

}  // namespace morva::solver
