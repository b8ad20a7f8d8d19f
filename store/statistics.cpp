#include "store/statistics.h"

#include <algorithm>

#include "store/second_file.h"

namespace morva {

namespace {

constexpr const char* kStatSection = "Statistik";

struct Key {
  const char* name;
  std::int64_t Statistics::*wide;
  std::int32_t Statistics::*narrow;
};

// Each value named once, for reading and for writing.
constexpr Key kKeys[] = {
    {"Gespielt", nullptr, &Statistics::played},
    {"Gewonnen", nullptr, &Statistics::won},
    {"Mit_Hilfe", nullptr, &Statistics::wonHelped},
    {"Serie", nullptr, &Statistics::streak},
    {"Laengste_Gewinnserie", nullptr, &Statistics::longestWins},
    {"Laengste_Verlustserie", nullptr, &Statistics::longestLosses},
    {"Wenigste_Zuege", nullptr, &Statistics::fewestMoves},
    {"Kuerzeste_Zeit", &Statistics::shortestSeconds, nullptr},
    {"Zuege_gewonnener_Spiele", &Statistics::wonMoves, nullptr},
};

std::optional<std::int64_t> Whole(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  try {
    std::size_t used = 0;
    const long long v = std::stoll(*text, &used);
    if (used != text->size()) return std::nullopt;
    return v;
  } catch (...) {
    return std::nullopt;
  }
}

void Lost(Statistics& s) {
  s.streak = s.streak < 0 ? s.streak - 1 : -1;
  s.longestLosses = std::max(s.longestLosses, -s.streak);
}

}  // namespace

double ShareWon(const Statistics& s) {
  return s.played > 0 ? 100.0 * s.won / s.played : 0.0;
}

double MeanMoves(const Statistics& s) {
  return s.won > 0 ? static_cast<double>(s.wonMoves) / s.won : 0.0;
}

void CountPlayed(Statistics& s) {
  if (s.unfinished) return;
  ++s.played;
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
  ++s.won;
  if (helped) ++s.wonHelped;
  s.streak = s.streak > 0 ? s.streak + 1 : 1;
  s.longestWins = std::max(s.longestWins, s.streak);
  s.fewestMoves = s.fewestMoves == 0 ? moves : std::min(s.fewestMoves, moves);
  s.shortestSeconds = s.won == 1 ? seconds : std::min(s.shortestSeconds, seconds);
  s.wonMoves += moves;
}

Statistics LoadStatistics(const std::string& secondFile) {
  const ProfileFile f = ReadSecondFile(secondFile);
  Statistics s;
  for (const Key& k : kKeys) {
    const auto v = Whole(f.get(kStatSection, k.name));
    if (!v || *v < (k.narrow == &Statistics::streak ? INT32_MIN : 0)) continue;
    if (k.wide) {
      s.*k.wide = *v;
    } else if (*v <= INT32_MAX) {
      s.*k.narrow = static_cast<std::int32_t>(*v);
    }
  }
  s.unfinished = f.get(kStatSection, "Offen").value_or("") == "True";
  // Values that cannot belong together are a damaged file: start again rather than show them.
  if (s.won > s.played || s.wonHelped > s.won) s = Statistics{};
  return s;
}

void PutStatistics(ProfileFile& f, const Statistics& s) {
  for (const Key& k : kKeys) {
    f.set(kStatSection, k.name, std::to_string(k.wide ? s.*k.wide : s.*k.narrow));
  }
  f.set(kStatSection, "Offen", s.unfinished ? "True" : "False");
}

std::optional<std::string> SaveStatistics(const std::string& secondFile, const Statistics& s) {
  return UpdateSecondFile(secondFile, [&s](ProfileFile& f) { PutStatistics(f, s); });
}

}  // namespace morva
