// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/statistics.h"

#include <algorithm>
#include <limits>
#include <string_view>

namespace morva {

namespace {

constexpr const char* kStatSection = "Statistik";

constexpr std::int32_t kMost32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kMost64 = std::numeric_limits<std::int64_t>::max();

struct Key {
  const char* name;
  std::int64_t Statistics::*wide = nullptr;
  std::int32_t Statistics::*narrow = nullptr;
  std::int64_t least = 0;  // a value below is damaged and ignored, or clamped when clampLeast
  std::int64_t most = 0;   // a value above is clamped
  bool clampLeast = false;
  bool Statistics::*mark = nullptr;  // a switch only this program writes, instead of a number
};

// Each value of section "Statistik" named once, for reading and for writing, with its range;
// a missing or damaged one keeps Statistics' own default. Counts are clamped at the top (the
// player did play that many at least), and a negative one is damaged. The streak is clamped at
// both ends, and keeps clear of the one negative value without a positive twin, so that a
// streak of losses can always be told as a length.
constexpr Key kKeys[] = {
    {"Gespielt", nullptr, &Statistics::played, 0, kMost32},
    {"Gewonnen", nullptr, &Statistics::won, 0, kMost32},
    {"Mit_Hilfe", nullptr, &Statistics::wonHelped, 0, kMost32},
    {"Serie", nullptr, &Statistics::streak, -kMost32, kMost32, true},
    {"Laengste_Gewinnserie", nullptr, &Statistics::longestWins, 0, kMost32},
    {"Laengste_Verlustserie", nullptr, &Statistics::longestLosses, 0, kMost32},
    {"Wenigste_Zuege", nullptr, &Statistics::fewestMoves, 0, kMost32},
    {"Kuerzeste_Zeit", &Statistics::shortestSeconds, nullptr, 0, kMost64},
    {"Zuege_gewonnener_Spiele", &Statistics::wonMoves, nullptr, 0, kMost64},
    {.name = "Offen", .mark = &Statistics::unfinished},
    {"Kuerzester_Weg_bekannt", nullptr, &Statistics::shortestKnown, 0, kMost32},
    {"Zuege_ueber_kuerzestem_Weg", &Statistics::aboveShortest, nullptr, 0, kMost64},
    {"Im_kuerzesten_Weg", nullptr, &Statistics::inShortest, 0, kMost32},
};

// A whole decimal number, an optional sign first; one too large for 64 bits reads as the
// largest (or smallest) 64-bit value.
std::optional<std::int64_t> Whole(const std::optional<std::string>& text) {
  if (!text || text->empty()) return std::nullopt;
  std::string_view digits = *text;
  const bool negative = digits.front() == '-';
  if (negative || digits.front() == '+') digits.remove_prefix(1);
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  std::int64_t v = 0;
  for (const char c : digits) {
    const int d = c - '0';
    if (v > (kMost64 - d) / 10)
      return negative ? std::numeric_limits<std::int64_t>::min() : kMost64;
    v = v * 10 + d;
  }
  return negative ? -v : v;
}

std::int32_t Plus1(std::int32_t n) {
  return n < kMost32 ? n + 1 : n;
}

void Lost(Statistics& s) {
  s.streak = s.streak < 0 ? (s.streak > -kMost32 ? s.streak - 1 : s.streak) : -1;
  s.longestLosses = std::max(s.longestLosses, -s.streak);
}

}  // namespace

double ShareWon(const Statistics& s) {
  return s.played > 0 ? 100.0 * s.won / s.played : 0.0;
}

double MeanMoves(const Statistics& s) {
  // Of the player's own wins: those won with help keep no moves.
  const std::int32_t own = s.won - s.wonHelped;
  return own > 0 ? static_cast<double>(s.wonMoves) / own : 0.0;
}

void CountPlayed(Statistics& s) {
  if (s.unfinished) return;
  s.played = Plus1(s.played);
  s.unfinished = true;
}

void CountAbandoned(Statistics& s) {
  if (!s.unfinished) return;
  s.unfinished = false;
  Lost(s);
}

void CountWon(Statistics& s, std::int32_t moves, std::int64_t seconds, bool helped) {
  // A game won without a single move of its own (the deal's collector did it all) is played too.
  CountPlayed(s);
  s.unfinished = false;
  // A count at its largest value stays there, and never passes the one it is part of (a
  // hand-edited file may have left no room between them).
  s.won = std::min(Plus1(s.won), s.played);
  // A game won with help is counted on its own line: it sets no record and no streak.
  if (helped) {
    s.wonHelped = std::min(Plus1(s.wonHelped), s.won);
    return;
  }
  s.streak = s.streak > 0 ? Plus1(s.streak) : 1;
  s.longestWins = std::max(s.longestWins, s.streak);
  s.fewestMoves = s.fewestMoves == 0 ? moves : std::min(s.fewestMoves, moves);
  s.shortestSeconds = s.won - s.wonHelped == 1 ? seconds : std::min(s.shortestSeconds, seconds);
  s.wonMoves = moves > 0 && s.wonMoves > kMost64 - moves ? kMost64 : s.wonMoves + moves;
}

void CountShortestWay(Statistics& s, std::int32_t moves, std::int32_t shortest) {
  s.shortestKnown = Plus1(s.shortestKnown);
  const std::int64_t above = std::max(0, moves - shortest);
  s.aboveShortest = s.aboveShortest > kMost64 - above ? kMost64 : s.aboveShortest + above;
  if (moves <= shortest) s.inShortest = std::min(Plus1(s.inShortest), s.shortestKnown);
}

double MeanAboveShortest(const Statistics& s) {
  return s.shortestKnown > 0 ? static_cast<double>(s.aboveShortest) / s.shortestKnown : 0.0;
}

Statistics GetStatistics(const ProfileFile& f, Refusals* refused) {
  Statistics s;
  Refusals found;
  for (const Key& k : kKeys) {
    if (k.mark) {
      s.*k.mark = f.get(kStatSection, k.name) == SwitchText(true);
      continue;
    }
    const auto text = f.get(kStatSection, k.name);
    const auto v = Whole(text);
    if (text && (!v || *v < k.least || *v > k.most)) found.push_back({k.name, *text});
    if (!v || (*v < k.least && !k.clampLeast)) continue;
    const std::int64_t clamped = std::clamp(*v, k.least, k.most);
    if (k.wide) {
      s.*k.wide = clamped;
    } else {
      s.*k.narrow = static_cast<std::int32_t>(clamped);
    }
  }
  // Values that cannot belong together are a damaged file: start again rather than show them.
  if (s.won > s.played || s.wonHelped > s.won || s.inShortest > s.shortestKnown) {
    for (const Key& k : kKeys) {
      const auto text = f.get(kStatSection, k.name);
      if (text && !k.mark && std::none_of(found.begin(), found.end(), [&](const Refusal& r) {
            return r.key == k.name;
          })) {
        found.push_back({k.name, *text});
      }
    }
    s = Statistics{};
  }
  if (refused) refused->insert(refused->end(), found.begin(), found.end());
  // The present streak is one of its kind: the longest is at least as long (the streak is
  // clamped to +-INT32_MAX, so its negation fits).
  s.longestWins = std::max(s.longestWins, s.streak);
  s.longestLosses = std::max(s.longestLosses, -s.streak);
  return s;
}

void PutStatistics(ProfileFile& f, const Statistics& s) {
  for (const Key& k : kKeys) {
    f.set(kStatSection, k.name,
          k.mark ? SwitchText(s.*k.mark) : std::to_string(k.wide ? s.*k.wide : s.*k.narrow));
  }
}

}  // namespace morva
