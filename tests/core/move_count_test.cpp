// SPDX-License-Identifier: GPL-3.0-or-later
// The move count of a game stops at its largest value: a move, an undo and a redo made there
// leave it there instead of wrapping to a negative count.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "game/deal_number.h"
#include "game/history.h"
#include "game/rules.h"

namespace morva {
namespace {

constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();

TEST(MoveCount, StopsAtItsLargestValue) {
  for (const std::int32_t start : {kMost - 1, kMost}) {
    SCOPED_TRACE(start);
    Position p = DealPosition(DealDeck(4242));
    p.moves = start;
    const MoveList legal = LegalMoves(p);
    const Move* card = std::find_if(legal.begin(), legal.end(),
                                    [](const Move& m) { return m.kind == MoveKind::Card; });
    ASSERT_NE(card, legal.end());
    History h;
    const Position before = p;
    ApplyInPlace(p, *card);
    EXPECT_EQ(p.moves, kMost);
    h.record(Step{{*card}, before, p});
    ASSERT_TRUE(Undo(h, p));
    EXPECT_EQ(p.moves, kMost);
    ASSERT_TRUE(Redo(h, p));
    EXPECT_EQ(p.moves, kMost);
    EXPECT_TRUE(SameLayout(p, Apply(before, *card)));
  }
}

}  // namespace
}  // namespace morva
