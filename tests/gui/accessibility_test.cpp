// SPDX-License-Identifier: GPL-3.0-or-later
// The dealt board read through Qt's accessibility interfaces, as a screen reader reads it.

#include <gtest/gtest.h>

#include <QAccessible>

#include "support/gui.h"

namespace morva {
namespace {

using namespace test;

TEST(Accessibility, EveryVisibleCardHasItsGermanName) {
  GuiFixture f;
  f.start();
  f.dealInOrder();
  QAccessibleInterface* board = QAccessible::queryAccessibleInterface(f.window->board());
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->role(), QAccessible::List);
  EXPECT_EQ(board->text(QAccessible::Name), QStringLiteral("Spieltisch"));
  // 28 dealt cards, 8 foundations, the stock and both waste cells.
  ASSERT_EQ(board->childCount(), 39);
  QStringList names;
  for (int i = 0; i < board->childCount(); ++i) {
    QAccessibleInterface* child = board->child(i);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->role(), QAccessible::ListItem);
    EXPECT_EQ(child->parent(), board);
    EXPECT_EQ(board->indexOfChild(child), i);
    EXPECT_FALSE(child->rect().isEmpty());
    names << child->text(QAccessible::Name);
  }
  // Row 1 holds a closed card under the king of hearts.
  EXPECT_EQ(names[0], QStringLiteral("verdeckte Karte, Reihe 1"));
  EXPECT_EQ(names[1], QString::fromUtf8("Herz König, offen, Reihe 1"));
  EXPECT_TRUE(names.contains(QStringLiteral("Kreuz Sieben, offen, Reihe 8")));
  EXPECT_TRUE(names.contains(QStringLiteral("leere Ablage 1")));
  EXPECT_TRUE(names.contains(QStringLiteral("Stapel, 76 Karten")));
  EXPECT_TRUE(names.contains(QStringLiteral("leerer Abwurf")));

  // The point under a card finds that card; the focus follows the keyboard frame.
  const QRect king = f.window->board()->cellArea(1);
  QAccessibleInterface* at = board->childAt(f.window->board()->mapToGlobal(king.center()).x(),
                                            f.window->board()->mapToGlobal(king.center()).y());
  ASSERT_NE(at, nullptr);
  EXPECT_EQ(at->text(QAccessible::Name), names[1]);
  EXPECT_EQ(board->focusChild(), nullptr);
  f.w().view().keys.focus = 92;
  ASSERT_NE(board->focusChild(), nullptr);
  EXPECT_EQ(board->focusChild()->text(QAccessible::Name),
            QStringLiteral("Kreuz Sieben, offen, Reihe 8"));
}

}  // namespace
}  // namespace morva
