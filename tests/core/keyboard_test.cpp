// SPDX-License-Identifier: GPL-3.0-or-later
// Play by keys: every place can be reached with the arrows from every other, and random games
// played by keys alone keep every card in its place.

#include <gtest/gtest.h>

#include <random>

#include "game/deal_number.h"
#include "game/notation.h"
#include "game/rules.h"
#include "support/deals.h"
#include "support/focus_path.h"

namespace morva {
namespace {

using namespace test;

std::vector<Direction> Path(const Game& g, int from, int to) {
  auto path = FocusPath(g, from, to);
  if (path.empty() && from != to) ADD_FAILURE() << "no way from " << from << " to " << to;
  return path;
}

void FrameOn(Game& g, int cell) {
  // The frame stays with its row while the row's top changes.
  int& focus = g.keyboard.focus;
  if (IsRowCell(focus)) focus = RowFocusCell(g, RowOf(focus));
  for (const Direction d : Path(g, focus, cell)) FocusMove(g, d);
  ASSERT_EQ(g.keyboard.focus, cell);
}

TEST(Keyboard, EveryPlaceReachesEveryOther) {
  Fixture f;
  DealInOrder(f);
  const auto cells = FocusCells(f.game);
  EXPECT_EQ(cells.size(), 18u);
  for (const int a : cells) {
    for (const int b : cells) EXPECT_FALSE(Path(f.game, a, b).empty() && a != b) << a << "->" << b;
  }
}

TEST(Keyboard, WholeGamesByKeysAlone) {
  std::mt19937 rng(7);
  int made = 0;
  for (std::uint32_t deal = 1; deal <= 6; ++deal) {
    Fixture f;
    f.game.switches.set(Switch::Sound, false);
    f.game.switches.set(Switch::Collector, deal % 2 == 0);
    ClearForDeal(f.game);
    DealFromDeck(f.game, DealDeck(deal), deal);
    Game& g = f.game;
    FocusEnter(g);  // the first Enter shows the frame
    for (int i = 0; i < 150; ++i) {
      const MoveList legal = LegalMoves(g.session.position());
      const Move m =
          legal.items[std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(rng)];
      const Position before = g.session.position();
      if (m.kind != MoveKind::Card) {
        FrameOn(g, kStockCell);
        FocusEnter(g);
      } else {
        FrameOn(g, SourceCell(g.session.position(), m));
        FocusEnter(g);
        ASSERT_EQ(g.keyboard.picked, SourceCell(g.session.position(), m));
        const int target = m.to.kind == PlaceKind::Foundation ? kFirstFoundation + m.to.index
                                                              : RowFocusCell(g, m.to.index);
        FrameOn(g, target);
        FocusEnter(g);
      }
      ASSERT_EQ(g.keyboard.picked, -1);
      ASSERT_FALSE(SameLayout(g.session.position(), before)) << "deal " << deal << " move " << i;
      ASSERT_EQ(CheckCardsAccountedFor(g), "") << "deal " << deal << " move " << i;
      ++made;
    }
  }
  EXPECT_EQ(made, 900);
}

TEST(Keyboard, UnfitTargetSendsTheCardHomeAndEscapeCancels) {
  Fixture f;
  DealInOrder(f);
  Game& g = f.game;
  FocusEnter(g);
  FrameOn(g, 1);  // the king of hearts
  FocusEnter(g);
  EXPECT_EQ(g.keyboard.picked, 1);
  FrameOn(g, 15);
  const Position before = g.session.position();
  FocusEnter(g);  // a king on a jack: refused
  EXPECT_EQ(g.keyboard.picked, -1);
  EXPECT_EQ(g.session.position(), before);
  FrameOn(g, 80);
  FocusEnter(g);
  FocusCancel(g);
  EXPECT_EQ(g.keyboard.picked, -1);
  FrameOn(g, 68);
  FocusEnter(g);  // nothing picked: Enter on a card picks it up, it does not move
  EXPECT_EQ(g.keyboard.picked, 68);
  EXPECT_EQ(g.session.position(), before);
}

}  // namespace
}  // namespace morva
