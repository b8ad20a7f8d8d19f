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

std::vector<Direction> Path(const Fixture& g, int from, int to) {
  auto path = FocusPath(g.session().position(), from, to);
  if (path.empty() && from != to) ADD_FAILURE() << "no way from " << from << " to " << to;
  return path;
}

void FrameOn(Fixture& g, int cell) {
  // The frame stays with its row while the row's top changes.
  int& focus = g.view().keys.focus;
  if (IsRowCell(focus)) focus = RowTopCell(g.session().position(), RowOf(focus));
  for (const Direction d : Path(g, focus, cell)) g.actions().focusMove(d);
  ASSERT_EQ(g.view().keys.focus, cell);
}

TEST(Keyboard, EveryPlaceReachesEveryOther) {
  Fixture f;
  DealInOrder(f.session(), f.settings(), f.random);
  const auto cells = FocusCells(f.session().position());
  EXPECT_EQ(cells.size(), 18u);
  for (const int a : cells) {
    for (const int b : cells) EXPECT_FALSE(Path(f, a, b).empty() && a != b) << a << "->" << b;
  }
}

TEST(Keyboard, WholeGamesByKeysAlone) {
  std::mt19937 rng(7);
  int made = 0;
  for (std::uint32_t deal = 1; deal <= 6; ++deal) {
    Fixture f;
    f.settings().switches.set(Switch::Sound, false);
    f.settings().switches.set(Switch::Collector, deal % 2 == 0);
    DealFromDeck(f.session(), f.settings(), f.random, DealDeck(deal), deal);
    test::Fixture& g = f;
    g.actions().focusEnter();  // the first Enter shows the frame
    for (int i = 0; i < 150; ++i) {
      const MoveList legal = LegalMoves(g.session().position());
      const Move m =
          legal.items[std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(rng)];
      const Position before = g.session().position();
      if (m.kind != MoveKind::Card) {
        FrameOn(g, kStockCell);
        g.actions().focusEnter();
      } else {
        FrameOn(g, SourceCell(g.session().position(), m));
        g.actions().focusEnter();
        ASSERT_EQ(g.view().keys.picked, SourceCell(g.session().position(), m));
        const int target = m.to.kind == PlaceKind::Foundation
                               ? kFirstFoundation + m.to.index
                               : RowTopCell(g.session().position(), m.to.index);
        FrameOn(g, target);
        g.actions().focusEnter();
      }
      ASSERT_EQ(g.view().keys.picked, -1);
      ASSERT_FALSE(SameLayout(g.session().position(), before)) << "deal " << deal << " move " << i;
      ASSERT_EQ(CheckCardsAccountedFor(g.view(), g.session(), g.settings()), "")
          << "deal " << deal << " move " << i;
      ++made;
    }
  }
  EXPECT_EQ(made, 900);
}

TEST(Keyboard, UnfitTargetSendsTheCardHomeAndEscapeCancels) {
  Fixture f;
  DealInOrder(f.session(), f.settings(), f.random);
  test::Fixture& g = f;
  g.actions().focusEnter();
  FrameOn(g, 1);  // the king of hearts
  g.actions().focusEnter();
  EXPECT_EQ(g.view().keys.picked, 1);
  FrameOn(g, 15);
  const Position before = g.session().position();
  g.actions().focusEnter();  // a king on a jack: refused
  EXPECT_EQ(g.view().keys.picked, -1);
  EXPECT_EQ(g.session().position(), before);
  FrameOn(g, 80);
  g.actions().focusEnter();
  g.actions().focusCancel();
  EXPECT_EQ(g.view().keys.picked, -1);
  FrameOn(g, 68);
  g.actions().focusEnter();  // nothing picked: Enter on a card picks it up, it does not move
  EXPECT_EQ(g.view().keys.picked, 68);
  EXPECT_EQ(g.session().position(), before);
}

}  // namespace
}  // namespace morva
