// SPDX-License-Identifier: GPL-3.0-or-later
// Thousands of random actions through the real window, as a restless player makes them: drags
// onto cells (legal and not), clicks on the stock, double-clicks, the keys, the collector
// switched by its menu item, undo and redo by their keys, and a few hints. After each one the
// painted cells show the session's position, every card is in one place, and the undo and redo
// items say what the session can do. One deal is then won by mouse alone.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <map>
#include <random>
#include <sstream>

#include "game/deal_number.h"
#include "game/notation.h"
#include "game/rules.h"
#include "solver/solver.h"
#include "support/gui.h"

namespace morva {
namespace {

using namespace test;

constexpr unsigned kSeed = 20261218;
constexpr int kDeals = 4;
constexpr int kActionsPerDeal = 500;
constexpr int kMostHints = 3;

class WindowRandomPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    f.start();
    f.window->set(Switch::Sound, false);
    // A card refused or collected would glide; the check below wants the cards at rest.
    ASSERT_FALSE(g().tableOptions().animations);
    // The notice before the first help has its own test (player_help_test).
    g().tableOptions().announceHelp = false;
    f.window->board()->setFocus();
  }
  MainWindow& g() { return f.w(); }
  const Position& pos() { return g().session().position(); }

  void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(f.handle(), k, mods);
  }
  // F2, with the deal number drawn from the seeded generator.
  void newDeal() {
    for (int i = 0; i < 4; ++i) f.random.push(unit(rng));
    key(Qt::Key_F2);
  }
  // A drag from one cell onto another, the pointer first coming to the card.
  void dragBetween(int from, int target) {
    f.moveTo(f.cellPoint(from), Qt::NoButton);
    f.dragOnto(from, target);
  }
  void doubleClick(int cell) {
    QTest::mouseDClick(f.handle(), Qt::LeftButton, Qt::NoModifier, f.cellPoint(cell));
  }
  void play(const Move& m) {
    if (m.kind == MoveKind::Card) {
      f.dragMove(m);
    } else {
      f.click(kStockCell);
    }
  }
  // A row's top, the waste's top, or any other cell now and then.
  int someCell() {
    if (rng() % 4 == 0) return static_cast<int>(rng() % kCellCount);
    const int row = static_cast<int>(rng() % (kRowCount + 1));
    if (row == kRowCount) return kWasteTopCell;
    const int count = pos().rows[row].count;
    return RowStart[row] + (count ? count - 1 : 0);
  }

  // H, and the answer awaited: a hint on the board or a message closed.
  void hint() {
    // The frames of the last hint stay up for a while; this one must be the new one.
    f.window->board()->clearHint();
    const int told = answer.answered();
    key(Qt::Key_H);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !f.window->board()->hint().empty() || answer.answered() > told; },
        test::kPatienceMs))
        << "no answer to the hint";
    ++hints;
    const std::vector<int>& cells = f.window->board()->hint();
    if (cells.empty()) return;
    EXPECT_TRUE(g().session().helped());
    // The player follows it.
    if (cells.size() == 1) {
      f.click(kStockCell);
    } else {
      const Move m = Move::Card(PlaceOfCell(cells[0]), PlaceOfCell(cells[1]));
      ASSERT_TRUE(IsLegal(pos(), m)) << cells[0] << " to " << cells[1];
      f.dragMove(m);
    }
  }

  // One action of the mix; its kind, and its name for the messages.
  struct Action {
    std::string kind;
    std::string name;
  };
  Action randomAction() {
    const auto roll = rng() % 100;
    if (roll < 35) {
      const MoveList legal = LegalMoves(pos());
      std::vector<Move> cards;
      for (const Move& m : legal.items) {
        if (m.kind == MoveKind::Card) cards.push_back(m);
      }
      if (cards.empty()) return randomAction();
      const Move m = cards[rng() % cards.size()];
      const Position before = pos();
      f.dragMove(m);
      EXPECT_NE(pos(), before) << "a legal drop was refused";
      return {"legal drag", "drag " + MoveText(before, m)};
    }
    if (roll < 45) {
      const int from = someCell(), to = someCell();
      dragBetween(from, to);
      return {"any drag", "drag " + std::to_string(from) + " onto " + std::to_string(to)};
    }
    if (roll < 60) {
      f.click(kStockCell);
      return {"stock", "stock"};
    }
    if (roll < 70) {
      const int cell = someCell();
      doubleClick(cell);
      return {"double-click", "double-click " + std::to_string(cell)};
    }
    if (roll < 85) {
      static const Qt::Key keys[] = {Qt::Key_Left,   Qt::Key_Right,  Qt::Key_Up,     Qt::Key_Down,
                                     Qt::Key_Return, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space};
      const Qt::Key k = keys[rng() % std::size(keys)];
      key(k);
      return {"key", "key " + QKeySequence(k).toString().toStdString()};
    }
    if (roll < 87) {
      f.trigger("mnusammler");
      return {"collector", "collector"};
    }
    if (roll < 94) {
      key(Qt::Key_Z, Qt::ControlModifier);
      return {"Ctrl+Z", "Ctrl+Z"};
    }
    key(Qt::Key_Y, Qt::ControlModifier);
    return {"Ctrl+Y", "Ctrl+Y"};
  }

  // What the player sees agrees with the session: every card in one place, each painted cell
  // showing what the position has there, at its place, a row's cards each in front of the one
  // beneath, and the undo and redo items enabled as the session can.
  std::string seen() {
    std::ostringstream problems;
    if ((g().view().pointer.mode == PointerMode::Holding))
      problems << "a drag is still under way; ";
    if (f.window->board()->gliding()) problems << "a card glides without animations; ";
    if (g().victory().running()) return problems.str();
    problems << CheckCardsAccountedFor(g().view(), g().session(), g().settings());
    std::vector<int> depth(kCellCount, -1);
    const std::vector<int>& stacking = g().view().cells.stacking;
    for (std::size_t k = 0; k < stacking.size(); ++k) depth[stacking[k]] = static_cast<int>(k);
    for (int i = 0; i < kCellCount; ++i) {
      const Cell& c = g().view().cells[i];
      if (c.visible && !(Point{c.left, c.top} == CellHome(i))) {
        problems << "cell " << i << " away from its place; ";
      }
      if (IsRowCell(i) && !IsRowStart(i) && c.visible && depth[i] < depth[i - 1]) {
        problems << "cell " << i << " beneath the card it covers; ";
      }
    }
    if (f.window->action("mnurueckgaengig")->isEnabled() != g().session().canUndo()) {
      problems << "undo item says " << f.window->action("mnurueckgaengig")->isEnabled() << "; ";
    }
    if (f.window->action("mnuwiederholen")->isEnabled() != g().session().canRedo()) {
      problems << "redo item says " << f.window->action("mnuwiederholen")->isEnabled() << "; ";
    }
    return problems.str();
  }

  GuiFixture f;
  std::mt19937 rng{kSeed};
  std::uniform_real_distribution<float> unit{0.0f, 1.0f};
  // A message (a hint finding nothing, say) is read and closed.
  ModalAnswer answer{[](QWidget* w) { w->close(); }};
  int hints = 0;
};

