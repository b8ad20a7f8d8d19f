// SPDX-License-Identifier: GPL-3.0-or-later
// The menu's commands that open a window of their own; each window hands back what the player
// chose, and the main window applies it.

#include <QDir>
#include <QFileInfo>
#include <array>

#include "board/present.h"
#include "cards/random.h"
#include "dialogs/backs.h"
#include "dialogs/desktop.h"
#include "dialogs/help.h"
#include "dialogs/highscore_window.h"
#include "dialogs/name.h"
#include "dialogs/options.h"
#include "dialogs/placement.h"
#include "dialogs/splash.h"
#include "dialogs/statistics_window.h"
#include "shell/main_window.h"

namespace morva {

namespace {

// Viewers that can show a CHM file, in the order they are tried.
const char* const kChmViewers[] = {"xchm", "kchmviewer", "hh"};

// Placed before it shows, and again once its frame's size is known.
void ShowOverOwner(QWidget* w) {
  PlaceOverOwner(w);
  w->show();
  PlaceOverOwner(w);
}

}  // namespace

void MainWindow::onCardBack() {
  victory_.stopFirst();
  if (RaiseIfOpen(backsWindow)) return;
  auto* chooser =
      new BackChooser(art_, settings_.cardBack, settings_.tableColour, settings_.emptyColour, this);
  connect(chooser, &BackChooser::chosen, this, &MainWindow::applyBack);
  // The eleven backs are laid out as the table lays cards, with a turn each.
  if (settings_.switches.sound) {
    sounds_.turns(11);
  }
  backsWindow = chooser;
  ShowOverOwner(backsWindow);
}

// An outside viewer is tried only when morva.chm lies in appDir(). Without the file, without a
// viewer or when the start fails, control falls through to the built-in HelpWindow.
void MainWindow::onHelp() {
  if (QFileInfo::exists(QDir(appDir()).filePath(QStringLiteral("morva.chm")))) {
    for (const char* name : kChmViewers) {
      const QString viewer = desktop().findProgram(QString::fromLatin1(name));
      if (viewer.isEmpty()) continue;
      if (desktop().startDetached(viewer, {QStringLiteral("morva.chm")}, appDir())) return;
      // A viewer that is found but does not start ends the search: the names after it are not
      // tried.
      break;
    }
  }
  if (RaiseIfOpen(helpWindow)) return;
  helpWindow = new HelpWindow(appDir(), this);
  ShowOverOwner(helpWindow);
}

void MainWindow::onHighscore() {
  victory_.stopFirst();
  if (RaiseIfOpen(highscoreWindow)) return;
  auto* scores = new HighscoreWindow(settings_.highscores, dates_, settings_.tableColour, this);
  if (const auto place = winReport_->markedPlace()) scores->markPlace(*place);
  highscoreWindow = scores;
  ShowOverOwner(highscoreWindow);
}

void MainWindow::onPlayerName() {
  victory_.stopFirst();
  if (RaiseIfOpen(nameWindow)) return;
  auto* name =
      new NameDialog(QString::fromStdString(settings_.playerName), settings_.tableColour, this);
  connect(name, &NameDialog::chosen, this, [this](const QString& text) {
    settings_.playerName = text.toStdString();
    saver_.saveSettings();
  });
  nameWindow = name;
  ShowOverOwner(nameWindow);
}

void MainWindow::onTableColour() {
  victory_.stopFirst();
  const auto colour = PickColor(this, settings_.tableColour);
  if (!colour) return;
  settings_.tableColour = *colour;
  setBackground(settings_.tableColour);
  saver_.saveSettings();
}

void MainWindow::onEmptyColour() {
  victory_.stopFirst();
  const auto colour = PickColor(this, settings_.emptyColour);
  if (!colour) return;
  settings_.emptyColour = *colour;
  Present(view_, session_, AppearanceOf(settings_));
  // Each empty foundation is laid anew in the colour, with a turn.
  int empty = 0;
  for (int i = kFirstFoundation; i <= kLastFoundation; ++i) {
    if (CellCard(session_.position(), i) == kNoCard) ++empty;
  }
  sounds_.turns(empty);
  saver_.saveSettings();
}

void MainWindow::onAbout() {
  if (RaiseIfOpen(splashWindow)) return;
  // Three faces of a random rank and suit, the ace of clubs aside.
  std::array<int, 3> faces{};
  for (int& face : faces) face = DrawIndex(random_, 51) + 1;
  splashWindow = new AboutBox(art_, faces, settings_.emptyColour, desktop(), registry(), this);
  PlaceOverOwner(splashWindow);
  splashWindow->show();
}

void MainWindow::onStatistics() {
  victory_.stopFirst();
  if (RaiseIfOpen(statisticsWindow)) return;
  auto* statistics = new StatisticsWindow(session_.statistics(), this);
  connect(statistics, &StatisticsWindow::resetRequested, this, [this, statistics] {
    session_.resetStatistics();
    saver_.saveProgress();
    statistics->fill(session_.statistics());
  });
  statisticsWindow = statistics;
  ShowOverOwner(statisticsWindow);
}

void MainWindow::applyBack(int back) {
  // The redraw below would show the cells under a running victory's trail.
  victory_.stopFirst();
  if (back == 0) return;
  settings_.cardBack = back;
  Present(view_, session_, AppearanceOf(settings_));
  // Every row card and the stock are laid anew, each with a turn.
  const Position& p = session_.position();
  int laid = p.stockCount > 0 ? 1 : 0;
  for (int j = 0; j < 104; ++j) {
    if (CellCard(p, j) != kNoCard) ++laid;
  }
  sounds_.turns(laid);
  repaint();
  saver_.saveSettings();
}

}  // namespace morva
