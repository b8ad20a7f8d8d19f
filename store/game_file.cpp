// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/game_file.h"

#include <charconv>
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

std::string RowKey(int r) {
  return "Reihe" + std::to_string(r + 1);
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

}  // namespace

void PutSavedGame(ProfileFile& f, const SavedGame& s) {
  f.removeSection(kGameSection);
  const auto put = [&f](std::string_view key, const std::string& value) {
    f.set(kGameSection, key, value);
  };
  put("Format", std::string(kFormat));
  put("Spielnummer", std::to_string(s.dealNumber));
  put("Rückseite", std::to_string(s.back));
  for (int r = 0; r < 8; ++r) put(RowKey(r), RowText(s.rows[r]));
  put("Ablage", Join(std::vector<int>(s.foundations.begin(), s.foundations.end())));
  put("Talon", Join(s.stock));
  put("Abwurf", Join(s.waste));
  put("Schritte", StepsText(s.steps));
  put("Gemacht", std::to_string(s.done));
  put("Züge", std::to_string(s.moves));
  put("Sekunden", std::to_string(s.seconds));
  put("Hilfe", s.helped ? "True" : "False");
}

std::optional<SavedGame> GetSavedGame(const ProfileFile& f) {
  const auto value = [&f](std::string_view key) {
    return f.getWhole(kGameSection, key).value_or(std::string());
  };
  if (value("Format") != kFormat) return std::nullopt;
  SavedGame s;
  const auto number = Number<std::uint32_t>(value("Spielnummer"));
  const auto back = Number<int>(value("Rückseite"));
  const auto foundations = Cards(value("Ablage"), 8, true);
  const auto stock = Cards(value("Talon"), 104);
  const auto waste = Cards(value("Abwurf"), 104);
  const auto steps = ReadSteps(value("Schritte"));
  const auto done = Number<std::size_t>(value("Gemacht"));
  const auto moves = Number<std::int32_t>(value("Züge"));
  const auto seconds = Number<std::int64_t>(value("Sekunden"));
  if (!number || !back || !foundations || foundations->size() != 8 || !stock || !waste || !steps ||
      !done || !moves || !seconds || *number == 0 || *done > steps->size() || *moves < 0 ||
      *moves > kMaxSavedMoves || *seconds < 0 || *seconds > kMaxSavedSeconds) {
    return std::nullopt;
  }
  for (int r = 0; r < 8; ++r) {
    const auto row = ReadRow(value(RowKey(r)));
    if (!row) return std::nullopt;
    s.rows[r] = *row;
  }
  s.dealNumber = *number;
  s.back = *back;
  for (int i = 0; i < 8; ++i) s.foundations[i] = (*foundations)[i];
  s.stock = *stock;
  s.waste = *waste;
  s.steps = *steps;
  s.done = *done;
  s.moves = *moves;
  s.seconds = *seconds;
  s.helped = value("Hilfe") == "True";
  return s;
}

std::optional<std::string> WriteSavedGame(const std::string& secondFile, const SavedGame& s) {
  return UpdateSecondFile(secondFile, [&s](ProfileFile& f) { PutSavedGame(f, s); });
}

std::optional<std::string> ClearSavedGame(const std::string& secondFile) {
  ProfileFile f = ReadSecondFile(secondFile);
  const std::string before = f.serialize();
  f.removeSection(kGameSection);
  // Most actions of a game without a saved game leave nothing to clear: no write.
  const std::string after = f.serialize();
  if (after == before) return std::nullopt;
  return WriteFileAtomic(secondFile, after);
}

std::optional<SavedGame> ReadSavedGame(const std::string& secondFile) {
  return GetSavedGame(ReadSecondFile(secondFile));
}

}  // namespace morva
