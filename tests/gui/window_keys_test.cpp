// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

#include "support/gui.h"

// Return and Escape in the plain secondary windows, typed into the window as a player does.
namespace morva {
namespace {

using namespace test;

// Keys go to the active window; the main window's own activation may still be on its way.
bool Activate(QWidget* w) {
  // Polls until `w` is active and asks again on each round, since a single request could be
  // overtaken by the main window's late activation. Returns false once kPatienceMs has run out, so
  // callers assert on it before typing.
  return QTest::qWaitFor(
      [w] {
        if (QApplication::activeWindow() != w) w->activateWindow();
        return QApplication::activeWindow() == w;
      },
      test::kPatienceMs);
}

struct KeyCase {
  const char* what;
  const char* command;
  // A pointer to member, so the table can name the window before any MainWindow exists; the test
  // applies it to its own fixture after the command has run.
  QPointer<QWidget> MainWindow::*window;
  Qt::Key key;
  // Changes the window's fields before the key.
  std::function<void(QWidget*)> edit;
  // What the key left behind; the window has closed in every case.
  std::function<void(MainWindow&)> check;
};

// Selecting everything first makes the typed text replace the stored name instead of being added
// to it.
void TypeName(QWidget* w) {
  auto* text = w->findChild<QLineEdit*>("Text1");
  text->setFocus();
  text->selectAll();
  QTest::keyClicks(text, QStringLiteral("Neu"));
}

// The button names count from 0: Option1_2 is the third back, stored as kFirstBack + 2.
void ChooseThirdBack(QWidget* w) {
  w->findChild<QRadioButton*>("Option1_2")->setChecked(true);
}

// The Escape rows make the same edit as the Return rows, so an unchanged setting shows that the
// edit was dropped. An empty `{}` is a std::function that tests false and is skipped.
const KeyCase kCases[] = {
    {"Return stores the name", "mnuspielername", &MainWindow::nameWindow, Qt::Key_Return, TypeName,
     [](MainWindow& g) { EXPECT_EQ(g.settings().playerName, "Neu"); }},
    {"Enter stores the name", "mnuspielername", &MainWindow::nameWindow, Qt::Key_Enter, TypeName,
     [](MainWindow& g) { EXPECT_EQ(g.settings().playerName, "Neu"); }},
    {"Escape leaves the name", "mnuspielername", &MainWindow::nameWindow, Qt::Key_Escape, TypeName,
     [](MainWindow& g) { EXPECT_EQ(g.settings().playerName, "Spieler 1"); }},
    {"Return takes the back", "mnurückseite", &MainWindow::backsWindow, Qt::Key_Return,
     ChooseThirdBack, [](MainWindow& g) { EXPECT_EQ(g.settings().cardBack, kFirstBack + 2); }},
    {"Escape leaves the back", "mnurückseite", &MainWindow::backsWindow, Qt::Key_Escape,
     ChooseThirdBack, [](MainWindow& g) { EXPECT_EQ(g.settings().cardBack, kFirstBack); }},
    {"Return closes the list",
     "mnuhighscore",
     &MainWindow::highscoreWindow,
     Qt::Key_Return,
     {},
     {}},
    {"Escape closes the list",
     "mnuhighscore",
     &MainWindow::highscoreWindow,
     Qt::Key_Escape,
     {},
     {}},
    {"Escape closes the help", "mnuspielhilfe", &MainWindow::helpWindow, Qt::Key_Escape, {}, {}},
};

TEST(WindowKeys, ReturnPressesTheDefaultButtonAndEscapeCloses) {
  for (const KeyCase& c : kCases) {
    SCOPED_TRACE(c.what);
    GuiFixture f;
    f.start();
    f.trigger(c.command);
    // QPointer turns null if closing deletes the window, so the check after the key accepts either
    // a deleted or a hidden one.
    QPointer<QWidget> w = (*f.window).*c.window;
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(Activate(w));
    if (c.edit) c.edit(w);
    // Sent to the native window rather than to a widget, so Qt passes the key to whichever widget
    // has the focus.
    QTest::keyClick(w->windowHandle(), c.key);
    EXPECT_TRUE(!w || !w->isVisible());
    if (c.check) c.check(f.w());
  }
}

TEST(WindowKeys, ReturnOnTheFocusedCancelButtonCancels) {
  GuiFixture f;
  f.start();
  f.trigger("mnurückseite");
  QPointer<QWidget> w = f.window->backsWindow;
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(Activate(w));
  // Without a changed choice, the final check for kFirstBack would hold even if Return had
  // accepted the window.
  ChooseThirdBack(w);
  w->findChild<QPushButton*>("cmdCancel")->setFocus();
  QTest::keyClick(w->windowHandle(), Qt::Key_Return);
  EXPECT_TRUE(!w || !w->isVisible());
  EXPECT_EQ(f.w().settings().cardBack, kFirstBack);
}

TEST(WindowKeys, ReturnLeavesTheHelpOpen) {
  GuiFixture f;
  f.start();
  f.trigger("mnuspielhilfe");
  QPointer<QWidget> w = f.window->helpWindow;
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(Activate(w));
  QTest::keyClick(w->windowHandle(), Qt::Key_Return);
  EXPECT_TRUE(w && w->isVisible());
}

}  // namespace
}  // namespace morva
