#pragma once
// The status line's text: moves, game time, cards left in the stock and the deal's number.

#include <QString>

#include "board/game.h"

namespace morva {

// Cards still in the stock.
int StockCardsLeft(const Game& g);

// Seconds since the deal, on the game clock.
std::int64_t GameSeconds(const Game& g);

// "Züge: 12   Zeit: 3:05   Stapel: 40   Spiel Nr. 123456"; without a deal number, no last part.
QString StatusText(const Game& g);

}  // namespace morva
