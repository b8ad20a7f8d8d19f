// SPDX-License-Identifier: GPL-3.0-or-later
// Every window the program opens, at the scale factor the test command gives (QT_SCALE_FACTOR):
// it fits the screen's available area and opens centred over the main window, as far as that
// area allows, wherever the main window stands.

#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <algorithm>

#include "dialogs/statistics_window.h"
#include "support/gui.h"

namespace morva {
namespace {

using namespace test;

// Where a frame of this size belongs: centred on `centre`, moved into `area` where it would leave
// it.
QRect Centred(QSize outer, QPoint centre, QRect area) {
  QRect r(QPoint(0, 0), outer);
  r.moveCenter(centre);
  r.moveLeft(
      std::clamp(r.left(), area.left(), std::max(area.left(), area.right() + 1 - r.width())));
  r.moveTop(std::clamp(r.top(), area.top(), std::max(area.top(), area.bottom() + 1 - r.height())));
  return r;
}

class Placement : public ::testing::Test {
 protected:
  void SetUp() override {
    f.start();
    f.dealInOrder();
    // The main window off the screen's middle, in its upper left part.
    const QRect area = f.window->screen()->availableGeometry();
    f.window->resize(f.window->minimumSizeHint().expandedTo(area.size() / 2));
    f.window->move(area.topLeft() + QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.window->pos() == area.topLeft() + QPoint(10, 10); },
                                test::kPatienceMs));
  }

  // The window as it stands is within the available area and centred over the main window.
  void expectPlaced(QWidget* w, const char* name) {
    SCOPED_TRACE(name);
    ASSERT_NE(w, nullptr);
    const QRect area = f.window->screen()->availableGeometry();
    const QRect frame = w->frameGeometry();
    EXPECT_TRUE(area.contains(frame)) << Text(frame) << " on " << Text(area);
    const QRect want = Centred(frame.size(), f.window->frameGeometry().center(), area);
    EXPECT_LE((frame.topLeft() - want.topLeft()).manhattanLength(), 2)
        << Text(frame) << ", wanted " << Text(want) << ", main window "
        << Text(f.window->frameGeometry());
  }
  static std::string Text(QRect r) {
    return QStringLiteral("%1x%2+%3+%4")
        .arg(r.width())
        .arg(r.height())
        .arg(r.x())
        .arg(r.y())
        .toStdString();
  }

  // Opens a window of the menu and checks it once shown.
  void expectOpensPlaced(const char* command, QPointer<QWidget>& slot) {
    f.trigger(command);
    ASSERT_FALSE(slot.isNull()) << command;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(slot.data(), test::kPatienceMs)) << command;
    expectPlaced(slot.data(), command);
    slot->close();
  }

  // Opens a modal window of the menu and checks it from inside its own event loop.
  void expectModalPlaced(const char* command, const std::function<void()>& open) {
    bool seen = false;
    ModalAnswer answer([&](QWidget* w) {
      if (!w->isVisible()) return;
      seen = true;
      expectPlaced(w, command);
      static_cast<QDialog*>(w)->reject();
    });
    open();
    EXPECT_TRUE(seen) << command;
  }

  GuiFixture f;
};

TEST_F(Placement, TheSecondaryWindowsFitAndOpenOverTheMainWindow) {
  // Our own help, as no viewer for morva.chm is found.
  expectOpensPlaced("mnuspielhilfe", f.window->helpWindow);
  expectOpensPlaced("mnuhighscore", f.window->highscoreWindow);
  expectOpensPlaced("mnustatistik", f.window->statisticsWindow);
  expectOpensPlaced("mnurückseite", f.window->backsWindow);
  expectOpensPlaced("mnuspielername", f.window->nameWindow);
  expectOpensPlaced("mnuüber", f.window->splashWindow);
}

TEST_F(Placement, TheHelpFitsAScreenSmallerThanItsOwnSize) {
  f.trigger("mnuspielhilfe");
  QWidget* help = f.window->helpWindow;
  ASSERT_NE(help, nullptr);
  const QSize room = f.window->screen()->availableGeometry().size();
  EXPECT_LE(help->frameGeometry().width(), room.width());
  EXPECT_LE(help->frameGeometry().height(), room.height());
  help->close();
}

TEST_F(Placement, TheModalWindowsAndMessageBoxesOpenOverTheMainWindow) {
  expectModalPlaced("mnuspielnr", [&] { f.trigger("mnuspielnr"); });
  expectModalPlaced("mnuhintergrund", [&] { f.trigger("mnuhintergrund"); });
  f.trigger("mnustatistik");
  auto* stats = qobject_cast<StatisticsWindow*>(f.window->statisticsWindow.data());
  ASSERT_NE(stats, nullptr);
  expectModalPlaced("reset question", [&] { stats->reset(); });
  stats->close();
  // The mail link with no mail program on the system.
  f.desktop.acceptUrls = false;
  f.trigger("mnuüber");
  QWidget* about = f.window->splashWindow;
  ASSERT_NE(about, nullptr);
  auto* link = about->findChild<QWidget*>("lblEmail");
  ASSERT_NE(link, nullptr);
  expectModalPlaced("mail error", [&] {
    QTest::mouseClick(link, Qt::LeftButton, Qt::NoModifier, link->rect().center());
  });
}

}  // namespace
}  // namespace morva
