// SPDX-License-Identifier: GPL-3.0-or-later
// The rules over positions and moves: each rule's edges as a table, the collector's scan order,
// deals by number, and thousands of random moves with undo and redo.

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "game/deal_number.h"
#include "game/history.h"
#include "game/notation.h"
#include "game/rules.h"
#include "support/fairness.h"
#include "support/fakes.h"

namespace morva {
namespace {

// Builds small card positions by hand to check the game rules, then checks whole deals and long
// random games. C and the Layout builder turn a few cards into a Position, on which legality,
// applying a move, winning and the collector are tested. The deal tests go from a number to a deck
// to a position. The random game joins these parts: it picks a legal move, lets the collector
// finish the step, records it in a History, then undoes and redoes the whole game against saved
// positions.
constexpr CardId C(int rank, int suit) {  // suit: 0 clubs, 1 diamonds, 2 hearts, 3 spades
  // The ace of clubs is 0 and the king of spades is 4 * 12 + 3 = 51. Both copies of a card share
  // one code, so a deck of 104 cards holds each code twice.
  return 4 * (rank - 1) + suit;
}
constexpr int kClubs = 0, kDiamonds = 1, kHearts = 2, kSpades = 3;

// A position with only the cards a case needs; the rest of the game does not matter here.
struct Layout {
  // Cases that leave a pile out rely on a fresh Position having that pile empty.
  Position p;
  // Replaces the whole row. Cards are listed from the bottom up, so the last one is the top, and
  // closed counts the face-down cards from the bottom: two closed cards out of three leave only
  // the top open.
  Layout& row(int r, std::vector<CardId> cards, int closed = 0) {
    Row& row = p.rows[r];
    row = Row{};
    // Nothing checks the length here, so a case must not list more cards than a row can hold; the
    // longest used is 13.
    for (const CardId c : cards) row.cards[row.count++] = static_cast<PackedCard>(c);
    row.closed = static_cast<std::uint8_t>(closed);
    return *this;
  }
  // A foundation is stored as its top card alone, which gives both suit and height: a king stands
  // for a complete pile.
  Layout& foundation(int f, CardId top) {
    p.foundations[f] = static_cast<PackedCard>(top);
    return *this;
  }
  // Appends, unlike row(), which starts afresh. The last card listed is the waste top, the one
  // that can be played.
  Layout& waste(std::vector<CardId> cards) {
    for (const CardId c : cards) p.waste[p.wasteCount++] = static_cast<PackedCard>(c);
    return *this;
  }
  // The last card listed is the stock's top and is turned first.
  Layout& stock(std::vector<CardId> cards) {
    for (const CardId c : cards) p.stock[p.stockCount++] = static_cast<PackedCard>(c);
    return *this;
  }
};

// A move names places, not cards: what travels is whatever lies on top of the source when the move
// is made.
const Place R0 = RowPlace(0), R1 = RowPlace(1), R2 = RowPlace(2), F0 = FoundationPlace(0),
            F1 = FoundationPlace(1), W = WastePlace();

// One position, one move and the expected verdict; the text is printed when the case fails.
struct RuleCase {
  const char* what;
  Layout layout;
  Move move;
  bool legal;
};

TEST(Rules, EachRuleAndItsEdges) {
  std::vector<CardId> full;  // 13 cards alternating, king down to ace
  // Odd ranks become spades and even ranks hearts, so the colours alternate from the king of
  // spades down to the ace of spades. That makes full[12] a card that fits on the first twelve.
  for (int rank = 13; rank >= 1; --rank) full.push_back(C(rank, rank % 2 ? kSpades : kHearts));
  const RuleCase cases[] = {
      {"red 9 on black 10", Layout().row(0, {C(9, kHearts)}).row(1, {C(10, kSpades)}),
       Move::Card(R0, R1), true},
      {"red 9 on red 10", Layout().row(0, {C(9, kHearts)}).row(1, {C(10, kDiamonds)}),
       Move::Card(R0, R1), false},
      {"black 9 on black 10", Layout().row(0, {C(9, kClubs)}).row(1, {C(10, kSpades)}),
       Move::Card(R0, R1), false},
      {"red 8 on black 10", Layout().row(0, {C(8, kHearts)}).row(1, {C(10, kSpades)}),
       Move::Card(R0, R1), false},
      {"red 10 on black 9", Layout().row(0, {C(10, kHearts)}).row(1, {C(9, kSpades)}),
       Move::Card(R0, R1), false},
      {"a king on an empty row", Layout().row(0, {C(13, kClubs)}), Move::Card(R0, R1), true},
      {"a five on an empty row", Layout().row(0, {C(5, kClubs)}), Move::Card(R0, R1), true},
      {"a card onto its own row", Layout().row(0, {C(10, kSpades), C(9, kHearts)}, 0),
       Move::Card(R0, R0), false},
      {"nothing fits on a 13-card row",
       Layout()
           .row(0, {C(12, kHearts)})
           .row(1, std::vector<CardId>(full.begin(), full.begin() + 13)),
       Move::Card(R0, R1), false},
      {"the 13th card of a row",
       Layout().row(0, {full[12]}).row(1, std::vector<CardId>(full.begin(), full.begin() + 12)),
       Move::Card(R0, R1), true},
      {"a closed top never moves", Layout().row(0, {C(1, kClubs)}, 1), Move::Card(R0, F0), false},
      {"an empty row gives nothing", Layout(), Move::Card(R0, F0), false},
      {"any ace opens an empty foundation",
       Layout().row(0, {C(1, kHearts)}).foundation(0, C(1, kClubs)),
       Move::Card(R0, FoundationPlace(5)), true},
      {"an ace on a foundation that has one",
       Layout().row(0, {C(1, kHearts)}).foundation(0, C(1, kClubs)), Move::Card(R0, F0), false},
      {"a two on an empty foundation", Layout().row(0, {C(2, kHearts)}), Move::Card(R0, F0), false},
      {"the two of its suit", Layout().row(0, {C(2, kHearts)}).foundation(1, C(1, kHearts)),
       Move::Card(R0, F1), true},
      {"a two of another suit", Layout().row(0, {C(2, kDiamonds)}).foundation(1, C(1, kHearts)),
       Move::Card(R0, F1), false},
      {"the twin ace opens a second one",
       Layout().row(0, {C(1, kHearts)}).foundation(0, C(1, kHearts)), Move::Card(R0, F1), true},
      {"nothing after a king", Layout().row(0, {C(1, kHearts)}).foundation(0, C(13, kHearts)),
       Move::Card(R0, F0), false},
      {"the waste top to a row",
       Layout().waste({C(3, kClubs), C(9, kHearts)}).row(1, {C(10, kClubs)}), Move::Card(W, R1),
       true},
      {"the waste top to a foundation", Layout().waste({C(1, kSpades)}), Move::Card(W, F0), true},
      {"an empty waste gives nothing", Layout().row(1, {C(10, kClubs)}), Move::Card(W, R1), false},
      {"nothing goes onto the waste", Layout().row(0, {C(9, kHearts)}), Move::Card(R0, W), false},
      {"a foundation card stays", Layout().foundation(0, C(1, kHearts)), Move::Card(F0, R1), false},
      {"a turn while the stock holds cards", Layout().stock({C(4, kClubs)}), Move::Turn(), true},
      {"no turn from an empty stock", Layout().waste({C(4, kClubs)}), Move::Turn(), false},
      {"the turn-back once the stock is empty", Layout().waste({C(4, kClubs)}), Move::TurnBack(),
       true},
      {"no turn-back while the stock holds cards",
       Layout().stock({C(4, kClubs)}).waste({C(5, kClubs)}), Move::TurnBack(), false},
      {"no turn-back of an empty waste", Layout(), Move::TurnBack(), false},
  };
  for (const RuleCase& c : cases) {
    // Legality is tested in two ways, by asking about one move and by searching the generated
    // list, because the two answers must agree for legal and illegal moves alike.
    EXPECT_EQ(IsLegal(c.layout.p, c.move), c.legal) << c.what;
    // The list of legal moves says the same.
    bool listed = false;
    for (const Move& m : LegalMoves(c.layout.p)) listed = listed || m == c.move;
    EXPECT_EQ(listed, c.legal) << c.what << " (LegalMoves)";
  }
}

TEST(Rules, ApplyLaysBareTurnsUpAndCountsCardMovesOnly) {
  Layout l;
  // Two closed cards lie under the open ace of spades, and the five of clubs is on top of the
  // stock.
  l.row(0, {C(7, kClubs), C(3, kHearts), C(1, kSpades)}, 2).stock({C(2, kClubs), C(5, kClubs)});
  Position p = Apply(l.p, Move::Card(R0, F0));
  EXPECT_EQ(p.rows[0].count, 2);
  EXPECT_EQ(p.rows[0].closed, 1) << "the card laid bare turns face up";
  EXPECT_EQ(p.moves, 1);
  EXPECT_EQ(p.foundations[0], C(1, kSpades));
  // Two turns empty the stock: the five goes to the waste first and the two lands on it. The
  // turn-back below is legal only after both.
  p = Apply(p, Move::Turn());
  p = Apply(p, Move::Turn());
  EXPECT_EQ(p.moves, 1) << "turning the stock counts nothing";
  EXPECT_EQ(p.wasteTop(), C(2, kClubs));
  p = Apply(p, Move::TurnBack());
  EXPECT_EQ(p.moves, 1);
  EXPECT_EQ(p.stockTop(), C(5, kClubs)) << "the first card turned is on top again";
  // Compares the stored stock and not just its top, so a turn-back that left the cards reversed
  // would fail.
  EXPECT_EQ(p.stock, l.p.stock) << "the turn-back restores the stock's order";
  // Emptying a row leaves it open to any card.
  p = Apply(p, Move::Card(R0, R1));
  // The three of hearts has just left, which turned the seven of clubs face up. Without that the
  // seven could not move, as a closed top is not playable.
  p = Apply(p, Move::Card(R0, R2));
  EXPECT_EQ(p.rows[0].count, 0);
  EXPECT_EQ(p.rows[0].top(), kNoCard);
  EXPECT_EQ(p.rows[2].top(), C(7, kClubs));
}

TEST(Rules, WonWhenEveryFoundationEndsInAKing) {
  Layout l;
  // f % 4 gives each suit twice over the eight foundations, as two decks would.
  for (int f = 0; f < 8; ++f) l.foundation(f, C(13, f % 4));
  EXPECT_TRUE(IsWon(l.p));
  l.foundation(7, C(12, kSpades));
  EXPECT_FALSE(IsWon(l.p)) << "seven complete and one topped by a queen";
}

// Runs the collector until it finds nothing more and returns its moves as text. The position is
// taken by value, so the caller's layout stays as it was.
std::vector<std::string> CollectAll(Position p) {
  std::vector<std::string> made;
  CollectorScan scan;
  Move m;
  // The scan carries the collector's place from one call to the next. A new one inside the loop
  // would start over after each move and hide the order under test.
  while (NextCollectorMove(p, scan, m)) {
    // The text has to be made before the move is applied, because it names the cell the card still
    // lies in.
    made.push_back(MoveText(p, m));
    ApplyInPlace(p, m);
  }
  return made;
}

TEST(Collector, ScanOrderOfFoundationsAndRows) {
  // An ace in cell 5 and the two of its suit in cell 40 (row 3): both in one scan.
  const CardId k = C(13, kClubs);  // a card nothing takes
  Layout a;
  // A cell is 13 * row + index, so the ace is at 5 and the two at 13 * 3 + 1 = 40. Foundations
  // follow the 8 * 13 = 104 row cells, which makes 104 the first of them.
  a.row(0, {k, k, k, k, k, C(1, kHearts)}, 5).row(3, {k, C(2, kHearts)}, 1);
  EXPECT_EQ(CollectAll(a.p), (std::vector<std::string>{"5-104", "40-104"}));
  // The two in the lower cell: the ace first, the two in the next pass, on the same foundation.
  Layout b;
  // The two is now in cell 1 and the ace in cell 44. The scan passes the two before its ace is
  // down, so it has to come round again.
  b.row(0, {k, C(2, kHearts)}, 1).row(3, {k, k, k, k, k, C(1, kHearts)}, 5);
  EXPECT_EQ(CollectAll(b.p), (std::vector<std::string>{"44-104", "1-104"}));
  // A card laid bare is looked at by a later foundation of the same pass.
  Layout c;
  // The ace of hearts, at 13 * 2 + 1 = 27, goes to foundation 0. That bares the ace of clubs at
  // 26, which foundation 1 takes.
  c.row(2, {C(1, kClubs), C(1, kHearts)}, 0);
  EXPECT_EQ(CollectAll(c.p), (std::vector<std::string>{"27-104", "26-105"}));
  // The waste top is never taken.
  Layout d;
  // The player may make this very move, as the rule table shows; it is the collector that leaves
  // the waste alone.
  d.waste({C(1, kClubs)});
  EXPECT_TRUE(CollectAll(d.p).empty());
}

TEST(Deal, RowsOfTwoToFiveWithOnlyTheTopOpen) {
  DeckCards deck{};
  // Two full decks in plain order, so the expected cards below can be named by their place in the
  // deck.
  for (int k = 0; k < 104; ++k) deck[k] = k % 52;
  const Position p = DealPosition(deck);
  // The rows take 28 cards, which leaves 104 - 28 = 76 for the stock.
  const int counts[8] = {2, 3, 4, 5, 5, 4, 3, 2};
  for (int r = 0; r < 8; ++r) {
    EXPECT_EQ(p.rows[r].count, counts[r]) << "row " << r;
    EXPECT_EQ(p.rows[r].closed, counts[r] - 1) << "row " << r;
  }
  EXPECT_EQ(p.rows[0].cards[0], deck[103]);
  EXPECT_EQ(p.rows[0].cards[1], deck[102]);
  EXPECT_EQ(p.rows[1].cards[0], deck[101]);
  // Dealing runs from the end of the deck, so the 28th and last row card is deck[103 - 27] =
  // deck[76], and deck[75] tops the stock.
  EXPECT_EQ(p.rows[7].cards[1], deck[76]);
  EXPECT_EQ(p.stockCount, 76);
  EXPECT_EQ(p.stockTop(), deck[75]);
  EXPECT_TRUE(IsWhole(p));
}

TEST(DealNumbers, AlwaysTheSameCards) {
  // Fixed forever: a deal number names the same game on every platform and in every version.
  const struct {
    std::uint32_t number;
    DeckCards deck;
  } pinned[] = {
      {1, {46, 32, 34, 26, 9,  8,  30, 7,  15, 12, 25, 41, 27, 38, 11, 50, 24, 45, 32, 45, 5,
           35, 33, 15, 20, 35, 12, 17, 13, 51, 8,  39, 43, 31, 38, 20, 0,  1,  10, 19, 21, 34,
           2,  23, 37, 10, 7,  29, 4,  19, 47, 13, 30, 16, 11, 14, 28, 18, 49, 0,  25, 36, 21,
           3,  43, 1,  44, 16, 36, 17, 31, 28, 42, 49, 22, 26, 2,  29, 3,  22, 9,  40, 6,  5,
           42, 51, 18, 40, 14, 39, 48, 41, 4,  37, 46, 27, 50, 33, 23, 48, 44, 47, 24, 6}},
      {123456, {17, 36, 30, 10, 29, 44, 46, 42, 6,  15, 10, 0,  0,  34, 2,  47, 44, 2,  4,  34, 39,
                45, 28, 46, 41, 13, 37, 24, 43, 14, 31, 48, 20, 3,  31, 9,  16, 19, 5,  29, 30, 32,
                14, 1,  22, 20, 6,  40, 18, 22, 27, 5,  45, 24, 49, 50, 21, 4,  47, 16, 38, 40, 49,
                3,  27, 33, 8,  26, 37, 48, 28, 50, 33, 12, 51, 38, 7,  9,  42, 13, 12, 32, 35, 1,
                17, 11, 25, 11, 19, 7,  39, 51, 15, 23, 43, 18, 35, 36, 25, 41, 21, 8,  26, 23}},
      {kLastDealNumber,
       {21, 22, 13, 40, 1,  48, 34, 20, 10, 12, 51, 37, 0,  14, 30, 16, 25, 36, 2,  46, 49,
        9,  24, 50, 30, 44, 43, 24, 41, 32, 28, 17, 1,  48, 39, 22, 9,  11, 7,  50, 8,  23,
        6,  6,  26, 38, 49, 26, 0,  14, 47, 42, 29, 12, 3,  3,  27, 18, 28, 5,  11, 34, 33,
        15, 8,  27, 2,  35, 35, 31, 5,  4,  32, 51, 16, 38, 18, 43, 45, 33, 15, 37, 29, 25,
        31, 17, 41, 47, 19, 21, 23, 40, 10, 36, 4,  13, 20, 44, 45, 19, 7,  42, 39, 46}},
  };
  // Any change to the generator, the shuffle or the way a number seeds them shows up here, and
  // would change the game behind each existing number.
  for (const auto& pin : pinned) EXPECT_EQ(DealDeck(pin.number), pin.deck) << pin.number;
  EXPECT_NE(DealDeck(2), DealDeck(1));
}

TEST(DealNumbers, EveryPositionIsFairOverNumbers) {
  std::unique_ptr<DealRandom> random;
  test::ExpectEveryPositionFair([&](int round) -> Random& {
    // Adding one keeps round 0 away from deal number 0, which is not a valid number. The generator
    // is held outside the lambda because the returned reference must outlive the call.
    random = std::make_unique<DealRandom>(static_cast<std::uint32_t>(round + 1));
    return *random;
  });
}

TEST(DealNumbers, DrawnFromTheOneGenerator) {
  // Each draw uses two values, one for each 16-bit half: 0.5 * 65536 = 32768 is the high half and
  // 0.25 * 65536 = 16384 the low one. Two zeros give 0, which becomes the last number without
  // drawing again.
  test::ScriptedRandom random({0.0f, 0.0f, 0.5f, 0.25f, 0.99999994f, 0.99999994f});
  EXPECT_EQ(DrawDealNumber(random), kLastDealNumber) << "0 is no deal number";
  EXPECT_EQ(DrawDealNumber(random), (32768u << 16) | 16384u);
  EXPECT_EQ(DrawDealNumber(random), kLastDealNumber);
}

// Thousands of random legal moves from random deals: the cards stay whole, the notation names
// each move, and undo and redo walk the game back and forth exactly.
TEST(RandomPlay, CardsStayWholeAndUndoRedoRestoreExactly) {
  // The fixed seed makes a failure repeatable with the same standard library; the distribution's
  // results may differ between libraries.
  std::mt19937 rng(20261218);
  int moves = 0;
  for (std::uint32_t deal = 1; deal <= 120; ++deal) {
    Position p = DealPosition(DealDeck(deal * 7919u));
    History h;
    // seen[k] is the position after k steps and seen[0] the deal, so h.steps[k - 1] leads from
    // seen[k - 1] to seen[k].
    std::vector<Position> seen{p};
    for (int i = 0; i < 60; ++i) {
      const MoveList legal = LegalMoves(p);
      // An empty list would make size() - 1 below wrap round to a huge index.
      ASSERT_FALSE(legal.empty());
      const Move m =
          legal.items[std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(rng)];
      ASSERT_TRUE(IsLegal(p, m));
      // The text is read against the position before the move, the same one it was written for.
      const auto parsed = ParseMove(p, MoveText(p, m));
      ASSERT_TRUE(parsed.has_value()) << MoveText(p, m);
      EXPECT_TRUE(SourceCell(p, *parsed) == SourceCell(p, m) || m.kind != MoveKind::Card);
      // Apply returns a new position, so p can still serve as the step's starting point.
      Step step{{m}, p, Apply(p, m)};
      // A move and the collector's moves after it are one step.
      CollectorScan scan;
      Move c;
      while (NextCollectorMove(step.after, scan, c)) {
        step.moves.push_back(c);
        ApplyInPlace(step.after, c);
      }
      // The game goes on from the position after collecting, so the next step starts where this
      // one ends.
      p = step.after;
      h.record(step);
      ASSERT_TRUE(IsWhole(p)) << "deal " << deal << " move " << i;
      seen.push_back(p);
      ++moves;
    }
    const std::int32_t made = p.moves;
    int undone = 0;
    for (std::size_t k = seen.size() - 1; k > 0; --k) {
      // The number of cards is read before the undo. A played card followed by two collected ones
      // counts three, and undoing that step adds three to the move count instead of taking them
      // off.
      const int cards = h.steps[k - 1].cardMoves();
      ASSERT_TRUE(Undo(h, p));
      undone += cards;
      // Only the layout is compared: the move count keeps growing during undo, so full equality
      // would fail.
      ASSERT_TRUE(SameLayout(p, seen[k - 1]));
      ASSERT_EQ(p.moves, made + undone) << "every card moved back counts one";
    }
    // With the history used up, a further undo must report false; the same holds for redo at the
    // other end.
    EXPECT_FALSE(Undo(h, p));
    for (std::size_t k = 1; k < seen.size(); ++k) {
      ASSERT_TRUE(Redo(h, p));
      ASSERT_TRUE(SameLayout(p, seen[k]));
    }
    EXPECT_FALSE(Redo(h, p));
  }
  EXPECT_GE(moves, 7000);
}

TEST(Position, SizeHashAndWholeness) {
  EXPECT_LE(sizeof(Position), 512u);
  const Position a = DealPosition(DealDeck(5));
  Position b = a;
  EXPECT_EQ(Hash(a), Hash(b));
  // A turn changes just the stock and the waste, so the hash has to cover those piles too.
  b = Apply(b, Move::Turn());
  EXPECT_NE(Hash(a), Hash(b));
  EXPECT_NE(a, b);
  Position dup = a;
  dup.rows[0].cards[0] = dup.rows[0].cards[1];  // one card twice more, another missing
  EXPECT_FALSE(IsWhole(dup));
  Position hole = a;
  // The stock holds 76 cards after a deal. Counting 75 leaves 103 in play, which is not a whole
  // game.
  hole.stockCount = 75;
  EXPECT_FALSE(IsWhole(hole));
}

}  // namespace
}  // namespace morva
