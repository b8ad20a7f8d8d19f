// SPDX-License-Identifier: GPL-3.0-or-later
// "&Tipp", "&Lösbar?" and "&Vorführen": the solver's answers in the game. Searches run on the
// solver's own thread; the board, drags and menus stay live meanwhile.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMessageBox>

#include "assistant/hint_line.h"
#include "assistant/verdict.h"
#include "board/card_names.h"
#include "game/notation.h"
#include "game/rules.h"
#include "shell/main_window.h"
#include "shell/verdict_box.h"
#include "solver/help.h"

namespace morva {

namespace {

void Tell(QWidget* owner, const QString& text) {
  QMessageBox box(QMessageBox::Information, QStringLiteral("Morva"), text, QMessageBox::Ok, owner);
  box.exec();
}

// Looked up when shown: the language is chosen after static start-up.
QString Lost() {
  return QCoreApplication::translate("SolverCommands", "Dieses Spiel ist nicht mehr zu gewinnen.");
}

}  // namespace

// The first help of a game says what it costs: the game no longer enters the list. False: the
// player chose to play on without it.
bool MainWindow::helpAccepted() {
  if (session_.helped() || !options_.announceHelp) return true;
  QMessageBox box(
      QMessageBox::Information, QStringLiteral("Morva"),
      QCoreApplication::translate("SolverCommands",
                                  "Ein Spiel, in dem „Tipp“ oder „Vorführen“ geholfen hat, "
                                  "kommt nicht in die Highscore-Liste und zählt nicht für die "
                                  "Rekorde der Statistik."),
      QMessageBox::Ok | QMessageBox::Cancel, this);
  box.setObjectName(QStringLiteral("helpNotice"));
  box.setDefaultButton(QMessageBox::Ok);
  auto* again =
      new QCheckBox(QCoreApplication::translate("SolverCommands", "Nicht mehr fragen"), &box);
  again->setObjectName(QStringLiteral("helpNoticeOff"));
  box.setCheckBox(again);
  const bool accepted = box.exec() == QMessageBox::Ok;
  if (again->isChecked()) {
    options_.announceHelp = false;
    saver_.saveProgress();
  }
  return accepted;
}

void MainWindow::onHint() {
  victory_.stopFirst();
  stopDemonstration();
  if (!session_.hasGame() || IsWon(session_.position())) return;
  if (!helpAccepted()) return;
  // The game still follows a line found before: its next move is the hint, at once, and the line
  // goes on being shortened while the player looks at it.
  if (const auto next = helpLine_.next(session_.position())) {
    SolveResult r;
    r.verdict = SolveVerdict::Winnable;
    r.moves = {*next};
    showHintOf(r);
    if (!helpLine_.settled()) shortenKnownLine();
    return;
  }
  setBusy(true);
  const Position from = session_.position();
  solver_->start(from, SolveGoal::FewestMoves, kHintBudget, [this, from](const SolveResult& r) {
    setBusy(false);
    helpLine_.offer(from, r, from, r.shortest);
    showHintOf(r);
    if (r.verdict == SolveVerdict::Winnable && !r.shortest) shortenKnownLine();
  });
}

// The help's line, searched from where the game is on the solver's thread while the player looks
// at the hint and plays on. It replaces the known line when it is shorter from where the game is
// by then, and a hint on show moves to its next move. When the game has moved on along the known
// line but off the new one, it is searched again from there; a shortening that started on the
// known line is left to finish.
void MainWindow::shortenKnownLine() {
  const Position from = session_.position();
  if (!helpLine_.on(from)) return;
  if (solver_->shortening() && CardMovesLeft(helpLine_.line(), solver_->shorteningFrom()) >= 0) {
    return;
  }
  solver_->shorten(from, kHelpLineBudget, [this, from](const SolveResult& r) {
    if (r.verdict != SolveVerdict::Winnable) return;
    const Position now = session_.position();
    const bool wasOn = helpLine_.on(now);
    if (helpLine_.offer(from, r, now, true)) {
      if (!board_->hint().empty()) {
        SolveResult next;
        next.verdict = SolveVerdict::Winnable;
        next.moves = {*helpLine_.next(now)};
        showHintOf(next);
      }
    } else if (CardMovesLeft(KnownLine{from, r.moves, true}, now) >= 0) {
      helpLine_.settle();  // no longer than the help's own line from here
    } else if (wasOn && !SameLayout(now, from)) {
      shortenKnownLine();
    }
  });
}

void MainWindow::setBusy(bool on) {
  // One busy cursor however many searches replace each other.
  if (on == busy_) return;
  busy_ = on;
  on ? QApplication::setOverrideCursor(Qt::BusyCursor) : QApplication::restoreOverrideCursor();
}

void MainWindow::showHintOf(const SolveResult& r) {
  if (r.verdict == SolveVerdict::Lost) {
    Tell(this,
         Lost() + QCoreApplication::translate("SolverCommands",
                                              "\n\nMit „Rückgängig“ (Strg+Z) lassen sich Züge "
                                              "zurücknehmen, bis es wieder geht."));
    return;
  }
  if (r.verdict != SolveVerdict::Winnable || r.moves.empty()) {
    Tell(this, QCoreApplication::translate("SolverCommands",
                                           "In der kurzen Zeit wurde kein Tipp gefunden."));
    return;
  }
  const Move& m = r.moves.front();
  std::vector<int> cells;
  if (m.kind != MoveKind::Card) {
    cells = {kStockCell};
  } else {
    const int target = m.to.kind == PlaceKind::Foundation
                           ? kFirstFoundation + m.to.index
                           : RowTopCell(session_.position(), m.to.index);
    cells = {SourceCell(session_.position(), m), target};
  }
  // A game played with help does not compete in the list.
  session_.markHelped();
  board_->showHint(cells);
  StatusNotes notes = board_->statusNotes();
  notes.hint = QString::fromStdString(MoveInWords(session_.position(), m));
  board_->setStatusNotes(notes);
}

void MainWindow::onSolvable() {
  victory_.stopFirst();
  stopDemonstration();
  if (!session_.hasGame()) return;
  const Position from = session_.position();
  // The help's line, when the game is on it, already shows how many moves are enough.
  Verdict known;
  if (const int left = CardMovesLeft(helpLine_.line(), from); left >= 0) {
    known = Verdict{Verdict::Stage::AtMost, left, 0};
  }
  verdictBox_->ask(from.moves, known);
  setBusy(true);
  solver_->prove(
      from, [this](const SolveResult& first) { verdictBox_->tell(FirstVerdict(first)); },
      [this, from](const SolveResult& r) {
        setBusy(false);
        helpLine_.offer(from, r, session_.position(), true);
        verdictBox_->tell(FinalVerdict(r));
      });
}

QString VerdictText(const SolveResult& r, std::int32_t movesMade) {
  return QString::fromStdString(VerdictWords(FinalVerdict(r), movesMade));
}

void MainWindow::onDemonstrate() {
  victory_.stopFirst();
  stopDemonstration();
  setBusy(false);
  if (!session_.hasGame() || session_.isWon()) return;
  if (!helpAccepted()) return;
  actions_.cancelDrag();
  board_->clearHint();
  session_.markHelped();
  board_->refreshStatus();
  demo_->start();
}

bool MainWindow::demonstrating() const {
  return demo_->running();
}

void MainWindow::setDemonstrationInterval(int ms) {
  demo_->setStepMs(ms);
}

void MainWindow::stopDemonstration() {
  demo_->stop();
}

void MainWindow::wonWithHelp() {
  auto* box =
      new QMessageBox(QMessageBox::Information, QStringLiteral("Morva"),
                      QCoreApplication::translate(
                          "SolverCommands",
                          "Gewonnen! Mit Tipp oder Vorführung gewonnene Spiele kommen nicht in die "
                          "Highscore-Liste."),
                      QMessageBox::Ok, this);
  box->setObjectName(QStringLiteral("wonWithHelp"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setModal(false);
  box->show();
}

}  // namespace morva
