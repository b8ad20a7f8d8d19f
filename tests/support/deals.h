#pragma once
// Deals with a known deck, and builds positions from it.

#include "board/play.h"
#include "support/fakes.h"

namespace morva::test {

// A generator that leaves the deck in order: Deck[k] = k mod 52, so the deal is known.
inline void DealInOrder(Fixture& f) {
  f.random.after = 0.9999f;
  NewGame(f.game);
}

constexpr CardId Card(int rank, int suit) {
  return 4 * (rank - 1) + suit;
}
inline constexpr int kClubs = 0, kDiamonds = 1, kHearts = 2, kSpades = 3;

}  // namespace morva::test

namespace morva::test {

// Puts a chosen card into a cell, open and on top, as a position for a test.
inline void Place(Game& g, int cell, CardId card, bool open = true) {
  g.board[cell].CardId = card;
  g.board[cell].IsOpen = open;
  g.board[cell].CanPickUp = open ? 1 : 0;
  g.board[cell].picture = Picture{card, open ? kFaceUp : kFaceDown, g.EmptyColor};
  BringToFront(g.board, cell);
  ShowCell(g.board, cell, true);
}

// Puts a card on a row as its new open top; the card beneath it is covered.
inline void PutOnRow(Game& g, int cell, CardId card) {
  if (cell % 13 != 0) g.board[cell - 1].CanPickUp = 0;
  Place(g, cell, card);
}

}  // namespace morva::test
