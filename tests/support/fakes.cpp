// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fakes.h"

#include "board/present.h"
#include "board/resume.h"
#include "game/rules.h"
#include "store/second_file.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

namespace morva::test {

int RecordingSound::count(const std::string& name) const {
  return static_cast<int>(std::count(played.begin(), played.end(), name));
}

float ScriptedRandom::next() {
  // Counts every call, including those answered by `after` once the script has run out.
  ++draws;
  if (script_.empty()) return after;
  const float r = script_.front();
  script_.pop_front();
  return r;
}

float SeededRandom::next() {
  // xorshift64*: top 24 bits, so the float is exact and below 1.
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  // The product wraps modulo 2^64. The shift by 40 then leaves a value from 0 to 16777215, so the
  // largest result is 16777215/16777216. The state must not be zero, because the xor steps would
  // keep it zero; the constructor turns seed 0 into 1.
  const unsigned long long v = state_ * 2685821657736338717ULL;
  return static_cast<float>(v >> 40) / 16777216.0f;
}

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string CheckCardsAccountedFor(const View& v, const Session& s, const Settings& settings) {
  std::array<int, 52> count{};
  std::ostringstream problems;
  for (int i = 0; i < 104; ++i) {
    const int id = CellCard(s.position(), i);
    if (id != kNoCard) {
      if (id < 0 || id > 51)
        problems << "cell " << i << " holds " << id << "; ";
      else
        ++count[id];
    }
  }
  // A foundation shows only its top card, so the cards beneath it are counted from that one. With
  // top 9 the rank runs from 1 to 3 and the ids 1, 5 and 9 each gain one.
  for (int f = kFirstFoundation; f <= kLastFoundation; ++f) {
    const int top = CellCard(s.position(), f);
    if (top == kNoCard) continue;
    for (int rank = 1; rank <= top / 4 + 1; ++rank) ++count[(rank - 1) * 4 + top % 4];
  }
  for (int k = 0; k < s.position().stockCount; ++k) ++count[s.position().stock[k]];
  for (int k = 0; k < s.position().wasteCount; ++k) ++count[s.position().waste[k]];
  // Two copies of each id are in play, so any other total means a card was lost or doubled.
  for (int id = 0; id < 52; ++id) {
    if (count[id] != 2) problems << "card " << id << " x" << count[id] << "; ";
  }
  // The cells are the picture of the position; they never say something else.
  problems << CellsDisagree(v, s, settings);
  return problems.str();
}

// Reports the first difference only, cell by cell, then the stacking. A hidden cell's picture is
// not compared, but its place is.
std::string CellsDisagree(const View& v, const Session& s, const Settings& settings) {
  // The overlay comes from the view itself, while the position and the appearance come from the
  // session and the settings.
  const CellArray shown = Shown(s.position(), AppearanceOf(settings), OverlayOf(v));
  for (int i = 0; i < kCellCount; ++i) {
    const Cell& c = v.cells[i];
    const std::string where = "cell " + std::to_string(i) + ": ";
    if (c.visible != shown[i].visible) return where + "shown " + std::to_string(c.visible);
    if (c.visible && !(c.picture == shown[i].picture)) {
      return where + "shows " + std::to_string(c.picture.number) + " mode " +
             std::to_string(c.picture.mode);
    }
    if (!(Point{c.left, c.top} == Point{shown[i].left, shown[i].top})) {
      return where + "at " + std::to_string(c.left) + "," + std::to_string(c.top);
    }
  }
  if (v.cells.stacking != shown.stacking) return "the stacking differs";
  return {};
}

void LoadFiles(Fixture& f) {
  LoadSettings(f.settings(), f.dates, f.clock.today());
  // The path derives from iniPath, which must be set before this call. One reading serves both the
  // statistics and the options.
  const ProfileFile second = ReadSecondFile(SecondFilePath(f.settings().iniPath));
  f.session().restoreStatistics(GetStatistics(second));
  f.tableOptions() = GetTableOptions(second);
}

bool CanResume(const Settings& settings) {
  const auto saved = ReadSavedGame(SecondFilePath(settings.iniPath));
  // An absent saved game ends the test before the dereference.
  return saved && morva::CanResume(*saved);
}

void StartIn(Fixture& f, const std::string& folder) {
  f.settings().appDir = folder + "/";
  f.settings().iniPath = f.settings().appDir + "Morva.ini";
  WriteDefaultIni(f.settings(), f.dates, f.clock.today());
  LoadFiles(f);
  // Comes after LoadFiles, which fills the settings from the file.
  f.settings().switches.sound = false;
}

std::optional<std::string> SaveGame(const Saver& saver, const Session& session,
                                    const std::string& iniPath) {
  // Nothing to save gives the same empty result as a save without an error.
  if (iniPath.empty() || !IsWhole(session.position())) return std::nullopt;
  // The very write the program makes after an action, made here and now.
  return saver.progressJob()();
}

}  // namespace morva::test
