#include <string>

#include "board/play.h"
#include "game/notation.h"
#include "game/rules.h"

namespace morva {

void ShowCardMove(Game& g, const Position& before, const Move& m) {
  const CardId card = MovingCard(before, m);
  const int landing = LandingCell(before, m);
  if (m.to.kind == PlaceKind::Row && before.rows[m.to.index].count > 0) {
    g.board[landing - 1].CanPickUp = 0;
  }
  DrawCell(g, landing, card, kFaceUp);
  if (m.to.kind == PlaceKind::Foundation) g.board[landing].CanPickUp = 0;
  CompleteMove(g, SourceCell(before, m));
}

namespace {

// What a cell shows and holds for a position.
struct Expected {
  CardId card = kNoCard;
  bool open = false;
  bool pickable = false;
  bool visible = false;
  CardId picture = kNoCard;  // painted with DrawCell's rules
  int mode = kFaceDown;
};

Expected Card(CardId card, bool open, bool pickable) {
  return Expected{card, open, pickable, true, card, open ? kFaceUp : kFaceDown};
}

Expected Marker(CardId marker) {
  return Expected{kNoCard, false, false, true, marker, kFaceDown};
}

std::array<Expected, kCellCount> ExpectedCells(const Position& p) {
  std::array<Expected, kCellCount> e{};
  for (int r = 0; r < kRowCount; ++r) {
    const Row& row = p.rows[r];
    for (int k = 0; k < row.count; ++k) {
      e[RowStart[r] + k] = Card(row.cards[k], k >= row.closed, k == row.count - 1);
    }
    // An emptied row start shows its marker; a deal never leaves one empty.
    if (row.count == 0) e[RowStart[r]] = Marker(kEmptyCellMarker);
  }
  for (int f = 0; f < kFoundationCount; ++f) {
    const CardId top = p.foundations[f];
    e[kFirstFoundation + f] = top == kNoCard ? Marker(kEmptyCellMarker) : Card(top, true, false);
  }
  e[kStockCell] = p.stockCount ? Card(p.stockTop(), false, false) : Marker(kEmptyPileMarker);
  e[kWasteTopCell] = p.wasteCount ? Card(p.wasteTop(), true, true) : Marker(kEmptyPileMarker);
  e[kWasteBelowCell] =
      p.wasteCount >= 2 ? Card(p.waste[p.wasteCount - 2], true, false) : Marker(kEmptyPileMarker);
  return e;
}

Picture PictureOf(const Game& g, const Expected& e) {
  if (e.picture == kNoCard) return Picture{};
  if (e.picture < 52 && e.mode == kFaceDown && !g.option(Switch::ShowCards)) {
    return Picture{g.BackDesign, kFaceDown, g.EmptyColor};
  }
  return Picture{e.picture, e.picture < 52 ? kFaceUp : e.mode, g.EmptyColor};
}

}  // namespace

void ShowPosition(Game& g) {
  const auto expected = ExpectedCells(g.pos);
  for (int i = 0; i < kCellCount; ++i) {
    const Expected& e = expected[i];
    Cell& c = g.board[i];
    const Cell old = c;
    c.CardId = e.card;
    c.IsOpen = e.open;
    c.CanPickUp = e.pickable ? 1 : 0;
    if (e.visible) c.picture = PictureOf(g, e);
    c.visible = e.visible;
    const Point home = CellHome(i);
    c.left = home.x;
    c.top = home.y;
    if (!(old.picture == c.picture) || old.visible != c.visible || old.left != c.left ||
        old.top != c.top) {
      NotifyCell(g.board, i);
    }
  }
  // Each row's cards lie on the ones before them, the waste top on the card beneath it.
  for (int i = 0; i < 104; ++i) {
    if (g.board[i].visible) BringToFront(g.board, i);
  }
  BringToFront(g.board, kWasteTopCell);
}

std::string CellsDisagree(const Game& g) {
  const auto expected = ExpectedCells(g.pos);
  const bool victory = VictoryRunning(g);
  for (int i = 0; i < kCellCount; ++i) {
    const Expected& e = expected[i];
    const Cell& c = g.board[i];
    const std::string where = "cell " + std::to_string(i) + ": ";
    if (!victory && c.visible != e.visible) return where + "shown " + std::to_string(c.visible);
    if (e.card != kNoCard) {
      if (c.CardId != e.card) return where + "holds " + std::to_string(c.CardId);
      if (c.IsOpen != e.open) return where + "open " + std::to_string(c.IsOpen);
    } else if (c.CardId != kNoCard) {
      return where + "holds " + std::to_string(c.CardId) + " for none";
    }
    if ((c.CanPickUp == 1) != e.pickable) return where + "pickable " + std::to_string(c.CanPickUp);
    if (e.visible) {
      if (!(c.picture == PictureOf(g, e))) {
        return where + "shows " + std::to_string(c.picture.number);
      }
    }
  }
  return {};
}

}  // namespace morva
