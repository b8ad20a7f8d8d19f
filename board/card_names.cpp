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

}  // namespace morva
