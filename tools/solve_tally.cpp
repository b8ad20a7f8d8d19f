// SPDX-License-Identifier: GPL-3.0-or-later
#include "solve_tally.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace morva::tools {

void Tally::add(std::uint32_t deal, const SolveResult& r, SolveGoal goal) {
  ++counts[static_cast<std::size_t>(r.verdict)];
  nodes += r.nodes;
  // A mostDeal of 0 stands for no deal yet, so the first deal is recorded even with 0 nodes. On a
  // tie the earlier deal stays.
  if (r.nodes > mostNodes || mostDeal == 0) {
    mostNodes = r.nodes;
    mostDeal = deal;
  }
  // A deal not won is listed whatever the goal. A winnable one goes on to fewest or unproven in a
  // search for the fewest moves, so there the two together make up counts[0].
  if (r.verdict != SolveVerdict::Winnable) {
    notWon.push_back(NotWon{deal, r.verdict, r.nodes});
  } else if (goal != SolveGoal::FewestMoves) {
    return;
  } else if (r.shortest) {
    ++fewest[r.cardMoves];
  } else {
    ++unproven;
  }
}

void Tally::merge(const Tally& t) {
  // An empty tally has the range 0..0, which would pull first down to 0.
  if (t.deals() == 0) return;
  // Both range lines ask whether this tally is still empty, so they must come before the counts
  // are added. An empty total takes over 2000001..3000000 as it is; merging 1..1000000 then makes
  // it 1..3000000, though the numbers between were not counted.
  first = deals() == 0 ? t.first : std::min(first, t.first);
  last = deals() == 0 ? t.last : std::max(last, t.last);
  for (std::size_t v = 0; v < counts.size(); ++v) counts[v] += t.counts[v];
  nodes += t.nodes;
  if (t.mostNodes > mostNodes || mostDeal == 0) {
    mostNodes = t.mostNodes;
    mostDeal = t.mostDeal;
  }
  for (const auto& [moves, n] : t.fewest) fewest[moves] += n;
  unproven += t.unproven;
  notWon.insert(notWon.end(), t.notWon.begin(), t.notWon.end());
}

std::string BlockText(const Tally& t) {
  std::ostringstream out;
  out << "block " << t.first << ' ' << t.last << " winnable " << t.counts[0] << " lost "
      << t.counts[1] << " unknown " << t.counts[2] << " nodes " << t.nodes << " most "
      << t.mostNodes << " at " << t.mostDeal;
  // Left out when there is nothing to tell, as after a search for any solution; BlockLine accepts
  // the line with or without it.
  if (!t.fewest.empty() || t.unproven != 0) {
    out << " unproven " << t.unproven;
    // The first separator carries the key: 104:7 and 105:2 with 1 unproven become " unproven 1
    // fewest 104:7,105:2", and an empty map writes no key at all.
    const char* comma = " fewest ";
    for (const auto& [moves, n] : t.fewest) {
      out << comma << moves << ':' << n;
      comma = ",";
    }
  }
  out << '\n';
  for (const NotWon& d : t.notWon) {
    out << VerdictName(d.verdict) << ' ' << d.deal << " nodes " << d.nodes << '\n';
  }
  return out.str();
}

namespace {

std::optional<Tally> BlockLine(const std::string& line) {
  std::istringstream in(line);
  std::string word;
  Tally t;
  if (!(in >> word) || word != "block" || !(in >> t.first >> t.last) || t.last < t.first) {
    return std::nullopt;
  }
  // Each call takes the next two words off the stream, so the fields must be asked for in the
  // order BlockText writes them.
  const auto field = [&in](const char* name, auto& value) {
    std::string key;
    return static_cast<bool>(in >> key) && key == name && static_cast<bool>(in >> value);
  };
  if (!field("winnable", t.counts[0]) || !field("lost", t.counts[1]) ||
      !field("unknown", t.counts[2]) || !field("nodes", t.nodes) || !field("most", t.mostNodes) ||
      !field("at", t.mostDeal)) {
    return std::nullopt;
  }
  if (in >> word) {
    std::string list;
    if (word != "unproven" || !(in >> t.unproven)) return std::nullopt;
    // The line may end after the unproven count; list then stays empty and the loop below finds no
    // item.
    if (in >> word && (word != "fewest" || !(in >> list))) return std::nullopt;
    std::istringstream items(list);
    for (std::string item; std::getline(items, item, ',');) {
      int moves = 0;
      std::uint64_t n = 0;
      char colon = 0;
      std::istringstream pair(item);
      if (!(pair >> moves >> colon >> n) || colon != ':') return std::nullopt;
      t.fewest[moves] = n;
    }
  }
  // The verdicts must account for each number of the range: 1..1000000 needs 1000000 deals.
  if (t.deals() != t.last - t.first + 1) return std::nullopt;
  return t;
}

std::optional<NotWon> NotWonLine(const std::string& line) {
  std::istringstream in(line);
  std::string verdict;
  std::string key;
  NotWon d;
  if (!(in >> verdict >> d.deal >> key >> d.nodes) || key != "nodes") return std::nullopt;
  // The verdict starts as Unknown, so only Lost has to be set; a word that is neither is refused.
  if (verdict == VerdictName(SolveVerdict::Lost)) {
    d.verdict = SolveVerdict::Lost;
  } else if (verdict != VerdictName(SolveVerdict::Unknown)) {
    return std::nullopt;
  }
  return d;
}

}  // namespace

