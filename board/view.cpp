// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>

#include "board/play.h"
#include "game/notation.h"
#include "game/rules.h"

namespace morva {

namespace {

// What a cell shows and stands for in a position.
struct Expected {
  CardId card = kNoCard;
  bool open = false;
  // Set for the last card of a row and for the waste's top; CanPickUp() also asks for an open
  // card.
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

// The one derivation of a cell from a position: CellCard(), CellOpen(), CanPickUp(),
// ShowPosition() and CellsDisagree() all read it. What is neither row, foundation, stock nor waste
// top counts as the lower waste cell, so i must be a real cell.
Expected ExpectedCell(const Position& p, int i) {
  if (IsRowCell(i)) {
    const Row& row = p.rows[RowOf(i)];
    const int k = i - RowStart[RowOf(i)];
    // With count 5 and closed 3, cards 0 to 2 lie face down, 3 and 4 are open, and only 4 can be
    // picked up.
    if (k < row.count) return Card(row.cards[k], k >= row.closed, k == row.count - 1);
    // An emptied row start shows its marker; a deal never leaves one empty.
    return k == 0 ? Marker(kEmptyCellMarker) : Expected{};
  }
  if (IsFoundation(i)) {
    const CardId top = p.foundations[i - kFirstFoundation];
    return top == kNoCard ? Marker(kEmptyCellMarker) : Card(top, true, false);
  }
  if (i == kStockCell) {
    return p.stockCount ? Card(p.stockTop(), false, false) : Marker(kEmptyPileMarker);
  }
  if (i == kWasteTopCell) {
    return p.wasteCount ? Card(p.wasteTop(), true, true) : Marker(kEmptyPileMarker);
  }
  return p.wasteCount >= 2 ? Card(p.waste[p.wasteCount - 2], true, false)
                           : Marker(kEmptyPileMarker);
}

// Numbers below 52 are faces and follow the ShowCards switch: a closed card shows the back design,
// or its face when the switch is on. Markers such as 53 and 68 keep their own mode either way.
Picture PictureOf(const Game& g, const Expected& e) {
  if (e.picture == kNoCard) return Picture{};
  if (e.picture < 52 && e.mode == kFaceDown && !g.option(Switch::ShowCards)) {
    return Picture{g.BackDesign, kFaceDown, g.EmptyColor};
  }
  return Picture{e.picture, e.picture < 52 ? kFaceUp : e.mode, g.EmptyColor};
}

// A card left its cell: the cell empties; the card beneath turns up, or the row start shows its
// marker, or the waste's next card comes up.
void CompleteMove(Game& g, const Position& before, const Position& after, int source) {
  ShowCell(g.board, source, false);
  const Point home = CellHome(source);
  MoveCell(g.board, source, home.x, home.y);
  if (source == kWasteTopCell) {
    WasteStep(g, after);
  } else if (IsRowStart(source)) {
    // Must be asked before the last branch: for a row start, cell source - 1 is not part of the
    // same row.
    DrawCell(g, source, kEmptyCellMarker, kFaceDown);
  } else {
    // Drawn face up even if it was closed in before, since it is now the last card of its row.
    DrawCell(g, source - 1, CellCard(before, source - 1), kFaceUp);
  }
}

void ShowCardMove(Game& g, const Position& before, const Position& after, const Move& m) {
  // The landing cell, the card and the source are all read from before; in after the card has
  // already left its place.
  DrawCell(g, LandingCell(before, m), MovingCard(before, m), kFaceUp);
  CompleteMove(g, before, after, SourceCell(before, m));
}

void ShowStockMove(Game& g, const Position& before, const Position& p, const Move& m) {
  if (m.kind == MoveKind::Turn) {
    // The card that was on top of the waste slides to the lower cell, and the newly turned one
    // takes the top. On an empty waste there is nothing to slide, so the lower cell gets the
    // marker.
    if (before.wasteCount != 0) {
      DrawCell(g, kWasteBelowCell, before.wasteTop(), kFaceUp);
    } else {
      DrawCell(g, kWasteBelowCell, kEmptyPileMarker, kFaceDown);
    }
    DrawCell(g, kWasteTopCell, p.wasteTop(), kFaceUp);
    DrawCell(g, kStockCell, p.stockCount > 0 ? p.stockTop() : kEmptyPileMarker, kFaceDown);
    if (g.option(Switch::Sound)) PlayWave(g, "deal.wav");
  } else {
    // Any other kind that is not a card move empties both waste cells and shows the stock again,
    // so p must have a stock card here.
    DrawCell(g, kWasteBelowCell, kEmptyPileMarker, kFaceDown);
    DrawCell(g, kWasteTopCell, kEmptyPileMarker, kFaceDown);
    DrawCell(g, kStockCell, p.stockTop(), kFaceDown);
  }
}

}  // namespace

CardId CellCard(const Position& p, int cell) {
  return ExpectedCell(p, cell).card;
}

bool CellOpen(const Position& p, int cell) {
  return ExpectedCell(p, cell).open;
}

bool CanPickUp(const Position& p, int cell) {
  // CellCard() and CellOpen() have no such check; their callers must pass 0 to kCellCount - 1.
  if (cell < 0 || cell >= kCellCount) return false;
  const Expected e = ExpectedCell(p, cell);
  return e.pickable && e.open;
}

void WasteStep(Game& g, const Position& p) {
  const int n = p.wasteCount;
  if (n == 0) {
    DrawCell(g, kWasteTopCell, kEmptyPileMarker, kFaceDown);
    DrawCell(g, kWasteBelowCell, kEmptyPileMarker, kFaceDown);
    return;
  }
  // With a single waste card the lower cell shows the marker and the top cell shows waste[0].
  DrawCell(g, kWasteBelowCell, n >= 2 ? p.waste[n - 2] : kEmptyPileMarker,
           n >= 2 ? kFaceUp : kFaceDown);
  DrawCell(g, kWasteTopCell, p.waste[n - 1], kFaceUp);
}

void ShowMove(Game& g, const Position& before, const Move& m) {
  const Position after = Apply(before, m);
  if (m.kind == MoveKind::Card) {
    ShowCardMove(g, before, after, m);
  } else {
    ShowStockMove(g, before, after, m);
  }
}

void ShowOutcome(Game& g, const Outcome& o) {
  Position p = o.before;
  for (std::size_t i = 0; i < o.moves.size(); ++i) {
    const Move& m = o.moves[i];
    // The collector's cards glide from where they lay; the player's own lie where they were put.
    const bool collected = i >= o.firstCollected;
    // Taken from p before ApplyInPlace() below advances it, because each move is read against the
    // position its predecessors left. With firstCollected = 1, move 0 is the player's and moves 1
    // onward are reported as arriving from this point.
    const Point from = CellHome(SourceCell(p, m));
    ShowMove(g, p, m);
    if (collected && g.board.view) g.board.view->cellArrived(kFirstFoundation + m.to.index, from);
    ApplyInPlace(p, m);
  }
}

// Brings every cell in line with the session's position, whatever it showed before. Listeners are
// notified only of cells whose picture, visibility or place really changed.
void ShowPosition(Game& g) {
  const Position& p = g.session.position();
  for (int i = 0; i < kCellCount; ++i) {
    const Expected e = ExpectedCell(p, i);
    Cell& c = g.board[i];
    const Cell old = c;
    // A hidden cell keeps its last picture, which is why CellsDisagree() compares pictures only
    // where the cell should be visible.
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
    // Rising order matters: each call puts its cell above those raised earlier, so the later cards
    // of a row end on top.
    if (g.board[i].visible) BringToFront(g.board, i);
  }
  BringToFront(g.board, kWasteTopCell);
}

// Compares the cells with what the position calls for and describes the first mismatch, such as
// "cell 7: shown 0"; an empty string means they agree. Visibility is not compared while the
// victory runs, but pictures still are.
std::string CellsDisagree(const Game& g) {
  const bool victory = VictoryRunning(g);
  for (int i = 0; i < kCellCount; ++i) {
    const Expected e = ExpectedCell(g.session.position(), i);
    const Cell& c = g.board[i];
    const std::string where = "cell " + std::to_string(i) + ": ";
    if (!victory && c.visible != e.visible) return where + "shown " + std::to_string(c.visible);
    if (e.visible && !(c.picture == PictureOf(g, e))) {
      return where + "shows " + std::to_string(c.picture.number) + " mode " +
             std::to_string(c.picture.mode);
    }
  }
  return {};
}

}  // namespace morva
