// SPDX-License-Identifier: GPL-3.0-or-later
// "&Lösbarkeit anzeigen" and "&Vollbild": how the table shows the game. The first asks a search
// of its own, on a solver thread of its own, after every action; it never waits for it, never
// counts as help and changes neither the statistics nor the list.

#include <QAction>
#include <QCoreApplication>
#include <QWindow>

#include "game/rules.h"
#include "shell/main_window.h"

namespace morva {

namespace {

// A short search: an answer within a tenth of a second or so, "?" when that is not enough.
constexpr SolveBudget kWinnableBudget{0, 300000, std::size_t{64} << 20, 0};

}  // namespace

void MainWindow::onShowWinnable() {
  tableOptionsChanged();
  probeWinnable();
}

void MainWindow::probeWinnable() {
  StatusNotes notes = board_->statusNotes();
  const Session& s = session_;
  if (!options_.showWinnable || !s.hasGame() || s.isWon()) {
    probe_->cancel();
    notes.winnable.clear();
    board_->setStatusNotes(notes);
    return;
  }
  const Position from = s.position();
  if (probe_->running() && SameLayout(probe_->position(), from)) return;
  notes.winnable = QStringLiteral("?");
  board_->setStatusNotes(notes);
  // Starting it replaces the search for the position before; the event loop goes on at once.
  probe_->start(from, SolveGoal::AnySolution, kWinnableBudget, [this, from](const SolveResult& r) {
    if (!SameLayout(session_.position(), from)) return;
    StatusNotes now = board_->statusNotes();
    now.winnable = r.verdict == SolveVerdict::Winnable
                       ? QCoreApplication::translate("StatusLine", "lösbar")
                   : r.verdict == SolveVerdict::Lost
                       ? QCoreApplication::translate("StatusLine", "nicht mehr lösbar")
                       : QStringLiteral("?");
    board_->setStatusNotes(now);
  });
}

void MainWindow::onFullScreen() {
  const bool on = action("mnuvollbild")->isChecked();
  on ? showFullScreen() : showNormal();
  applyTableOptions();
}

bool MainWindow::fullScreen() const {
  return windowState().testFlag(Qt::WindowFullScreen);
}

}  // namespace morva