std::optional<Tally> ReadBlock(std::istream& in) {
  std::string line;
  if (!std::getline(in, line)) return std::nullopt;
  // A bad block line does not return yet: its deal lines are read past first, so that the next
  // call starts at a block line.
  std::optional<Tally> t = BlockLine(line);
  // The deals not won follow their block; a line of anything else ends it.
  while (in.peek() != std::char_traits<char>::eof() && in.peek() != 'b') {
    std::getline(in, line);
    const std::optional<NotWon> d = NotWonLine(line);
    if (!d || !t || d->deal < t->first || d->deal > t->last) {
      // Once reset, t stays empty and the remaining lines are only skipped.
      t.reset();
      continue;
    }
    t->notWon.push_back(*d);
  }
  // Catches a block cut off before its last deal lines.
  if (t && t->notWon.size() != t->counts[1] + t->counts[2]) return std::nullopt;
  return t;
}

namespace {

// Bucket edges grow by a factor of 2^(1/8), about 1.09; the 320 buckets span 40 doublings, from
// 0.001 ms to about 12.7 days.
constexpr double kPerDoubling = 8;
constexpr double kFloorMs = 0.001;

}  // namespace

void TimeTally::add(double ms) {
  // A time of 0 would give a logarithm of minus infinity, which must not reach the cast. 1 ms
  // gives 79.7 and lands in bucket 79, which spans about 0.939 to 1.024 ms.
  const double steps = ms > kFloorMs ? std::log2(ms / kFloorMs) * kPerDoubling : 0;
  // Longer times share the last bucket; longest_ keeps their exact value.
  const int i = std::clamp(static_cast<int>(steps), 0, kBuckets - 1);
  ++buckets_[static_cast<std::size_t>(i)];
  ++count_;
  longest_ = std::max(longest_, ms);
}

void TimeTally::merge(const TimeTally& t) {
  for (std::size_t i = 0; i < buckets_.size(); ++i) buckets_[i] += t.buckets_[i];
  count_ += t.count_;
  longest_ = std::max(longest_, t.longest_);
}

double TimeTally::percentile(double share) const {
  const auto wanted = static_cast<std::uint64_t>(std::ceil(share * static_cast<double>(count_)));
  std::uint64_t seen = 0;
  for (std::size_t i = 0; i < buckets_.size(); ++i) {
    seen += buckets_[i];
    // The rank is at least 1, so that a share of 0 does not stop at an empty first bucket. Half of
    // 5 times asks for the third.
    if (seen >= std::max<std::uint64_t>(wanted, 1)) {
      // The bucket's upper edge, but never past the longest time seen.
      const double edge = kFloorMs * std::exp2(static_cast<double>(i + 1) / kPerDoubling);
      return std::min(edge, longest_);
    }
  }
  // Reached when no time was added, and then 0.
  return longest_;
}

std::string TimeTally::text() const {
  std::ostringstream out;
  // Seventeen significant digits bring a double back unchanged through Parse.
  out.precision(17);
  out << "times " << longest_;
  for (std::size_t i = 0; i < buckets_.size(); ++i) {
    if (buckets_[i] != 0) out << ' ' << i << ':' << buckets_[i];
  }
  return out.str();
}

std::optional<TimeTally> TimeTally::Parse(const std::string& line) {
  std::istringstream in(line);
  std::string word;
  TimeTally t;
  if (!(in >> word >> t.longest_) || word != "times") return std::nullopt;
  for (std::string item; in >> item;) {
    std::size_t i = 0;
    std::uint64_t n = 0;
    char colon = 0;
    std::istringstream pair(item);
    // The bucket number is checked before it is used as an index.
    if (!(pair >> i >> colon >> n) || colon != ':' || i >= t.buckets_.size()) return std::nullopt;
    t.buckets_[i] += n;
    // The count is not in the text; it is rebuilt from the buckets.
    t.count_ += n;
  }
  return t;
}

}  // namespace morva::tools
