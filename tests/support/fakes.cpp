// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fakes.h"

#include "board/play.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

namespace morva::test {

int RecordingSound::count(const std::string& name) const {
  return static_cast<int>(std::count(played.begin(), played.end(), name));
}

float ScriptedRandom::next() {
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
  const unsigned long long v = state_ * 2685821657736338717ULL;
  return static_cast<float>(v >> 40) / 16777216.0f;
}

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string CheckCardsAccountedFor(const Game& g) {
  std::array<int, 52> count{};
  std::ostringstream problems;
  for (int i = 0; i < 104; ++i) {
    const int id = CellCard(g.session.position(), i);
    if (id != kNoCard) {
      if (id < 0 || id > 51)
        problems << "cell " << i << " holds " << id << "; ";
      else
        ++count[id];
    }
  }
  for (int f = kFirstFoundation; f <= kLastFoundation; ++f) {
    const int top = CellCard(g.session.position(), f);
    if (top == kNoCard) continue;
    for (int rank = 1; rank <= top / 4 + 1; ++rank) ++count[(rank - 1) * 4 + top % 4];
  }
  for (int k = 0; k < g.session.position().stockCount; ++k) ++count[g.session.position().stock[k]];
  for (int k = 0; k < g.session.position().wasteCount; ++k) ++count[g.session.position().waste[k]];
  for (int id = 0; id < 52; ++id) {
    if (count[id] != 2) problems << "card " << id << " x" << count[id] << "; ";
  }
  // The cells are the picture of the position; they never say something else.
  problems << CellsDisagree(g);
  return problems.str();
}

std::string CellsDisagree(const Game& g) {
  const CellArray shown = Shown(g.session.position(), AppearanceOf(g), OverlayOf(g));
  for (int i = 0; i < kCellCount; ++i) {
    const Cell& c = g.board[i];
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
  if (g.board.stacking != shown.stacking) return "the stacking differs";
  return {};
}

}  // namespace morva::test
