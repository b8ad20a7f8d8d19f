// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/rules.h"

#include <limits>

namespace morva {

namespace {

// The placement rules of two cards are the card table's; positions only say where cards lie.
const CardTable& kTable = Cards();

bool FitsRow(CardId moving, CardId target) {
  return FitsOnRow(kTable, moving, target);
}

bool FitsFoundation(CardId moving, CardId top) {
  return FitsOnFoundation(kTable, moving, top);
}

bool RowTopOpen(const Row& r) {
  return r.count > 0 && r.closed < r.count;
}

// Checks the index before using it, so a move with a place off the board is refused rather than
// read out of bounds. An empty row takes any card; a full one takes none, even if the card would
// fit.
bool FitsTarget(const Position& p, CardId card, const Place& to) {
  if (to.kind == PlaceKind::Foundation) {
    return to.index < kFoundationCount && FitsFoundation(card, p.foundations[to.index]);
  }
  if (to.kind != PlaceKind::Row || to.index >= kRowCount) return false;
  const Row& row = p.rows[to.index];
  if (row.count == 0) return true;
  return row.count < kRowCapacity && FitsRow(card, row.top());
}

}  // namespace

// A foundation as source gives no card, which is what makes IsLegal() refuse to take cards back
// from there.
CardId MovingCard(const Position& p, const Move& m) {
  if (m.kind != MoveKind::Card) return kNoCard;
  if (m.from.kind == PlaceKind::Waste) return p.wasteTop();
  if (m.from.kind != PlaceKind::Row || m.from.index >= kRowCount) return kNoCard;
  const Row& row = p.rows[m.from.index];
  return RowTopOpen(row) ? row.top() : kNoCard;
}

bool IsLegal(const Position& p, const Move& m) {
  switch (m.kind) {
    case MoveKind::Turn:
      return p.stockCount > 0;
    case MoveKind::TurnBack:
      // Only an empty stock allows the turn-back, and ApplyInPlace() relies on it when it fills
      // the stock from the start.
      return p.stockCount == 0 && p.wasteCount > 0;
    case MoveKind::Card:
      break;
  }
  const CardId card = MovingCard(p, m);
  if (card == kNoCard) return false;
  if (m.from == m.to) return false;
  return FitsTarget(p, card, m.to);
}

// The order is fixed: the rows' top cards, then the waste's, then the stock, and for each card the
// foundations before the rows. An ace gets a separate move for each empty foundation, so eight of
// them give eight moves.
MoveList LegalMoves(const Position& p) {
  MoveList list;
  const auto targets = [&](const Place& from, CardId card) {
    for (int f = 0; f < kFoundationCount; ++f) {
      if (FitsFoundation(card, p.foundations[f])) list.push(Move::Card(from, FoundationPlace(f)));
    }
    for (int r = 0; r < kRowCount; ++r) {
      const Place to = RowPlace(r);
      // A row is no target for its own card, as in IsLegal().
      if (!(to == from) && FitsTarget(p, card, to)) list.push(Move::Card(from, to));
    }
  };
  for (int r = 0; r < kRowCount; ++r) {
    if (RowTopOpen(p.rows[r])) targets(RowPlace(r), p.rows[r].top());
  }
  if (p.wasteCount > 0) targets(WastePlace(), p.wasteTop());
  if (p.stockCount > 0) {
    list.push(Move::Turn());
  } else if (p.wasteCount > 0) {
    list.push(Move::TurnBack());
  }
  return list;
}

// Does not check the move: it must be legal for this position, or the counts run below zero or
// past the arrays. Turning the stock leaves the move count as it is.
void ApplyInPlace(Position& p, const Move& m) {
  switch (m.kind) {
    case MoveKind::Turn:
      p.waste[p.wasteCount++] = p.stock[--p.stockCount];
      // The place left behind goes back to -1; otherwise two positions with the same cards could
      // compare as different.
      p.stock[p.stockCount] = -1;
      return;
    case MoveKind::TurnBack:
      // The waste turned over as a whole: its first card is the stock's new top.
      for (int i = 0; i < p.wasteCount; ++i) p.stock[i] = p.waste[p.wasteCount - 1 - i];
      // The count is taken over before the waste is cleared, as it is the number of cards just
      // copied.
      p.stockCount = p.wasteCount;
      p.waste = NoCards<kCardCount>();
      p.wasteCount = 0;
      return;
    case MoveKind::Card:
      break;
  }
  // The card leaves its source before the target is touched. In a row of 3 with 2 closed, taking
  // the top leaves 2 cards, both closed, so the closed count drops to 1 and the new top is open.
  PackedCard card = -1;
  if (m.from.kind == PlaceKind::Waste) {
    card = p.waste[--p.wasteCount];
    p.waste[p.wasteCount] = -1;
  } else {
    Row& row = p.rows[m.from.index];
    card = row.cards[--row.count];
    row.cards[row.count] = -1;
    if (row.count > 0 && row.closed == row.count) --row.closed;  // laid bare: it turns up
  }
  if (m.to.kind == PlaceKind::Foundation) {
    // Overwriting loses nothing: a foundation stores its top only, and the cards beneath follow
    // from it.
    p.foundations[m.to.index] = card;
  } else {
    Row& row = p.rows[m.to.index];
    row.cards[row.count++] = card;
  }
  // The count stops at its largest value rather than wrap to a negative one.
  if (p.moves < std::numeric_limits<std::int32_t>::max()) ++p.moves;
}

Position Apply(const Position& p, const Move& m) {
  Position next = p;
  ApplyInPlace(next, m);
  return next;
}

// Leaves m untouched when it returns false.
bool StockMove(const Position& p, Move& m) {
  if (p.stockCount > 0) {
    m = Move::Turn();
    return true;
  }
  if (p.wasteCount > 0) {
    m = Move::TurnBack();
    return true;
  }
  return false;
}

// The caller starts with a fresh scan, applies each returned move to the position, and passes the
// same scan in again. The scan has already stepped past that row, so a move left unapplied would
// be skipped for this foundation.
bool NextCollectorMove(const Position& p, CollectorScan& scan, Move& m) {
  for (;;) {
    // The row goes back to 0 only when the foundation advances, so a resumed call goes on in the
    // middle of a foundation's rows.
    for (; scan.foundation < kFoundationCount; ++scan.foundation, scan.row = 0) {
      for (; scan.row < kRowCount; ++scan.row) {
        const Row& row = p.rows[scan.row];
        if (!RowTopOpen(row) || !FitsFoundation(row.top(), p.foundations[scan.foundation])) {
          continue;
        }
        m = Move::Card(RowPlace(scan.row), FoundationPlace(scan.foundation));
        ++scan.row;  // the card laid bare lies in a lower cell: this scan does not come back
        scan.movedThisPass = true;
        return true;
      }
    }
    // A pass that moved something may have opened the way for cards it had already looked at, so
    // another starts from the first foundation. The fresh scan has its flag cleared, so a pass
    // without a move ends the search.
    if (!scan.movedThisPass) return false;
    scan = CollectorScan{};
  }
}

bool IsWon(const Position& p) {
  for (const PackedCard top : p.foundations) {
    // The test for -1 comes first because an empty foundation is no index into the table. Eight
    // tops of rank 13 account for all 8 * 13 = 104 cards.
    if (top == -1 || kTable[top].rank != 13) return false;
  }
  return true;
}

}  // namespace morva
