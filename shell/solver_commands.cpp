// SPDX-License-Identifier: GPL-3.0-or-later
// "&Tipp", "&Lösbar?" and "&Vorführen": the solver's answers in the game. Searches run on the
// solver's own thread; the board, drags and menus stay live meanwhile.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMessageBox>

#include "game/notation.h"
#include "game/rules.h"
#include "shell/main_window.h"
#include "solver/help.h"

namespace morva {

namespace {

// The card moves a line still has from `now`, or -1 when the game is not on it.
int CardMovesLeft(const KnownLine& line, const Position& now) {
  Position p = line.start;
  int left = -1;
  for (const Move& m : line.moves) {
    if (left < 0 && SameLayout(p, now)) left = 0;
    if (left >= 0) left += m.kind == MoveKind::Card;
    if (!IsLegal(p, m)) return -1;
    ApplyInPlace(p, m);
  }
  return left;
}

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
  if (game_->session.helped() || !game_->tableOptions.announceHelp) return true;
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
    game_->tableOptions.announceHelp = false;
    SaveProgress(*game_);
  }
  return accepted;
}

void MainWindow::onHint() {
  StopVictoryFirst(*game_);
  stopDemonstration();
  if (!game_->session.hasGame() || IsWon(game_->session.position())) return;
  if (!helpAccepted()) return;
  // The game still follows a line found before: its next move is the hint, at once, and the line
  // goes on being shortened while the player looks at it.
  if (const auto next = knownLine_.nextFrom(game_->session.position())) {
    SolveResult r;
    r.verdict = SolveVerdict::Winnable;
    r.moves = {*next};
    showHintOf(r);
    if (!knownLine_.settled) shortenKnownLine();
    return;
  }
  setBusy(true);
  const Position from = game_->session.position();
  solver_->start(from, SolveGoal::FewestMoves, kHintBudget, [this, from](const SolveResult& r) {
    setBusy(false);
    if (r.verdict == SolveVerdict::Winnable) knownLine_ = {from, r.moves, r.shortest};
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
  const Position from = game_->session.position();
  if (CardMovesLeft(knownLine_, from) < 0) return;
  if (solver_->shortening() && CardMovesLeft(knownLine_, solver_->shorteningFrom()) >= 0) return;
  solver_->shorten(from, kHelpLineBudget, [this, from](const SolveResult& r) {
    if (r.verdict != SolveVerdict::Winnable) return;
    const Position now = game_->session.position();
    const KnownLine found{from, r.moves, true};
    const int left = CardMovesLeft(found, now);
    const int known = CardMovesLeft(knownLine_, now);
    if (left >= 0 && (known < 0 || left < known)) {
      knownLine_ = found;
      if (!board_->hint().empty()) {
        SolveResult next;
        next.verdict = SolveVerdict::Winnable;
        next.moves = {*found.nextFrom(now)};
        showHintOf(next);
      }
    } else if (left >= 0) {
      knownLine_.settled = true;  // no longer than the help's own line from here
    } else if (known >= 0 && !SameLayout(now, from)) {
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
    const int target = m.to.kind == PlaceKind::Foundation ? kFirstFoundation + m.to.index
                                                          : RowFocusCell(*game_, m.to.index);
    cells = {SourceCell(game_->session.position(), m), target};
  }
  // A game played with help does not compete in the list.
  game_->session.markHelped();
  board_->showHint(cells);
  StatusNotes notes = board_->statusNotes();
  notes.hint = QString::fromStdString(MoveInWords(game_->session.position(), m));
  board_->setStatusNotes(notes);
}

void MainWindow::onSolvable() {
  StopVictoryFirst(*game_);
  stopDemonstration();
  if (!game_->session.hasGame()) return;
  const std::int32_t made = game_->session.position().moves;
  setBusy(true);
  const Position from = game_->session.position();
  solver_->start(from, SolveGoal::FewestMoves, kVerdictBudget,
                 [this, made, from](const SolveResult& r) {
                   setBusy(false);
                   if (r.verdict == SolveVerdict::Winnable) knownLine_ = {from, r.moves, true};
                   Tell(this, VerdictText(r, made));
                 });
}

QString VerdictText(const SolveResult& r, std::int32_t movesMade) {
  switch (r.verdict) {
    case SolveVerdict::Lost:
      return Lost();
    case SolveVerdict::Unknown:
      return QCoreApplication::translate(
          "SolverCommands",
          "In 10 Sekunden ließ sich nicht entscheiden, ob dieses Spiel noch zu gewinnen ist.");
    case SolveVerdict::Winnable:
      break;
  }
  const QString moves =
      QCoreApplication::translate("SolverCommands",
                                  "Dieses Spiel ist zu gewinnen: mit noch %1 Zügen, "
                                  "insgesamt %2.")
          .arg(r.cardMoves)
          .arg(movesMade + r.cardMoves);
  // The proof covers the moves from here on; the moves already made may have been more than
  // needed, so only at the deal is it a claim about the whole game.
  if (r.shortest) {
    return moves + (movesMade == 0
                        ? QCoreApplication::translate("SolverCommands", " Weniger geht nicht.")
                        : QCoreApplication::translate("SolverCommands",
                                                      " Von hier aus sind es mindestens %1 Züge.")
                              .arg(r.cardMoves));
  }
  const QString floor = r.floor > 0
                            ? QCoreApplication::translate(
                                  "SolverCommands", " Von hier aus sind es mindestens %1 Züge.")
                                  .arg(r.floor)
                            : QString();
  return moves + floor +
         QCoreApplication::translate(
             "SolverCommands",
             " Ob es mit weniger als %1 geht, ließ sich in 10 Sekunden nicht "
             "beweisen.")
             .arg(r.cardMoves);
}

void MainWindow::onDemonstrate() {
  StopVictoryFirst(*game_);
  stopDemonstration();
  setBusy(false);
  if (!game_->session.hasGame() || game_->session.isWon()) return;
  if (!helpAccepted()) return;
  CancelDrag(*game_);
  board_->clearHint();
  game_->session.markHelped();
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
