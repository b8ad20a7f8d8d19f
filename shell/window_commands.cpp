// SPDX-License-Identifier: GPL-3.0-or-later
// The menu's commands that open a window of their own; each window hands back what the player
// chose, and the main window applies it.

#include <QDir>
#include <QFileInfo>
#include <array>

#include "board/play.h"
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
  StopVictoryFirst(game());
  if (RaiseIfOpen(backsWindow)) return;
  auto* chooser =
      new BackChooser(art_, game().cardBack, game().tableColour, game().emptyColour, this);
  connect(chooser, &BackChooser::chosen, this, &MainWindow::applyBack);
  // The eleven backs are laid out as the table lays cards, with a turn each.
  if (game().option(Switch::Sound)) {
    for (int k = 0; k < 11; ++k) PlayWave(game(), "turn.wav");
  }
  backsWindow = chooser;
  ShowOverOwner(backsWindow);
}

void MainWindow::onHelp() {
  if (QFileInfo::exists(QDir(appDir()).filePath(QStringLiteral("morva.chm")))) {
    for (const char* name : kChmViewers) {
      const QString viewer = desktop().findProgram(QString::fromLatin1(name));
      if (viewer.isEmpty()) continue;
      if (desktop().startDetached(viewer, {QStringLiteral("morva.chm")}, appDir())) return;
      break;
    }
  }
  if (RaiseIfOpen(helpWindow)) return;
  helpWindow = new HelpWindow(appDir(), this);
  ShowOverOwner(helpWindow);
}

void MainWindow::onHighscore() {
  StopVictoryFirst(game());
  if (RaiseIfOpen(highscoreWindow)) return;
  auto* scores =
      new HighscoreWindow(game().highscores, *game().seams.dates, game().tableColour, this);
  if (const auto place = winReport_->markedPlace()) scores->markPlace(*place);
  highscoreWindow = scores;
  ShowOverOwner(highscoreWindow);
}

void MainWindow::onPlayerName() {
  StopVictoryFirst(game());
  if (RaiseIfOpen(nameWindow)) return;
  auto* name = new NameDialog(QString::fromStdString(game().playerName), game().tableColour, this);
  connect(name, &NameDialog::chosen, this, [this](const QString& text) {
    game().playerName = text.toStdString();
    SaveNow(game());
  });
  nameWindow = name;
  ShowOverOwner(nameWindow);
}

void MainWindow::onTableColour() {
  StopVictoryFirst(game());
  const auto colour = PickColor(this, game().tableColour);
  if (!colour) return;
  game().tableColour = *colour;
  setBackground(game().tableColour);
  SaveNow(game());
}

void MainWindow::onEmptyColour() {
  StopVictoryFirst(game());
  const auto colour = PickColor(this, game().emptyColour);
  if (!colour) return;
  game().emptyColour = *colour;
  Present(game());
  // Each empty foundation is laid anew in the colour, with a turn.
  int empty = 0;
  for (int i = kFirstFoundation; i <= kLastFoundation; ++i) {
    if (CellCard(game().session.position(), i) == kNoCard) ++empty;
  }
  PlayTurns(game(), empty);
  SaveNow(game());
}

void MainWindow::onAbout() {
  if (RaiseIfOpen(splashWindow)) return;
  // Three faces of a random rank and suit, the ace of clubs aside.
  std::array<int, 3> faces{};
  for (int& face : faces) face = DrawIndex(*game().seams.random, 51) + 1;
  splashWindow = new AboutBox(art_, faces, game().emptyColour, desktop(), registry(), this);
  PlaceOverOwner(splashWindow);
  splashWindow->show();
}

void MainWindow::onStatistics() {
  StopVictoryFirst(game());
  if (RaiseIfOpen(statisticsWindow)) return;
  auto* statistics = new StatisticsWindow(game().session.statistics(), this);
  connect(statistics, &StatisticsWindow::resetRequested, this, [this, statistics] {
    game().session.resetStatistics();
    SaveProgress(game());
    statistics->fill(game().session.statistics());
  });
  statisticsWindow = statistics;
  ShowOverOwner(statisticsWindow);
}

void MainWindow::applyBack(int back) {
  // The redraw below would show the cells under a running victory's trail.
  StopVictoryFirst(game());
  if (back == 0) return;
  Game& g = game();
  g.cardBack = back;
  Present(g);
  // Every row card and the stock are laid anew, each with a turn.
  const Position& p = g.session.position();
  int laid = p.stockCount > 0 ? 1 : 0;
  for (int j = 0; j < 104; ++j) {
    if (CellCard(p, j) != kNoCard) ++laid;
  }
  PlayTurns(g, laid);
  repaint();
  SaveNow(g);
}

}  // namespace morva
