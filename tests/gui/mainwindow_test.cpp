// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <unistd.h>
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "shell/menu_table.h"
#include "shell/platform.h"
#include "shell/startup.h"
#include "store/settings.h"
#include "support/gui.h"

namespace morva {
namespace {

using namespace test;

// Checks the main window from its first start to its exit, and the random numbers and dates the
// platform layer supplies. The menu is held against two lists: the program's own menu table, which
// the window must match entry for entry, and the literal list here, which also catches a change
// made in that table. Each window test builds its own fixture with its own program folder, so it
// begins with a first start's settings and leaves nothing behind for the next. The exit tests
// change settings in memory, leave the program and read the ini file back.
struct MenuItem {
  const char* name;
  // An empty caption marks a separator.
  const char* caption;
  const char* parent;
  // In Qt's portable spelling, such as "Ctrl+Q"; empty where the item has no shortcut.
  const char* shortcut;
  // The test asks no more than whether this is negative; the marks themselves are checked through
  // isOn().
  int checked;  // -1: not checkable
};

// Every item of the menu, in order, with where it lies.
const MenuItem kMenu[] = {
    {"mnuneuesspiel", "&Neues Spiel", "mnuSpiel", "F2", -1},
    {"mnutr0", "", "mnuSpiel", "", -1},
    {"mnuexit", "&Benden", "mnuSpiel", "Ctrl+Q", -1},
    {"mnuspielername", "&Spielername", "mnuoptionen", "", -1},
    {"mnuoptik", "&Optik", "mnuoptionen", "", -1},
    {"mnurndback", "Zufällige Rückseite", "mnuoptik", "", 0},
    {"mnurückseite", "&Rückseite", "mnuoptik", "", -1},
    {"mnuFarbe", "&Farbe", "mnuoptik", "", -1},
    {"mnuhintergrund", "&Hintergrundfarbe", "mnuFarbe", "", -1},
    {"mnuleefeld", "&Leerfeldfarbe", "mnuFarbe", "", -1},
    {"mnusound", "&Sound", "mnuoptionen", "", 1},
    {"mnushwcrd", "&Zeige Karte", "mnuoptionen", "", 0},
    {"mnusammler", "Auto. Sammler", "mnuoptionen", "", 0},
    {"mnutr2", "", "mnuoptionen", "", -1},
    {"mnuhighscore", "&Highscore", "mnuoptionen", "", -1},
    {"mnuspielhilfe", "&Hilfe zum Spiel", "mnuhilfe", "F1", -1},
    {"mnutr1", "", "mnuhilfe", "", -1},
    {"mnuüber", "&Über", "mnuhilfe", "", -1},
};

// The window builds exactly the menu table: every menu's entries in its order, nothing else.
TEST(MainWindow, TheMenuBarIsTheMenuTable) {
  GuiFixture f;
  f.start();
  std::map<QString, QStringList> expected;  // menu object name -> its entries' object names
  QStringList bar;
  for (const MenuRow& row : MenuTable()) {
    // Names hold umlauts, as in mnurückseite, so they have to be decoded as UTF-8 to match the
    // object names.
    const QString name = QString::fromUtf8(row.name);
    (row.parent ? expected[QString::fromUtf8(row.parent)] : bar) << name;
    // A menu row has no action of its own to compare here; its place and its entries are covered
    // by the lists compared at the end.
    if (row.kind == MenuRow::Kind::Menu) continue;
    SCOPED_TRACE(row.name);
    QAction* a = f.window->action(row.name);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->isSeparator(), row.kind == MenuRow::Kind::Separator);
    if (a->isSeparator()) continue;
    EXPECT_EQ(a->text(), QString::fromUtf8(row.caption));
    EXPECT_EQ(a->isCheckable(), row.kind == MenuRow::Kind::Check);
    QList<QKeySequence> keys;
    // A key of 0 means none. The order counts, as the lists are compared whole: the main key comes
    // first, then the other one.
    for (const int key : {row.key, row.otherKey}) {
      if (key) keys << QKeySequence(key);
    }
    EXPECT_EQ(a->shortcuts(), keys);
  }
  QStringList shownBar;
  for (const QAction* a : f.window->menuBar()->actions()) shownBar << a->menu()->objectName();
  EXPECT_EQ(shownBar, bar);
  // Whole lists are compared, so an entry that is missing, added or out of place fails, not just a
  // wrong name.
  for (const auto& [menu, names] : expected) {
    const auto* m = f.window->findChild<QMenu*>(menu);
    ASSERT_NE(m, nullptr) << menu.toStdString();
    QStringList shown;
    for (const QAction* a : m->actions()) {
      shown << (a->menu() ? a->menu()->objectName() : a->objectName());
    }
    EXPECT_EQ(shown, names) << menu.toStdString();
  }
}

TEST(MainWindow, MenuCarriesEveryItemInOrder) {
  GuiFixture f;
  f.start();
  const QList<QAction*> bar = f.window->menuBar()->actions();
  ASSERT_EQ(bar.size(), 3);
  const char* top[] = {"Spiel", "Optionen", "&Hilfe"};
  const char* topNames[] = {"mnuSpiel", "mnuoptionen", "mnuhilfe"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(bar[i]->text(), QString::fromUtf8(top[i]));
    EXPECT_EQ(bar[i]->menu()->objectName(), QString::fromUtf8(topNames[i]));
  }
  // The index of the last item seen in each menu, by the menu's object name. A menu not met yet
  // counts as -1, so its first item may stand at index 0.
  std::map<QString, int> position;
  for (const MenuItem& item : kMenu) {
    SCOPED_TRACE(item.name);
    const QString name = QString::fromUtf8(item.name);
    // findChild matches the type as well as the name. The entry mnuoptik is found here as an
    // action, and again below as a QMenu when it is the parent of other items.
    QAction* a = f.window->findChild<QAction*>(name);
    ASSERT_NE(a, nullptr);
    auto* parent = f.window->findChild<QMenu*>(QString::fromUtf8(item.parent));
    ASSERT_NE(parent, nullptr);
    const int at = static_cast<int>(parent->actions().indexOf(a));
    ASSERT_GE(at, 0);
    // Items of one menu appear in the order of the table.
    EXPECT_GT(at, position.count(parent->objectName()) ? position[parent->objectName()] : -1);
    position[parent->objectName()] = at;
    // Separators end here, since they have no text, shortcut or mark to compare.
    if (*item.caption == 0) {
      EXPECT_TRUE(a->isSeparator());
      continue;
    }
    EXPECT_EQ(a->text(), QString::fromUtf8(item.caption));
    EXPECT_EQ(a->shortcut().toString(), QString::fromUtf8(item.shortcut));
    EXPECT_EQ(a->isCheckable(), item.checked >= 0);
  }
  // The settings file of a first start sets the marks: only the sound is on.
  EXPECT_TRUE(f.window->isOn(Switch::Sound));
  EXPECT_FALSE(f.window->isOn(Switch::ShowCards));
  EXPECT_FALSE(f.window->isOn(Switch::Collector));
  EXPECT_FALSE(f.window->isOn(Switch::RandomBack));
}

TEST(MainWindow, StartsOnAnEmptyTableWithEveryCellHiddenAtItsPlace) {
  GuiFixture f;
  f.start();
  EXPECT_EQ(f.window->windowTitle(), "Morva");
  EXPECT_EQ(f.window->board()->size(), QSize(935, 582));
  for (int i = 0; i < kCellCount; ++i) {
    const Cell& c = f.w().view().cells[i];
    EXPECT_FALSE(c.visible) << i;
    EXPECT_EQ(CellCard(f.w().session().position(), i), kNoCard) << i;
    EXPECT_EQ((Point{c.left, c.top}), CellHome(i)) << i;
  }
  // Places are in twips, 15 to a pixel. Cell 103 is the 13th cell of the last row, twelve steps of
  // 360 from the row's start: 8280 + 4320 = 12600, which is pixel 840 across and, from 5040, pixel
  // 336 down.
  EXPECT_EQ((CellHome(12)), (Point{360, 360}));
  EXPECT_EQ((CellHome(103)), (Point{8280 + 360 * 12, 5040}));
  EXPECT_EQ((CellHome(111)), (Point{7080, 5040}));
  // -1 is the answer for no cell.
  EXPECT_EQ(f.window->board()->cellAt(QPoint(320, 30)), -1);
  EXPECT_FALSE(f.window->bounceTimer.isActive());
  EXPECT_FALSE(f.window->nextCardTimer.isActive());
  // The settings file exists with its defaults, and the current folder is the program folder.
  EXPECT_TRUE(QFile::exists(f.dir.filePath("Morva.ini")));
  // A missing key turns into an empty text and fails the comparison, instead of an empty optional
  // being read.
  EXPECT_EQ(ReadIni(f.w().settings(), kSection, "Spielername").value_or(""), "Spieler 1");
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  // Both sides are made canonical because getcwd() gives the path with symbolic links resolved,
  // while the temporary folder may have been named through one.
  EXPECT_EQ(QDir(QString::fromLocal8Bit(cwd)).canonicalPath(), QDir(f.dir.path()).canonicalPath());
  EXPECT_TRUE(f.w().settings().appDir.back() == '/');
}

TEST(MainWindow, F2DealsThroughItsShortcut) {
  GuiFixture f;
  f.start();
  // A window's shortcuts react only while it is active, and the key is sent to the window, not to
  // the menu's action.
  f.window->activateWindow();
  QTest::keyClick(f.window.get(), Qt::Key_F2);
  // The deal lays out 28 of the 104 cards, 2 + 3 + 4 + 5 + 5 + 4 + 3 + 2 over the eight rows,
  // which leaves 76.
  EXPECT_EQ(f.w().session().position().stockCount, 76);
  EXPECT_TRUE(f.w().view().cells[kStockCell].visible);
}

// Each way out saves the settings first.
TEST(MainWindow, CloseBoxBendenAndCtrlQSave) {
  const std::function<void(GuiFixture&)> ways[] = {
      [](GuiFixture& f) { f.window->close(); },
      [](GuiFixture& f) { f.trigger("mnuexit"); },
      [](GuiFixture& f) { QTest::keyClick(f.window.get(), Qt::Key_Q, Qt::ControlModifier); },
  };
  for (const auto& leave : ways) {
    // A new fixture for each way out, so that a file saved by one way cannot make the next one
    // pass.
    GuiFixture f;
    f.start();
    f.window->activateWindow();
    // Two kinds of change are made: a value set directly in the settings and a switch set through
    // the window. Both have to reach the file.
    f.w().settings().playerName = "Neuer Name";
    f.window->set(Switch::Collector, true);
    leave(f);
    EXPECT_FALSE(f.window->isVisible());
    EXPECT_EQ(ReadIni(f.w().settings(), kSection, "Spielername").value_or(""), "Neuer Name");
    EXPECT_EQ(ReadIni(f.w().settings(), kSection, "Sammler").value_or(""), "True");
  }
}

TEST(MainWindow, ARunningVictoryDoesNotStopTheExit) {
  GuiFixture f;
  f.start();
  f.trigger("mnuneuesspiel");
  // Started directly, without a won game or a right press; the exit has to close the window and
  // stop the timer as well.
  f.w().victory().start();
  f.trigger("mnuexit");
  EXPECT_FALSE(f.window->isVisible());
  EXPECT_FALSE(f.window->bounceTimer.isActive());
}

TEST(Platform, GeneratorStaysBelowOneAsAFloat) {
  QtRandom random;
  float low = 1, high = 0;
  for (int i = 0; i < 200000; ++i) {
    // The value is tested as a float because narrowing can round up: a double just below 1, such
    // as 0.99999999, becomes exactly 1.0f.
    const float r = random.next();
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
    low = std::min(low, r);
    high = std::max(high, r);
  }
  // With 200000 even draws, missing the lowest or highest thousandth is practically impossible, so
  // a failure here means that the range is not filled.
  EXPECT_LT(low, 0.001f);
  EXPECT_GT(high, 0.999f);
}

TEST(Platform, DatesUseAFourDigitYearAndReadBackToTheSameDay) {
  const QtDateFormat dates;
  EXPECT_TRUE(dates.pattern().contains("yyyy"));
  for (const Date& d : {Date{2026, 12, 18}, Date{1999, 1, 2}, Date{2030, 2, 28}}) {
    const std::string text = dates.format(d);
    // The year has to appear with all four digits; a two-digit year could still read back to the
    // same day and hide the loss.
    EXPECT_NE(text.find(std::to_string(d.year)), std::string::npos) << text;
    EXPECT_EQ(dates.parse(text), std::optional<Date>(d)) << text;
  }
  // Files from elsewhere: the German form, and a two-digit year in this century.
  EXPECT_EQ(dates.parse("09.03.2025"), std::optional<Date>(Date{2025, 3, 9}));
  EXPECT_EQ(dates.parse("18.12.26"), std::optional<Date>(Date{2026, 12, 18}));
  // Text that is no date gives no value, rather than some default day.
  EXPECT_EQ(dates.parse("kein Datum"), std::nullopt);
}

}  // namespace
}  // namespace morva
