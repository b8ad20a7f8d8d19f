// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader and the hint say of a card, a cell or a move.

#include <string>

#include "cards/cards.h"
#include "game/move.h"
#include "game/position.h"

namespace morva {

std::string CardName(CardId card);  // "Herz Sieben"
// "Herz Sieben, offen, Reihe 3", "verdeckte Karte, Reihe 3", "leere Ablage 2", "Stapel, 40 Karten"
std::string CellName(const Position& p, int cell);
// A move as a hint says it: "Herz Neun auf Kreuz Zehn", "Pik Ass auf eine freie Ablage",
// "Karo König in die leere Reihe 3", "Karte vom Stapel ziehen", "Abwurf zurück auf den Stapel".
std::string MoveInWords(const Position& p, const Move& m);

}  // namespace morva
