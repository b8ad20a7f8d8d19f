// SPDX-License-Identifier: GPL-3.0-or-later
// Random play through the session, the input and the view: after every action the cells are
// the position as the player chose to see it, a save restores an equal session, and an undo
// followed by a redo comes back to the same game.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "board/deal.h"
#include "board/present.h"
#include "board/resume.h"
#include "game/deal_number.h"
#include "support/deals.h"

namespace morva {
namespace {

using namespace test;

constexpr int kActions = 100000;

// The game on the table through its saved form: the text a file keeps, read back and replayed.
std::optional<SessionState> SavedAndRestored(const Fixture& g) {
  const SavedGame saved = SavedGameOf(g.session(), g.settings().cardBack);
  const auto r = Rebuild(saved);
  if (!r) return std::nullopt;
  return SessionState{r->pos, r->history, saved.dealNumber, saved.seconds, saved.helped};
}

class RandomActions : public ::testing::Test {
 protected:
  void SetUp() override {
    g.settings().switches.set(Switch::Sound, false);
    g.view().glides.on = true;
    deal();
  }
  void deal() {
    g.settings().switches.set(Switch::Collector, rng() % 3 == 0);
    NewGame(g.session(), g.settings(), g.random, 1 + static_cast<std::uint32_t>(rng() % 100000));
  }
  int any(int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }
  // A card that may be picked up dragged onto a place it may or may not go to.
  void drag() {
    const Position& p = g.session().position();
    std::vector<int> from;
    for (int i = 0; i < kCellCount; ++i) {
      if (CanPickUp(p, i)) from.push_back(i);
    }
    if (from.empty()) return;
    const int cell = from[any(static_cast<int>(from.size()))];
    std::vector<int> onto = FocusCells(g.session().position());
    const int target = onto[any(static_cast<int>(onto.size()))];
    const Point a = CellHome(cell), b = CellHome(target);
    g.actions().press(cell, Button::Left, 540, 720);
    g.actions().mouseMove(cell, Buttons{true, false, false}, 540 + (b.x - a.x) / 2,
                          720 + (b.y - a.y) / 2);
    ASSERT_EQ(CellsDisagree(g.view(), g.session(), g.settings()), "") << "while a card is held";
    g.actions().mouseMove(cell, Buttons{true, false, false}, 540 + (b.x - a.x) / 2,
                          720 + (b.y - a.y) / 2);
    g.actions().release();
  }
  void key() {
    switch (any(6)) {
      case 0:
        g.actions().focusMove(static_cast<Direction>(any(4)));
        break;
      case 1:
      case 2:
        g.actions().focusEnter();
        break;
      case 3:
        g.actions().focusCancel();
        break;
      default:
        g.actions().focusMove(static_cast<Direction>(any(4)));
        g.actions().focusEnter();
        break;
    }
  }
  // Undo then redo: the same layout and history; the count grows by the step's cards twice,
  // since moving a card back counts as a move, and so does moving it again.
  void undoRedo() {
    if (!g.session().canUndo()) return;
    const SessionState before = g.session().state();
    const Step step = before.history.steps[before.history.done - 1];
    ASSERT_TRUE(g.actions().undo());
    ASSERT_TRUE(g.actions().redo());
    SessionState expected = before;
    expected.pos.moves += 2 * step.cardMoves();
    ASSERT_TRUE(g.session().state() == expected) << "undo then redo changed the game";
  }
  void saveAndRestore() {
    const auto restored = SavedAndRestored(g);
    ASSERT_TRUE(restored) << "the saved game does not restore";
    ASSERT_TRUE(*restored == g.session().state()) << "save then restore changed the game";
    g.session().restore(*restored);
  }
  void act() {
    if (g.session().isWon() || g.session().history().steps.size() >= 40) {
      deal();
      return;
    }
    switch (any(20)) {
      case 0:
      case 1:
      case 2:
      case 3:
      case 4:
        drag();
        break;
      case 5:
      case 6:
      case 7:
        g.actions().stockClick();
        break;
      case 8:
        g.actions().collect();
        break;
      case 9:
      case 10: {
        const Position& p = g.session().position();
        const int cell = any(kCellCount);
        if (CanPickUp(p, cell)) g.actions().doubleClick(cell);
        break;
      }
      case 11:
      case 12:
      case 13:
        key();
        break;
      case 14:
        undoRedo();
        break;
      case 15:
        g.actions().undo();
        break;
      case 16:
        g.actions().redo();
        break;
      case 17:
        saveAndRestore();
        break;
      case 18:
        // How the player sees the cards changes; what they are does not.
        g.settings().switches.set(Switch::ShowCards, !g.settings().switches.on(Switch::ShowCards));
        g.settings().cardBack = kFirstBack + any(12);
        Present(g.view(), g.session(), AppearanceOf(g.settings()));
        break;
      default:
        g.settings().switches.set(Switch::Collector, !g.settings().switches.on(Switch::Collector));
        break;
    }
  }

  std::mt19937 rng{20270104};
  Fixture f;
  test::Fixture& g = f;
};

TEST_F(RandomActions, TheCellsTheSavedGameAndUndoRedoHoldAfterEveryAction) {
  int won = 0, restored = 0;
  for (int i = 0; i < kActions; ++i) {
    const SessionState before = g.session().state();
    act();
    if (HasFatalFailure()) return;
    won += g.session().isWon();
    ASSERT_EQ(CellsDisagree(g.view(), g.session(), g.settings()), "") << "after action " << i;
    // A glide under way when the game changed has landed; only the outcome's own set out.
    if (!(g.session().state() == before)) {
      for (const Glide& c : g.view().glides.cards) {
        ASSERT_EQ(c.step, 0) << "cell " << c.cell << " glides on after action " << i;
      }
    }
    Advance(g.view().glides, any(kGlideSteps + 1));
    const auto back = SavedAndRestored(g);
    ASSERT_TRUE(back) << "after action " << i;
    ASSERT_TRUE(*back == g.session().state()) << "save then restore differs after action " << i;
    ++restored;
  }
  EXPECT_EQ(restored, kActions);
  RecordProperty("won", won);
}

}  // namespace
}  // namespace morva
