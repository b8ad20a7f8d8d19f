// SPDX-License-Identifier: GPL-3.0-or-later
// The menus by keyboard on the real main window: F10 opens the first menu, and no item shares
// its access letter with another item of its menu.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <map>
#include <set>

#include "support/gui.h"

namespace morva {
namespace {

using namespace test;

// The letter after the single "&" of a caption, in lower case; none without one.
QChar AccessLetter(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != QLatin1Char('&')) continue;
    if (caption[i + 1] == QLatin1Char('&')) {
      ++i;
      continue;
    }
    return caption[i + 1].toLower();
  }
  return {};
}

// Items that shared a letter before this rule was kept; they keep their captions.
const std::set<std::set<QString>> kOldSharers = {{"mnuspielername", "mnusound"}};

// Every pair of items of one menu (the menu bar counts as one) with the same access letter.
void CollectSharers(const QList<QAction*>& actions, const QString& menuName,
                    std::vector<std::string>& found) {
  std::map<QChar, QStringList> byLetter;
  for (QAction* a : actions) {
    if (a->isSeparator()) continue;
    if (const QChar letter = AccessLetter(a->text()); !letter.isNull()) {
      byLetter[letter] << a->objectName();
    }
    if (a->menu()) CollectSharers(a->menu()->actions(), a->menu()->objectName(), found);
  }
  for (const auto& [letter, names] : byLetter) {
    if (names.size() < 2) continue;
    if (kOldSharers.count(std::set<QString>(names.begin(), names.end()))) continue;
    found.push_back(
        QStringLiteral("%1: &%2 in %3").arg(menuName, letter, names.join(", ")).toStdString());
  }
}

TEST(MenuKeys, NoTwoItemsOfAMenuShareAnAccessLetter) {
  GuiFixture f;
  f.start();
  std::vector<std::string> found;
  CollectSharers(f.window->menuBar()->actions(), QStringLiteral("menu bar"), found);
  EXPECT_TRUE(found.empty()) << ::testing::PrintToString(found);
  // The deal-number item has a letter of its own, under its old name.
  QAction* deal = f.window->action("mnuspielnr");
  ASSERT_NE(deal, nullptr);
  EXPECT_EQ(deal->text(), QString::fromUtf8("S&piel Nr. …"));
}

TEST(MenuKeys, F10OpensTheFirstMenu) {
  GuiFixture f;
  f.start();
  f.window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f.window.get(), test::kPatienceMs));
  QMenuBar* bar = f.window->menuBar();
  QMenu* first = bar->actions().first()->menu();
  ASSERT_NE(first, nullptr);
  ASSERT_FALSE(first->isVisible());
  QTest::keyClick(f.handle(), Qt::Key_F10);
  ASSERT_TRUE(QTest::qWaitFor([&] { return first->isVisible(); }, test::kPatienceMs));
  EXPECT_EQ(bar->activeAction(), bar->actions().first());
  // Escape closes it again.
  QTest::keyClick(first, Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !first->isVisible(); }, test::kPatienceMs));
}

}  // namespace
}  // namespace morva
