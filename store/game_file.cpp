// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/game_file.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <string_view>

#include "store/second_file.h"

namespace morva {

namespace {

// The version of this section's layout: a section without it is someone else's.
constexpr std::string_view kFormat = "1";
// An empty list is written as this, so that every key holds a value.
constexpr std::string_view kNone = "-";

template <typename T>
std::optional<T> Number(std::string_view s) {
  T n{};
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), n);
  if (s.empty() || error != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return n;
}

// Calls each(part) for the parts of s between `by`, in order, until it returns false; false then.
template <typename Each>
bool ForEachPart(std::string_view s, char by, Each each) {
  for (std::size_t at = 0;;) {
    const auto next = s.find(by, at);
    if (!each(s.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at))) {
      return false;
    }
    if (next == std::string_view::npos) return true;
    at = next + 1;
  }
}

std::string Join(const std::vector<int>& cards) {
  if (cards.empty()) return std::string(kNone);
  std::string s;
  for (const int c : cards) {
    if (!s.empty()) s += ',';
    s += std::to_string(c);
  }
  return s;
}

// Card numbers 0..51 (or -1 too when `none` is allowed), at most `most` of them.
std::optional<std::vector<int>> Cards(std::string_view s, std::size_t most, bool none = false) {
  std::vector<int> cards;
  if (s == kNone) return cards;
  const bool read = ForEachPart(s, ',', [&](std::string_view part) {
    const auto c = Number<int>(part);
    if (!c || *c < (none ? -1 : 0) || *c > 51 || cards.size() == most) return false;
    cards.push_back(*c);
    return true;
  });
  if (!read) return std::nullopt;
  return cards;
}

std::string RowText(const SavedRow& r) {
  return std::to_string(r.closed) + ":" + Join(r.cards);
}

std::optional<SavedRow> ReadRow(std::string_view s) {
  const auto colon = s.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const auto closed = Number<int>(s.substr(0, colon));
  const auto cards = Cards(s.substr(colon + 1), 13);
  if (!closed || !cards || *closed < 0 || *closed > static_cast<int>(cards->size())) {
    return std::nullopt;
  }
  return SavedRow{*closed, *cards};
}

// "12:S,3-104 14:S": each step is the move count it began at and its moves.
std::string StepsText(const std::vector<SavedStep>& steps) {
  if (steps.empty()) return std::string(kNone);
  std::string s;
  for (const SavedStep& step : steps) {
    if (!s.empty()) s += ' ';
    s += std::to_string(step.movesBefore) + ":";
    for (std::size_t i = 0; i < step.moves.size(); ++i) {
      if (i) s += ',';
      s += step.moves[i];
    }
  }
  return s;
}

// Part by part, so that a hostile list stops at its bound before it costs memory.
std::optional<std::vector<SavedStep>> ReadSteps(std::string_view s) {
  std::vector<SavedStep> steps;
  if (s == kNone) return steps;
  const bool read = ForEachPart(s, ' ', [&steps](std::string_view part) {
    const auto colon = part.find(':');
    if (colon == std::string_view::npos || steps.size() == kMaxSavedSteps) return false;
    const auto before = Number<std::int32_t>(part.substr(0, colon));
    if (!before || *before < 0 || *before > kMaxSavedMoves) return false;
    SavedStep step{*before, {}};
    const bool moves = ForEachPart(part.substr(colon + 1), ',', [&step](std::string_view move) {
      // The longest move is a waste card onto a foundation, "113-111".
      if (move.empty() || move.size() > 7 || step.moves.size() == kMaxStepMoves) return false;
      step.moves.emplace_back(move);
      return true;
    });
    if (!moves) return false;
    steps.push_back(std::move(step));
    return true;
  });
  if (!read) return std::nullopt;
  return steps;
}

template <int R>
std::string PutRow(const SavedGame& s) {
  return RowText(s.rows[R]);
}

template <int R>
bool GetRow(SavedGame& s, std::string_view text) {
  const auto row = ReadRow(text);
  if (row) s.rows[R] = *row;
  return row.has_value();
}

// A number of the section within its bounds.
template <typename T, auto Field, T kLeast, T kMost>
bool GetNumber(SavedGame& s, std::string_view text) {
  const auto n = Number<T>(text);
  if (!n || *n < kLeast || *n > kMost) return false;
  s.*Field = *n;
  return true;
}

