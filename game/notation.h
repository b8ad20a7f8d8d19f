// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Moves as text, in board cells: "S" is a click on the stock (a turn, or the turn-back when the
// stock is empty); "A-B" moves the card in board cell A (a row's top card, 0..103, or the waste
// top, 113) to the board cell B it lands in (a foundation 104..111; on a row, the cell after that
// row's top card, or the row's first cell when the row is empty). Anyone can check a solution
// with a program of their own.

#include <optional>
#include <string>
#include <string_view>

#include "game/cells.h"
#include "game/move.h"
#include "game/position.h"

namespace morva {

std::string MoveText(const Position& p, const Move& m);
// The legal move of this position that the text names; nothing for anything else.
std::optional<Move> ParseMove(const Position& p, std::string_view text);

}  // namespace morva
