// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/play.h"
#include "game/rules.h"

namespace morva {

std::optional<Move> QuickMove(const Game& g, int cell) {
  if (!CanPickUp(g.session.position(), cell)) return std::nullopt;
  const Place from = PlaceOfCell(cell);
  for (int f = 0; f < kFoundationCount; ++f) {
    const Move m = Move::Card(from, FoundationPlace(f));
    if (IsLegal(g.session.position(), m)) return m;
  }
  for (int r = 0; r < kRowCount; ++r) {
    const Move m = Move::Card(from, RowPlace(r));
    if (g.session.position().rows[r].count > 0 && IsLegal(g.session.position(), m)) return m;
  }
  return std::nullopt;
}

bool PlayMove(Game& g, const Move& m) {
  CancelDrag(g);
  if (!g.session.canPlay() || !IsLegal(g.session.position(), m)) return false;
  g.session.play(m, g.option(Switch::Collector));
  return true;
}

bool DoubleClick(Game& g, int cell) {
  const auto m = QuickMove(g, cell);
  return m && PlayMove(g, *m);
}

}  // namespace morva
