// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/card_names.h"

#include "cards/wording.h"
#include "game/cells.h"

namespace morva {

// Puts cards, cells and moves into German words, built from wording templates whose %1 and %2 are
// filled in. Cell and move descriptions both take their card names from the one function here, and
// they read the position they are given without changing it. Row and foundation numbers are spoken
// from 1, though the code counts them from 0.
std::string CardName(CardId card) {
  static const char* const kSuits[4] = {
      MORVA_WORDING("CardNames", "Kreuz"), MORVA_WORDING("CardNames", "Karo"),
      MORVA_WORDING("CardNames", "Herz"), MORVA_WORDING("CardNames", "Pik")};
  // The order of both tables is fixed by the card id: suit is id % 4, rank is id / 4. Id 26 gives
  // suit 2 and rank 6, "Herz Sieben".
  static const char* const kRanks[13] = {
      MORVA_WORDING("CardNames", "Ass"),    MORVA_WORDING("CardNames", "Zwei"),
      MORVA_WORDING("CardNames", "Drei"),   MORVA_WORDING("CardNames", "Vier"),
      MORVA_WORDING("CardNames", "Fünf"),   MORVA_WORDING("CardNames", "Sechs"),
      MORVA_WORDING("CardNames", "Sieben"), MORVA_WORDING("CardNames", "Acht"),
      MORVA_WORDING("CardNames", "Neun"),   MORVA_WORDING("CardNames", "Zehn"),
      MORVA_WORDING("CardNames", "Bube"),   MORVA_WORDING("CardNames", "Dame"),
      MORVA_WORDING("CardNames", "König")};
  // Covers kNoCard too, before either table is indexed.
  if (card < 0 || card > 51) return {};
  //: %1 is the suit, %2 the rank: "Herz Sieben"
  return Filled(Wording("CardNames", "%1 %2"),
                {Wording("CardNames", kSuits[card % 4]), Wording("CardNames", kRanks[card / 4])});
}

std::string CellName(const Position& p, int cell) {
  const CardId id = CellCard(p, cell);
  // Adds the card to a place already put into words. A face-down card is never named, so the
  // listener learns no more than the table shows.
  const auto card = [&](const std::string& where) {
    if (id == kNoCard) return where;
    if (!CellOpen(p, cell)) return Filled(Wording("CardNames", "verdeckte Karte, %1"), {where});
    return Filled(Wording("CardNames", "%1, offen, %2"), {CardName(id), where});
  };
  if (IsRowCell(cell)) {
    // Cell 30 is 30 / 13 = 2, spoken as "Reihe 3".
    const std::string n = std::to_string(RowOf(cell) + 1);
    return id == kNoCard ? Filled(Wording("CardNames", "leere Reihe %1"), {n})
                         : card(Filled(Wording("CardNames", "Reihe %1"), {n}));
  }
  if (IsFoundation(cell)) {
    const std::string n = std::to_string(cell - kFirstFoundation + 1);
    return id == kNoCard ? Filled(Wording("CardNames", "leere Ablage %1"), {n})
                         : card(Filled(Wording("CardNames", "Ablage %1"), {n}));
  }
  if (cell == kStockCell) {
    // The stock is described by its count alone, with its own wording for a single card.
    const int n = p.stockCount;
    if (n == 0) return Wording("CardNames", "leerer Stapel");
    return Filled(n == 1 ? Wording("CardNames", "Stapel, %1 Karte")
                         : Wording("CardNames", "Stapel, %1 Karten"),
                  {std::to_string(n)});
  }
  if (cell == kWasteTopCell) {
    return id == kNoCard ? Wording("CardNames", "leerer Abwurf")
                         : card(Wording("CardNames", "Abwurf"));
  }
  // Every index not matched above ends here, not just kWasteBelowCell.
  return id == kNoCard ? Wording("CardNames", "leerer Abwurf, darunter")
                       : card(Wording("CardNames", "Abwurf, darunter"));
}

namespace {

CardId TopOf(const Position& p, const Place& at) {
  switch (at.kind) {
    case PlaceKind::Row:
      return p.rows[at.index].top();
    case PlaceKind::Foundation:
      return p.foundations[at.index];
    case PlaceKind::Waste:
      return p.wasteTop();
  }
  return kNoCard;
}

}  // namespace

// The position must be the one before the move: the card is read from the top of its source, which
// the move changes.
std::string MoveInWords(const Position& p, const Move& m) {
  if (m.kind == MoveKind::Turn) return Wording("Hints", "Karte vom Stapel ziehen");
  if (m.kind == MoveKind::TurnBack) return Wording("Hints", "Abwurf zurück auf den Stapel");
  const std::string card = CardName(TopOf(p, m.from));
  const CardId onto = TopOf(p, m.to);
  //: %1 the card moved, %2 the card it is put on: "Herz Neun auf Kreuz Zehn"
  if (onto != kNoCard) return Filled(Wording("Hints", "%1 auf %2"), {card, CardName(onto)});
  // From here on the target is empty, so the place is named instead of a card.
  if (m.to.kind == PlaceKind::Foundation) {
    return Filled(Wording("Hints", "%1 auf eine freie Ablage"), {card});
  }
  return Filled(Wording("Hints", "%1 in die leere Reihe %2"),
                {card, std::to_string(m.to.index + 1)});
}

}  // namespace morva
