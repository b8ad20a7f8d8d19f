// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What --stats counts of a block of deal numbers, in a few numbers whatever the block's size:
// the verdicts, the nodes, the fewest moves, and every deal not won by number. A block is one
// line of text (with a line for each deal not won), as the processes hand them on and as the
// checkpoint file keeps them.

#include <array>
#include <cstdint>
#include <istream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "solver/solver.h"

namespace morva::tools {

struct NotWon {
  std::uint32_t deal = 0;
  SolveVerdict verdict = SolveVerdict::Unknown;
  std::uint64_t nodes = 0;
};

struct Tally {
  std::uint64_t first = 0;  // the block's numbers, first..last
  std::uint64_t last = 0;
  std::array<std::uint64_t, 3> counts{};  // by SolveVerdict
  std::uint64_t nodes = 0;
  std::uint64_t mostNodes = 0;
  std::uint32_t mostDeal = 0;
  std::map<int, std::uint64_t> fewest;  // proven shortest: card moves -> deals
  std::uint64_t unproven = 0;           // winnable, the shortest not proven
  std::vector<NotWon> notWon;

  std::uint64_t deals() const { return counts[0] + counts[1] + counts[2]; }
  // The fewest moves are counted for a search of them only.
  void add(std::uint32_t deal, const SolveResult& r, SolveGoal goal);
  // Another block's counts; the range becomes the one spanning both.
  void merge(const Tally& t);
};

// "block FIRST LAST winnable W lost L unknown U nodes N most M at D[ unproven P fewest
// 104:n,105:n...]" and one line "lost|unknown DEAL nodes N" for each deal not won.
std::string BlockText(const Tally& t);

// Reads one block as BlockText wrote it, from its "block" line on; nullopt (the stream left at
// the next "block" line or its end) when the lines do not hold together: a block whose deals
// do not add up, or whose deals not won are not all listed, is counted again.
std::optional<Tally> ReadBlock(std::istream& in);

// Machine-dependent and so never in the checkpoint: the time per deal, in buckets of an eighth of
// a doubling, from a microsecond up.
class TimeTally {
 public:
  void add(double ms);
  void merge(const TimeTally& t);
  std::uint64_t count() const { return count_; }
  double longest() const { return longest_; }
  // The time at or below which `share` of the deals ended, to an eighth of a doubling.
  double percentile(double share) const;
  // "times LONGEST BUCKET:COUNT ..." and back.
  std::string text() const;
  static std::optional<TimeTally> Parse(const std::string& line);

 private:
  static constexpr int kBuckets = 320;
  std::array<std::uint64_t, kBuckets> buckets_{};
  std::uint64_t count_ = 0;
  double longest_ = 0;
};

}  // namespace morva::tools
