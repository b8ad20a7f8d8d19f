// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/morvamain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QThread>
#include <QWindow>
#include <cstdio>

#include "board/resume.h"
#include "dialogs/deal_number.h"
#include "dialogs/desktop.h"
#include "dialogs/registry.h"
#include "shell/cardlib.h"
#include "shell/platform.h"
#include "shell/save_notice.h"
#include "shell/sound.h"
#include "store/second_file.h"
#include "store/settings.h"

namespace morva {

// Runs the main window of the card game: it wires the game to its platform, builds the menus and
// turns clicks into calls on the game. The constructor makes the writer, then the game, the board
// and the menu, since each step uses what came before. A check mark's toggled signal writes the
// new value into the game, and the item's command then acts on it and saves. gameChanged brings
// board and menu in line with the position. Closing goes through ShutDown, which saves and, if
// that fails, may ask the player before the program ends.
Morvamain::Morvamain(const Platform& platform) {
  setObjectName(QStringLiteral("Morvamain"));
  setWindowTitle(QStringLiteral("Morva"));

  // For each service the platform's object is used if there is one; otherwise the window makes its
  // own and keeps it in an own… member. The seams hold bare pointers, so these members must
  // outlive the game.
  Seams seams;
  seams.sound = platform.sound ? platform.sound : (ownSound_ = std::make_unique<QtSound>()).get();
  seams.random =
      platform.random ? platform.random : (ownRandom_ = std::make_unique<QtRandom>()).get();
  seams.clock = platform.clock ? platform.clock : (ownClock_ = std::make_unique<QtClock>()).get();
  seams.dates =
      platform.dates ? platform.dates : (ownDates_ = std::make_unique<QtDateFormat>()).get();
  seams.table = this;
  desktop_ =
      platform.desktop ? platform.desktop : (ownDesktop_ = std::make_unique<QtDesktop>()).get();
  registry_ = platform.registry ? platform.registry
                                : (ownRegistry_ = std::make_unique<SystemRegistry>()).get();
  // Told from the writer's thread; the window hears of it in its own.
  writer_ = std::make_unique<StoreWriter>(
      [this](const std::string& file, const std::optional<std::string>& error) {
        // Queued, so toldFailures_ and shutDown_ are touched in the window's thread only and need
        // no lock. A file that fails three times in a row is reported once; a successful save
        // erases it from the set, and the next failure is reported again.
        QMetaObject::invokeMethod(
            this,
            [this, file, error] {
              if (!error) {
                toldFailures_.erase(file);
              } else if (!shutDown_ && toldFailures_.insert(file).second) {
                saveFailed(*error);
              }
            },
            Qt::QueuedConnection);
      });
  // The writer has to exist by now, as the game receives its seams on the next line.
  seams.writer = writer_.get();
  game_ = std::make_unique<Game>(seams);
  solver_ = new SolverTask(this);

  board_ = new BoardWidget(*game_, this);
  setCentralWidget(board_);
  buildMenu();
  // Needs both the board and the menu actions, so it comes after buildMenu().
  gameChanged();

  // The three timers only get their intervals here. Timer1 and Timer2 run once setTimer1 or
  // setTimer2 switches them on.
  demoTimer_.setInterval(300);
  connect(&demoTimer_, &QTimer::timeout, this, [this] { demonstrationStep(); });
  Timer1.setInterval(10);
  Timer2.setInterval(5000);
  connect(&Timer1, &QTimer::timeout, this, [this] { StepBouncingCard(*game_); });
  connect(&Timer2, &QTimer::timeout, this, [this] { LaunchBouncingCard(*game_); });
  board_->setFocus();
}

// Flushes while game and board still exist, then takes the board out of the game, so that the game
// no longer calls a widget about to be deleted.
Morvamain::~Morvamain() {
  writer_->flush();
  game_->board.view = nullptr;
  // The base class closes the window after our members are gone; the board's last events then
  // must not reach a game that no longer exists.
  stopDemonstration();
  setBusy(false);
  // Deleted by hand: left to Qt, the board would go as a child in the base destructor, after game_
  // is destroyed, though it holds a reference to the game.
  delete board_;
  board_ = nullptr;
}

// The menu owns the action; the object name is what action() finds it by. For a checkable item Qt
// flips the mark before it emits triggered, so cmd already reads the new state. setChecked() from
// code emits no triggered and so never runs cmd.
QAction* Morvamain::addItem(QMenu* menu, const char* name, const QString& caption,
                            void (Morvamain::*cmd)(), QKeySequence shortcut, bool checkable) {
  QAction* a = menu->addAction(caption);
  a->setObjectName(QString::fromUtf8(name));
  a->setShortcut(shortcut);
  a->setCheckable(checkable);
  connect(a, &QAction::triggered, this, [this, cmd] { (this->*cmd)(); });
  return a;
}

void Morvamain::buildMenu() {
  const auto separator = [](QMenu* m, const char* name) {
    m->addSeparator()->setObjectName(QString::fromUtf8(name));
  };
  // Menu and menu action get the same name, so the submenu can be found as a QMenu and, through
  // action(), as a QAction.
  const auto submenu = [](QMenu* parent, const char* name, const QString& caption) {
    QMenu* m = parent->addMenu(caption);
    m->setObjectName(QString::fromUtf8(name));
    m->menuAction()->setObjectName(QString::fromUtf8(name));
    return m;
  };
  QMenu* spiel = menuBar()->addMenu(QStringLiteral("Spiel"));
  spiel->setObjectName(QStringLiteral("mnuSpiel"));
  addItem(spiel, "mnuneuesspiel", QStringLiteral("&Neues Spiel"), &Morvamain::mnuneuesspiel_Click,
          QKeySequence(Qt::Key_F2));
  separator(spiel, "mnutr3");
  undoAction_ = addItem(spiel, "mnurueckgaengig", QString::fromUtf8("&Rückgängig"),
                        &Morvamain::mnurueckgaengig_Click, QKeySequence(Qt::CTRL | Qt::Key_Z));
  redoAction_ = addItem(spiel, "mnuwiederholen", QStringLiteral("&Wiederholen"),
                        &Morvamain::mnuwiederholen_Click, QKeySequence(Qt::CTRL | Qt::Key_Y));
  // setShortcuts replaces the key given to addItem, so Ctrl+Y has to be listed again beside
  // Ctrl+Shift+Z.
  redoAction_->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  separator(spiel, "mnutr5");
  addItem(spiel, "mnutipp", QStringLiteral("&Tipp"), &Morvamain::mnutipp_Click,
          QKeySequence(Qt::Key_H));
  addItem(spiel, "mnuloesbar", QString::fromUtf8("&Lösbar?"), &Morvamain::mnuloesbar_Click);
  addItem(spiel, "mnuvorfuehren", QString::fromUtf8("&Vorführen"), &Morvamain::mnuvorfuehren_Click);
  separator(spiel, "mnutr4");
  resumeAction_ = addItem(spiel, "mnufortsetzen", QStringLiteral("&Fortsetzen"),
                          &Morvamain::mnufortsetzen_Click, QKeySequence(Qt::Key_F3));
  // Off until lookForSavedGame() finds something to resume; gameChanged() only ever switches it
  // off.
  resumeAction_->setEnabled(false);
  addItem(spiel, "mnuspielnr", QString::fromUtf8("S&piel Nr. …"), &Morvamain::mnuspielnr_Click);
  separator(spiel, "mnutr0");
  addItem(spiel, "mnuexit", QStringLiteral("&Benden"), &Morvamain::mnuexit_Click,
          QKeySequence(Qt::CTRL | Qt::Key_Q));

  QMenu* optionen = menuBar()->addMenu(QStringLiteral("Optionen"));
  optionen->setObjectName(QStringLiteral("mnuoptionen"));
  addItem(optionen, "mnuspielername", QStringLiteral("&Spielername"),
          &Morvamain::mnuspielername_Click);
  QMenu* optik = submenu(optionen, "mnuoptik", QStringLiteral("&Optik"));
  switches_[Switch::RandomBack] =
      addItem(optik, "mnurndback", QString::fromUtf8("Zufällige Rückseite"),
              &Morvamain::mnurndback_Click, {}, true);
  addItem(optik, "mnurückseite", QString::fromUtf8("&Rückseite"), &Morvamain::mnurückseite_Click);
  QMenu* farbe = submenu(optik, "mnuFarbe", QStringLiteral("&Farbe"));
  addItem(farbe, "mnuhintergrund", QStringLiteral("&Hintergrundfarbe"),
          &Morvamain::mnuhintergrund_Click);
  addItem(farbe, "mnuleefeld", QStringLiteral("&Leerfeldfarbe"), &Morvamain::mnuleefeld_Click);
  fitTable_ = addItem(optik, "mnutischanpassen", QStringLiteral("Tisch &anpassen"),
                      &Morvamain::mnutischanpassen_Click, {}, true);
  statusLine_ = addItem(optik, "mnustatuszeile", QStringLiteral("&Statuszeile"),
                        &Morvamain::mnustatuszeile_Click, {}, true);
  animations_ = addItem(optik, "mnuanimationen", QStringLiteral("A&nimationen"),
                        &Morvamain::mnuanimationen_Click, {}, true);
  // The default until loadTableOptions() sets the saved choice. Only the mark changes here; the
  // board hears of it in applyTableOptions().
  statusLine_->setChecked(TableOptions{}.statusLine);
  switches_[Switch::Sound] =
      addItem(optionen, "mnusound", QStringLiteral("&Sound"), &Morvamain::mnusound_Click, {}, true);
  switches_[Switch::ShowCards] = addItem(optionen, "mnushwcrd", QStringLiteral("&Zeige Karte"),
                                         &Morvamain::mnushwcrd_Click, {}, true);
  switches_[Switch::Collector] = addItem(optionen, "mnusammler", QStringLiteral("Auto. Sammler"),
                                         &Morvamain::mnusammler_Click, {}, true);
  separator(optionen, "mnutr2");
  addItem(optionen, "mnuhighscore", QStringLiteral("&Highscore"), &Morvamain::mnuhighscore_Click);
  addItem(optionen, "mnustatistik", QStringLiteral("S&tatistik"), &Morvamain::mnustatistik_Click);

  QMenu* hilfe = menuBar()->addMenu(QStringLiteral("&Hilfe"));
  hilfe->setObjectName(QStringLiteral("mnuhilfe"));
  addItem(hilfe, "mnuspielhilfe", QStringLiteral("&Hilfe zum Spiel"),
          &Morvamain::mnuspielhilfe_Click, QKeySequence(Qt::Key_F1));
  separator(hilfe, "mnutr1");
  addItem(hilfe, "mnuüber", QString::fromUtf8("&Über"), &Morvamain::mnuüber_Click);
  // The value follows a click on the check mark; toggled comes before the item's command runs.
  for (const auto& [s, action] : switches_) {
    // The lambda keeps its own copy of the key, since s belongs to one pass of the loop.
    connect(action, &QAction::toggled, this,
            [this, which = s](bool on) { game_->switches.set(which, on); });
  }
  // Takes the marks from the game. Marks that change fire toggled, which just writes the same
  // value back.
  showSwitches();

  // F10 opens the first menu, as on the desktops around it.
  auto* menuKey = new QAction(this);
  menuKey->setObjectName(QStringLiteral("menuKey"));
  menuKey->setShortcut(QKeySequence(Qt::Key_F10));
  connect(menuKey, &QAction::triggered, this,
          [this] { menuBar()->setActiveAction(menuBar()->actions().first()); });
  // A shortcut works only once its action belongs to a widget; this one is in no menu, so the
  // window takes it.
  addAction(menuKey);
}

QString Morvamain::appDir() const {
  return QString::fromStdString(game_->AppDir);
}

// Searches all descendants, submenus included, and gives nullptr when no action bears the name.
// Names are UTF-8, as in "mnuüber".
QAction* Morvamain::action(const char* objectName) const {
  return findChild<QAction*>(QString::fromUtf8(objectName));
}

void Morvamain::setBackground(std::uint32_t colour) {
  board_->setTableColour(colour);
}

// repaint() paints before it returns, where update() would wait for the event loop.
void Morvamain::repaintNow() {
  board_->clearTrail();
  board_->repaint();
}

void Morvamain::paintPicture(int x, int y, const Picture& picture) {
  board_->stamp(x, y, picture);
}

// Measured with title bar and border, then converted by the board.
int Morvamain::outerWidth() const {
  return board_->outerTwips(frameGeometry().size()).width();
}
int Morvamain::outerHeight() const {
  return board_->outerTwips(frameGeometry().size()).height();
}
bool Morvamain::isMinimised() const {
  return windowState().testFlag(Qt::WindowMinimized);
}

// Switching on a timer that already runs starts its interval afresh; the same holds for setTimer2.
void Morvamain::setTimer1(bool on) {
  on ? Timer1.start() : Timer1.stop();
}
void Morvamain::setTimer2(bool on) {
  on ? Timer2.start() : Timer2.stop();
}

void Morvamain::saveFailed(const std::string& description) {
  // Shown from the event loop, once for failures that come together, so the game step that
  // saved runs to its end first.
  if (saveWarningPending_) return;
  saveWarningPending_ = true;
  QTimer::singleShot(0, this, [this, text = QString::fromStdString(description)] {
    // Cleared before the box opens, because the box runs its own event loop: a failure that
    // arrives meanwhile can then queue a notice of its own. Until this point further failures are
    // dropped and the first text is shown.
    saveWarningPending_ = false;
    WarnSaveFailed(this, text);
  });
}

bool Morvamain::isOn(Switch s) const {
  return game_->switches.on(s);
}
// Sets value and mark without running the item's command, so nothing is saved here. at() throws
// for a switch that buildMenu() gave no item.
void Morvamain::set(Switch s, bool on) {
  game_->switches.set(s, on);
  switches_.at(s)->setChecked(on);
}
void Morvamain::showSwitches() {
  for (const auto& [s, action] : switches_) action->setChecked(game_->switches.on(s));
}

void Morvamain::mnuneuesspiel_Click() {
  // Ends a running demonstration first, so that it does not play on in the new deal.
  stopDemonstration();
  NewGame(*game_);
}

void Morvamain::mnurueckgaengig_Click() {
  UndoStep(*game_);
}

void Morvamain::mnuwiederholen_Click() {
  RedoStep(*game_);
}

void Morvamain::mnufortsetzen_Click() {
  // The file may have changed since the item was offered; then there is nothing to resume.
  if (!ResumeGame(*game_)) resumeAction_->setEnabled(false);
}

void Morvamain::mnuspielnr_Click() {
  StopVictoryFirst(*game_);
  // An empty answer leaves the current game as it is.
  if (const auto number = AskDealNumber(this, game_->session.dealNumber)) NewGame(*game_, *number);
}

// Brings status notes, help items, a running search and the undo, redo and resume items in line
// with the present position. It uses the board and the menu actions, so both must exist.
void Morvamain::gameChanged() {
  board_->keyboardChanged();
  // The hint's words belong to the position they were said for.
  StatusNotes notes = board_->statusNotes();
  // Works on a copy and clears the hint alone, so the other notes stay.
  notes.hint.clear();
  board_->setStatusNotes(notes);
  // Help has nothing to say before the first deal or once the game is won.
  const bool playable = game_->session.hasGame() && !game_->session.isWon();
  for (const char* name : {"mnutipp", "mnuloesbar", "mnuvorfuehren"}) {
    if (QAction* a = action(name)) a->setEnabled(playable);
  }
  // A hint or verdict for a position the game has left answers nothing any more.
  if (!demonstrating_ && solver_->running() &&
      !SameLayout(solver_->position(), game_->session.pos)) {
    // Not reached during a demonstration, whose own moves change the layout. Otherwise a search
    // goes on as long as the layout is the one it was started for.
    solver_->cancel();
    setBusy(false);
  }
  undoAction_->setEnabled(CanUndo(*game_));
  redoAction_->setEnabled(CanRedo(*game_));
  if (game_->session.hasGame()) resumeAction_->setEnabled(false);
}

// Offers to resume only while no game is on the table; with a game there, CanResume() is not even
// asked.
void Morvamain::lookForSavedGame() {
  resumeAction_->setEnabled(!game_->session.hasGame() && CanResume(*game_));
}

void Morvamain::mnuexit_Click() {
  close();
}

// The menu has already flipped the check mark of a switch when its command runs.
void Morvamain::mnurndback_Click() {
  StopVictoryFirst(*game_);
  SaveNow(*game_);
}

void Morvamain::mnusound_Click() {
  StopVictoryFirst(*game_);
  SaveNow(*game_);
}

void Morvamain::mnushwcrd_Click() {
  StopVictoryFirst(*game_);
  // The toggled signal has already stored the new value, so isOn() gives the state the player just
  // chose.
  RedrawClosedCards(*game_, isOn(Switch::ShowCards));
  SaveNow(*game_);
}

void Morvamain::mnusammler_Click() {
  StopVictoryFirst(*game_);
  // Switching the collector on collects at once; switching it off leaves the cards where they are.
  if (isOn(Switch::Collector)) CollectNow(*game_);
  SaveNow(*game_);
}

void Morvamain::mnutischanpassen_Click() {
  applyTableOptions();
  saveTableOptions();
}

void Morvamain::mnustatuszeile_Click() {
  applyTableOptions();
  saveTableOptions();
}

void Morvamain::mnuanimationen_Click() {
  applyTableOptions();
  saveTableOptions();
}

// Passes all three marks to the board, whichever of them changed, so it can be called again at no
// harm to the others.
void Morvamain::applyTableOptions() {
  board_->setFitTable(fitTable_->isChecked());
  board_->setStatusLine(statusLine_->isChecked());
  board_->setAnimations(animations_->isChecked());
}

void Morvamain::saveTableOptions() {
  // What the player chose; a fit forced by a small screen at the start is not a choice.
  game_->tableOptions.fitTable = fitTable_->isChecked();
  game_->tableOptions.statusLine = statusLine_->isChecked();
  game_->tableOptions.animations = animations_->isChecked();
  SaveProgress(*game_);
}

void Morvamain::loadTableOptions() {
  const TableOptions o = LoadTableOptions(SecondFilePath(game_->IniPath));
  game_->tableOptions = o;
  // setChecked() does not run the items' commands, so loading writes nothing back. The board gets
  // the values at the end, in applyTableOptions().
  fitTable_->setChecked(o.fitTable);
  statusLine_->setChecked(o.statusLine);
  animations_->setChecked(o.animations);
  // A board clipped by the screen is no table to play on: scale it for this session; the file
  // keeps what the player chose.
  const QSize natural = naturalSize();
  const QRect screen = availableClient();
  // One side too long is enough: a natural size of 1000×900 on a client area of 1900×860 switches
  // fitting on.
  if (natural.width() > screen.width() || natural.height() > screen.height()) {
    fitTable_->setChecked(true);
  }
  applyTableOptions();
}

QSize Morvamain::naturalSize() const {
  const int menu = menuBar()->sizeHint().height();
  return board_->sizeHint() + QSize(0, menu);
}

QRect Morvamain::availableClient() const {
  const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  const QRect area = s ? s->availableGeometry() : QRect(QPoint(0, 0), naturalSize());
  QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
  // Before the window is shown its frame is unknown: leave room for a usual title bar and border.
  if (frame.isNull()) frame = QMargins(4, 32, 4, 4);
  // The room left for the window's contents: a work area of 1920×1040 less the assumed frame gives
  // 1912×1004.
  return area.marginsRemoved(frame);
}

QSize Morvamain::sizeHint() const {
  const QSize natural = naturalSize();
  const QRect screen = availableClient();
  if (!fitTable_->isChecked() ||
      (natural.width() <= screen.width() && natural.height() <= screen.height())) {
    return natural;
  }
  const int menu = natural.height() - board_->sizeHint().height();
  // The menu keeps its height and only the board shrinks, in proportion. With a board of 1000×800,
  // a menu of 24 and room for 1912×604, the board gets 725×580 and the window 725×604. The board's
  // minimum size wins over the room there is.
  const QSize board =
      board_->sizeHint().scaled(screen.size() - QSize(0, menu), Qt::KeepAspectRatio);
  return board.expandedTo(board_->minimumSize()) + QSize(0, menu);
}

void Morvamain::ShutDown() {
  if (shutDown_) return;
  // Set before saving: a second close returns at once, and the writer's callback stays quiet, as
  // failures are dealt with below.
  shutDown_ = true;
  Timer1.stop();
  Timer2.stop();
  // The program ends only once both files are saved, the game with its time up to now, or the
  // player has let them go.
  const auto saveAll = [this] {
    // Each try saves anew and then flushes; an empty list means that nothing failed.
    SaveNow(*game_);
    if (game_->session.hasGame()) SaveProgress(*game_);
    return writer_->flush();
  };
  auto errors = saveAll();
  if (onSignal_) {
    // Nobody may be there to answer: one more try after a moment, then say what was lost.
    if (!errors.empty()) {
      // Blocks the thread for 300 ms, with no events handled meanwhile, and tries just once more,
      // so an exit by signal cannot hang on a question.
      QThread::msleep(300);
      errors = saveAll();
    }
    for (const std::string& e : errors) std::fprintf(stderr, "morva: %s\n", e.c_str());
  } else {
    // Refers to errors itself, so each question shows the failures of the latest try.
    // AskRetrySave() is false only for discarding, which ends the loop with the changes unsaved.
    const auto joined = [&errors] {
      QStringList texts;
      for (const std::string& e : errors) texts << QString::fromStdString(e);
      return texts.join(QStringLiteral("\n\n"));
    };
    while (!errors.empty() && AskRetrySave(this, joined())) errors = saveAll();
  }
  cdtTerm();
  // Any of these windows may not exist, hence the test for null before closing.
  for (QWidget* w : {highscoreWindow.data(), backsWindow.data(), nameWindow.data(),
                     splashWindow.data(), helpWindow.data(), statisticsWindow.data()}) {
    if (w) w->close();
  }
  QCoreApplication::quit();
}

void Morvamain::closeOnSignal() {
  // Must be set before close(), which runs closeEvent() and with it ShutDown() before it returns.
  onSignal_ = true;
  close();
}

std::vector<std::string> Morvamain::flushSaves() {
  return writer_->flush();
}

void Morvamain::closeEvent(QCloseEvent* event) {
  // Returns only when the files are saved or given up, so the close is accepted in every case.
  ShutDown();
  event->accept();
}

void Morvamain::changeEvent(QEvent* event) {
  // A minimised window takes no drag; the card goes home.
  if (event->type() == QEvent::WindowStateChange && isMinimised()) CancelDrag(*game_);
  QMainWindow::changeEvent(event);
}

// False means there is no window yet and the caller has to make one. A hidden window is shown
// first, then raised and given the focus.
bool RaiseIfOpen(QWidget* w) {
  if (!w) return false;
  w->show();
  w->raise();
  w->activateWindow();
  return true;
}

void CenterForm(QWidget* w) {
  if (!w || !w->isWindow()) return;
  const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect s = screen->geometry();
  const QRect f = w->frameGeometry();
  // Centres the window with its frame. The screen's own origin counts, too: on a second screen at
  // x = 1920, 1920 wide, a frame of 800 goes to 1920 + 560 = 2480.
  w->move(s.x() + (s.width() - f.width()) / 2, s.y() + (s.height() - f.height()) / 2);
}

}  // namespace morva