TEST_F(WindowRandomPlay, ThePaintedCellsShowTheSessionAfterEveryAction) {
  int actions = 0;
  std::map<std::string, int> moved;  // actions of each kind that changed the position
  for (int deal = 0; deal < kDeals; ++deal) {
    newDeal();
    ASSERT_TRUE(g().session().hasGame());
    ASSERT_EQ(seen(), "") << "after deal " << deal;
    for (int i = 0; i < kActionsPerDeal; ++i) {
      const Position before = pos();
      Action what{"hint", "hint"};
      if (i == kActionsPerDeal / 10 && hints < kMostHints) {
        hint();
      } else {
        what = randomAction();
      }
      // Paint events and the writer's answers, as the window's loop would have them.
      QApplication::processEvents();
      ++actions;
      moved[what.kind] += pos() != before;
      ASSERT_EQ(seen(), "") << "deal " << deal << ", action " << i << ": " << what.name;
    }
  }
  RecordProperty("actions", actions);
  // Every way in played its part: each kind of action changed the game now and then.
  for (const char* kind : {"legal drag", "any drag", "stock", "double-click", "key", "collector",
                           "Ctrl+Z", "Ctrl+Y", "hint"}) {
    EXPECT_GT(moved[kind], 0) << kind << " never changed the game";
    RecordProperty(std::string("changed_by_") + kind, moved[kind]);
  }
  EXPECT_EQ(hints, kMostHints);

  // A deal won by mouse alone: the last move starts the victory, the next deal ends it.
  if (f.window->action("mnusammler")->isChecked()) f.trigger("mnusammler");
  DealFromDeck(g().session(), g().settings(), g().random(), DealDeck(5), 5);
  const SolveResult line = Solve(pos(), SolveGoal::AnySolution, SolveBudget{0, 2000000});
  ASSERT_EQ(line.verdict, SolveVerdict::Winnable);
  for (const Move& m : line.moves) {
    ASSERT_TRUE(IsLegal(pos(), m));
    play(m);
    QApplication::processEvents();
    ASSERT_EQ(seen(), "") << "on the winning line at move " << pos().moves;
  }
  EXPECT_TRUE(g().session().isWon());
  EXPECT_TRUE(g().victory().running());
  newDeal();
  EXPECT_FALSE(g().victory().running());
  EXPECT_EQ(seen(), "") << "after the victory";
  EXPECT_EQ(f.window->flushSaves(), std::vector<std::string>{});
}

}  // namespace
}  // namespace morva
