// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "support/deals.h"

namespace morva {
namespace {

using namespace test;

// The first three fields are what DrawCell is given, showCards by way of the switch; stored is the
// picture the cell must then hold.
struct Painting {
  CardId number;
  int mode;
  bool showCards;
  Picture stored;  // with colour kDefaultColour unless changed
};

// Every face, back and marker into every kind of cell: the stored picture.
TEST(DrawCell, StoredPicture) {
  std::vector<Painting> cases;
  for (CardId face = 0; face < 52; ++face) {
    // Each face is tried three ways: open, closed, and closed with ShowCards on, where the cell
    // stores the face as if it were open.
    cases.push_back({face, kFaceUp, false, {face, kFaceUp, kDefaultColour}});
    cases.push_back({face, kFaceDown, false, {kFirstBack, kFaceDown, kDefaultColour}});
    cases.push_back({face, kFaceDown, true, {face, kFaceUp, kDefaultColour}});
  }
  // Numbers above the faces, the backs among them, are kept as they are; ShowCards must not turn
  // them up.
  for (CardId marker = 52; marker <= 68; ++marker) {
    cases.push_back({marker, kFaceDown, false, {marker, kFaceDown, kDefaultColour}});
    cases.push_back({marker, kFaceDown, true, {marker, kFaceDown, kDefaultColour}});
  }
  int cell = 0;
  for (const Painting& c : cases) {
    // A new fixture for each case, so that the one sound and the front place can only come from
    // this painting.
    Fixture f;
    f.game.switches.set(Switch::ShowCards, c.showCards);
    Game& g = f.game;
    // Steps of 7 spread the cases over the board, starting at cell 7.
    cell = (cell + 7) % kCellCount;
    DrawCell(g, cell, c.number, c.mode);
    SCOPED_TRACE(testing::Message()
                 << "number " << c.number << " mode " << c.mode << " show " << c.showCards);
    const Cell& d = g.board[cell];
    EXPECT_EQ(d.picture, c.stored);
    EXPECT_TRUE(d.visible);
    EXPECT_EQ(g.board.stacking.back(), cell);
    EXPECT_EQ(f.sound.count("turn.wav"), 1);
  }
}

TEST(DrawCell, ColourAndSoundFollowTheSettings) {
  Fixture f;
  f.game.EmptyColor = 0x123456;
  f.game.switches.set(Switch::Sound, false);
  DrawCell(f.game, 104, kEmptyCellMarker, kFaceDown);
  EXPECT_EQ(f.game.board[104].picture, (Picture{kEmptyCellMarker, kFaceDown, 0x123456u}));
  EXPECT_TRUE(f.sound.played.empty());
  f.game.BackDesign = 60;
  // Card 17 painted face down stores the chosen back, 60, in place of its own number.
  DrawCell(f.game, 5, 17, kFaceDown);
  EXPECT_EQ(f.game.board[5].picture.number, 60);
}

TEST(DrawCell, AHiddenCellComesToTheFront) {
  Fixture f;
  DrawCell(f.game, 2, 5, kFaceUp);
  DrawCell(f.game, 1, 6, kFaceUp);
  // The last entry lies in front. Cell 1 was painted after cell 2, so the order must end in 2, 1,
  // whatever the cell numbers.
  const auto& order = f.game.board.stacking;
  EXPECT_EQ(order.back(), 1);
  EXPECT_EQ(order[order.size() - 2], 2);
  // The waste top lies in front of the card beneath it from the start.
  const Game fresh{Seams{}};
  // Nothing has been painted on this game yet; the smaller index lies further back.
  const auto& start = fresh.board.stacking;
  EXPECT_LT(std::find(start.begin(), start.end(), kWasteBelowCell) - start.begin(),
            std::find(start.begin(), start.end(), kWasteTopCell) - start.begin());
}

}  // namespace
}  // namespace morva
