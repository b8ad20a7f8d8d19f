// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>

#include "board/play.h"

namespace morva {

std::string CardName(CardId card) {
  static const char* const kSuits[4] = {"Kreuz", "Karo", "Herz", "Pik"};
  static const char* const kRanks[13] = {"Ass",  "Zwei", "Drei", "Vier", "Fünf", "Sechs", "Sieben",
                                         "Acht", "Neun", "Zehn", "Bube", "Dame", "König"};
  if (card < 0 || card > 51) return {};
  return std::string(kSuits[card % 4]) + " " + kRanks[card / 4];
}

std::string CellName(const Game& g, int cell) {
  const Position& p = g.session.pos;
  const CardId id = CellCard(p, cell);
  const auto card = [&](const std::string& where) {
    if (id == kNoCard) return where;
    if (!CellOpen(p, cell)) return "verdeckte Karte, " + where;
    return CardName(id) + ", offen, " + where;
  };
  if (IsRowCell(cell)) {
    const std::string row = "Reihe " + std::to_string(RowOf(cell) + 1);
    return id == kNoCard ? "leere " + row : card(row);
  }
  if (IsFoundation(cell)) {
    const std::string place = "Ablage " + std::to_string(cell - kFirstFoundation + 1);
    return id == kNoCard ? "leere " + place : card(place);
  }
  if (cell == kStockCell) {
    const int n = g.session.pos.stockCount;
    return n == 0 ? "leerer Stapel"
                  : "Stapel, " + std::to_string(n) + (n == 1 ? " Karte" : " Karten");
  }
  const std::string waste = cell == kWasteTopCell ? "Abwurf" : "Abwurf, darunter";
  return id == kNoCard ? "leerer " + waste : card(waste);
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

std::string MoveInWords(const Position& p, const Move& m) {
  if (m.kind == MoveKind::Turn) return "Karte vom Stapel ziehen";
  if (m.kind == MoveKind::TurnBack) return "Abwurf zurück auf den Stapel";
  const std::string card = CardName(TopOf(p, m.from));
  const CardId onto = TopOf(p, m.to);
  if (onto != kNoCard) return card + " auf " + CardName(onto);
  if (m.to.kind == PlaceKind::Foundation) return card + " auf eine freie Ablage";
  return card + " in die leere Reihe " + std::to_string(m.to.index + 1);
}

}  // namespace morva