template <auto Field, std::size_t kMost>
bool GetCards(SavedGame& s, std::string_view text) {
  auto cards = Cards(text, kMost);
  if (cards) s.*Field = std::move(*cards);
  return cards.has_value();
}

// One key of the section: how it is written, and how it reads (false when its value does not
// read or lies out of its bounds, which makes the whole game unreadable). A saved game has no
// defaults: a section that lacks a key holds no game.
struct Key {
  const char* name;
  std::string (*put)(const SavedGame&);
  bool (*get)(SavedGame&, std::string_view);
};

// Each key of section "Spiel" once, in the file's order.
constexpr Key kKeys[] = {
    {"Format", [](const SavedGame&) { return std::string(kFormat); },
     [](SavedGame&, std::string_view v) { return v == kFormat; }},
    {"Spielnummer", [](const SavedGame& s) { return std::to_string(s.dealNumber); },
     GetNumber<std::uint32_t, &SavedGame::dealNumber, 1, UINT32_MAX>},
    {"Rückseite", [](const SavedGame& s) { return std::to_string(s.back); },
     GetNumber<int, &SavedGame::back, INT_MIN, INT_MAX>},
    {"Reihe1", PutRow<0>, GetRow<0>},
    {"Reihe2", PutRow<1>, GetRow<1>},
    {"Reihe3", PutRow<2>, GetRow<2>},
    {"Reihe4", PutRow<3>, GetRow<3>},
    {"Reihe5", PutRow<4>, GetRow<4>},
    {"Reihe6", PutRow<5>, GetRow<5>},
    {"Reihe7", PutRow<6>, GetRow<6>},
    {"Reihe8", PutRow<7>, GetRow<7>},
    {"Ablage",
     [](const SavedGame& s) {
       return Join(std::vector<int>(s.foundations.begin(), s.foundations.end()));
     },
     [](SavedGame& s, std::string_view v) {
       const auto tops = Cards(v, 8, true);
       if (!tops || tops->size() != 8) return false;
       std::copy(tops->begin(), tops->end(), s.foundations.begin());
       return true;
     }},
    {"Talon", [](const SavedGame& s) { return Join(s.stock); }, GetCards<&SavedGame::stock, 104>},
    {"Abwurf", [](const SavedGame& s) { return Join(s.waste); }, GetCards<&SavedGame::waste, 104>},
    {"Schritte", [](const SavedGame& s) { return StepsText(s.steps); },
     [](SavedGame& s, std::string_view v) {
       auto steps = ReadSteps(v);
       if (steps) s.steps = std::move(*steps);
       return steps.has_value();
     }},
    // Read after the steps it counts.
    {"Gemacht", [](const SavedGame& s) { return std::to_string(s.done); },
     [](SavedGame& s, std::string_view v) {
       const auto done = Number<std::size_t>(v);
       if (!done || *done > s.steps.size()) return false;
       s.done = *done;
       return true;
     }},
    {"Züge", [](const SavedGame& s) { return std::to_string(s.moves); },
     GetNumber<std::int32_t, &SavedGame::moves, 0, kMaxSavedMoves>},
    {"Sekunden", [](const SavedGame& s) { return std::to_string(s.seconds); },
     GetNumber<std::int64_t, &SavedGame::seconds, 0, kMaxSavedSeconds>},
    {"Hilfe", [](const SavedGame& s) { return std::string(SwitchText(s.helped)); },
     [](SavedGame& s, std::string_view v) {
       s.helped = v == SwitchText(true);
       return true;
     }},
};

}  // namespace

void PutSavedGame(ProfileFile& f, const SavedGame& s) {
  f.removeSection(kGameSection);
  for (const Key& k : kKeys) f.set(kGameSection, k.name, k.put(s));
}

std::optional<SavedGame> GetSavedGame(const ProfileFile& f) {
  SavedGame s;
  for (const Key& k : kKeys) {
    if (!k.get(s, f.getWhole(kGameSection, k.name).value_or(std::string()))) return std::nullopt;
  }
  return s;
}

std::optional<SavedGame> ReadSavedGame(const std::string& secondFile) {
  return GetSavedGame(ReadSecondFile(secondFile));
}

}  // namespace morva
