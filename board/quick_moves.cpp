#include "board/play.h"
#include "game/rules.h"

namespace morva {

Place PlaceOfCell(int cell) {
  if (cell == kWasteTopCell) return WastePlace();
  if (IsFoundation(cell)) return FoundationPlace(cell - kFirstFoundation);
  return RowPlace(RowOf(cell));
}

std::optional<Move> QuickMove(const Game& g, int cell) {
  if (cell < 0 || cell >= kCellCount || g.board[cell].CanPickUp != 1) return std::nullopt;
  const Place from = PlaceOfCell(cell);
  for (int f = 0; f < kFoundationCount; ++f) {
    const Move m = Move::Card(from, FoundationPlace(f));
    if (IsLegal(g.pos, m)) return m;
  }
  for (int r = 0; r < kRowCount; ++r) {
    const Move m = Move::Card(from, RowPlace(r));
    if (g.pos.rows[r].count > 0 && IsLegal(g.pos, m)) return m;
  }
  return std::nullopt;
}

bool PlayMove(Game& g, const Move& m) {
  CancelDrag(g);
  if (!IsLegal(g.pos, m)) return false;
  const Position before = g.pos;
  std::vector<Move> made{m};
  MakeMove(g, m);
  if (g.option(Switch::Collector)) AutoCollect(g, &made);
  FinishAction(g, before, std::move(made));
  CheckWin(g);
  return true;
}

bool DoubleClick(Game& g, int cell) {
  const auto m = QuickMove(g, cell);
  return m && PlayMove(g, *m);
}

}  // namespace morva
