// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QThread>
#include <QWindow>
#include <cstdio>
#include <map>
#include <string>

#include "board/resume.h"
#include "dialogs/data_dir.h"
#include "dialogs/deal_number.h"
#include "dialogs/desktop.h"
#include "dialogs/registry.h"
#include "shell/menu_table.h"
#include "shell/platform.h"
#include "shell/save_notice.h"
#include "shell/sound.h"
#include "shell/verdict_box.h"
#include "sound/module.h"
#include "store/second_file.h"
#include "store/settings.h"

namespace morva {

MainWindow::MainWindow(const Platform& platform) {
  setObjectName(QStringLiteral("Morvamain"));
  setWindowTitle(QStringLiteral("Morva"));

  Seams seams;
  if (!platform.sound) {
    const QString programDir = QCoreApplication::applicationDirPath();
    ownSound_ = std::make_unique<ModuleSound>(
        ModuleFile(programDir, QLatin1String(kSoundModuleFile)), DataFolder(programDir));
  }
  seams.sound = platform.sound ? platform.sound : ownSound_.get();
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
  seams.writer = writer_.get();
  game_ = std::make_unique<Game>(seams);
  solver_ = new SolverTask(this);
  probe_ = new SolverTask(this);
  verdictBox_ = new VerdictBox(this);
  demo_ = new Demonstration(
      *game_, *solver_, helpLine_,
      [this](const QString& text) {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Morva"), text, QMessageBox::Ok,
                        this);
        box.exec();
      },
      this);

  board_ = new BoardWidget(*game_, art_, this);
  connect(board_, &BoardWidget::firstFrameShown, this, [this] {
    if (ownSound_) ownSound_->load();
  });
  setCentralWidget(board_);
  winReport_ = new WinReport(*game_, *board_, this);
  buildMenu();
  gameChanged();

  bounceTimer.setInterval(10);
  nextCardTimer.setInterval(5000);
  connect(&bounceTimer, &QTimer::timeout, this, [this] { StepBouncingCard(*game_); });
  connect(&nextCardTimer, &QTimer::timeout, this, [this] { LaunchBouncingCard(*game_); });
  board_->setFocus();
}

MainWindow::~MainWindow() {
  writer_->flush();
  game_->board.view = nullptr;
  // The base class closes the window after our members are gone; the board's last events then
  // must not reach a game that no longer exists.
  stopDemonstration();
  setBusy(false);
  probe_->cancel();
  delete board_;
  board_ = nullptr;
}

void MainWindow::buildMenu() {
  std::map<std::string, QMenu*> menus;
  for (const MenuRow& row : MenuTable()) {
    const QString name = QString::fromUtf8(row.name);
    const QString caption = QCoreApplication::translate("Menu", row.caption);
    QMenu* parent = row.parent ? menus.at(row.parent) : nullptr;
    switch (row.kind) {
      case MenuRow::Kind::Menu: {
        QMenu* m = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
        m->setObjectName(name);
        if (parent) m->menuAction()->setObjectName(name);
        menus[row.name] = m;
        break;
      }
      case MenuRow::Kind::Separator:
        parent->addSeparator()->setObjectName(name);
        break;
      case MenuRow::Kind::Item:
      case MenuRow::Kind::Check: {
        QAction* a = parent->addAction(caption);
        a->setObjectName(name);
        QList<QKeySequence> keys;
        for (const int key : {row.key, row.otherKey}) {
          if (key) keys << QKeySequence(key);
        }
        a->setShortcuts(keys);
        a->setCheckable(row.kind == MenuRow::Kind::Check);
        // The value follows a click on the check mark: toggled comes before the command runs.
        if (const auto which = row.value) {
          switches_[*which] = a;
          connect(a, &QAction::toggled, this,
                  [this, s = *which](bool on) { game_->switches.set(s, on); });
        }
        connect(a, &QAction::triggered, this, [this, run = row.run] { (this->*run)(); });
        break;
      }
    }
  }
  // Asked after every action: found once here, not by name among the window's objects each time.
  for (const MenuRow& row : MenuTable()) {
    if (row.enabled) enabledRules_.push_back({action(row.name), row.enabled});
  }
  buildDeckMenu();
  fitTable_ = action("mnutischanpassen");
  statusLine_ = action("mnustatuszeile");
  animations_ = action("mnuanimationen");
  statusLine_->setChecked(TableOptions{}.statusLine);
  showSwitches();

  // F10 opens the first menu, as on the desktops around it.
  auto* menuKey = new QAction(this);
  menuKey->setObjectName(QStringLiteral("menuKey"));
  menuKey->setShortcut(QKeySequence(Qt::Key_F10));
  connect(menuKey, &QAction::triggered, this,
          [this] { menuBar()->setActiveAction(menuBar()->actions().first()); });
  addAction(menuKey);
}

void MainWindow::updateMenu() {
  for (const auto& [item, rule] : enabledRules_) item->setEnabled((this->*rule)());
}

bool MainWindow::canUndo() const {
  return CanUndo(*game_);
}

bool MainWindow::canRedo() const {
  return CanRedo(*game_);
}

bool MainWindow::canResume() const {
  return resumeOffered_;
}

bool MainWindow::canHelp() const {
  // Help has nothing to say before the first deal or once the game is won.
  return game_->session.hasGame() && !game_->session.isWon();
}

bool MainWindow::canRestart() const {
  return game_->session.hasGame() && game_->session.dealNumber() != 0;
}

QString MainWindow::appDir() const {
  return QString::fromStdString(game_->appDir);
}

QAction* MainWindow::action(const char* objectName) const {
  return findChild<QAction*>(QString::fromUtf8(objectName));
}

void MainWindow::setBackground(std::uint32_t colour) {
  board_->setTableColour(colour);
}

void MainWindow::repaintNow() {
  board_->clearTrail();
  board_->repaint();
}

void MainWindow::paintPicture(int x, int y, const Picture& picture) {
  board_->stamp(x, y, picture);
}

int MainWindow::outerWidth() const {
  return board_->outerTwips(frameGeometry().size()).width();
}
int MainWindow::outerHeight() const {
  return board_->outerTwips(frameGeometry().size()).height();
}
bool MainWindow::isMinimised() const {
  return windowState().testFlag(Qt::WindowMinimized);
}

void MainWindow::setBounceTimer(bool on) {
  on ? bounceTimer.start() : bounceTimer.stop();
}
void MainWindow::setNextCardTimer(bool on) {
  on ? nextCardTimer.start() : nextCardTimer.stop();
}

void MainWindow::saveFailed(const std::string& description) {
  // Shown from the event loop, once for failures that come together, so the game step that
  // saved runs to its end first.
  if (saveWarningPending_) return;
  saveWarningPending_ = true;
  QTimer::singleShot(0, this, [this, text = QString::fromStdString(description)] {
    saveWarningPending_ = false;
    WarnSaveFailed(this, text);
  });
}

bool MainWindow::isOn(Switch s) const {
  return game_->switches.on(s);
}
void MainWindow::set(Switch s, bool on) {
  game_->switches.set(s, on);
  switches_.at(s)->setChecked(on);
}
void MainWindow::showSwitches() {
  for (const auto& [s, action] : switches_) action->setChecked(game_->switches.on(s));
}

void MainWindow::onNewGame() {
  stopDemonstration();
  NewGame(*game_);
}

void MainWindow::onRestart() {
  stopDemonstration();
  StopVictoryFirst(*game_);
  // The deal again from its number: a new game of that number, the one before abandoned.
  if (canRestart()) NewGame(*game_, game_->session.dealNumber());
}

void MainWindow::onUndo() {
  UndoStep(*game_);
}

void MainWindow::onRedo() {
  RedoStep(*game_);
}

void MainWindow::onResume() {
  // The file may have changed since the item was offered; then there is nothing to resume.
  if (!ResumeGame(*game_)) {
    resumeOffered_ = false;
    updateMenu();
  }
}

void MainWindow::onDealNumber() {
  StopVictoryFirst(*game_);
  if (const auto number = AskDealNumber(this, game_->session.dealNumber()))
    NewGame(*game_, *number);
}

void MainWindow::gameChanged() {
  // A hint's frame belongs to the position it was given for: it goes with any change.
  board_->clearHint();
  board_->keyboardChanged();
  // The hint's words belong to the position they were said for.
  StatusNotes notes = board_->statusNotes();
  notes.hint.clear();
  board_->setStatusNotes(notes);
  // A hint or verdict for a position the game has left answers nothing any more.
  if (!demonstrating() && solver_->running() &&
      !SameLayout(solver_->position(), game_->session.position())) {
    solver_->cancel();
    setBusy(false);
  }
  if (game_->session.hasGame()) resumeOffered_ = false;
  updateMenu();
  probeWinnable();
}

void MainWindow::lookForSavedGame() {
  resumeOffered_ = !game_->session.hasGame() && CanResume(*game_);
  updateMenu();
}

void MainWindow::onExit() {
  close();
}

// The menu has already flipped the check mark of a switch when its command runs.
void MainWindow::onRandomBack() {
  StopVictoryFirst(*game_);
  SaveNow(*game_);
}

void MainWindow::onSound() {
  StopVictoryFirst(*game_);
  SaveNow(*game_);
}

void MainWindow::onShowCards() {
  StopVictoryFirst(*game_);
  Present(*game_);
  SaveNow(*game_);
}

void MainWindow::onCollector() {
  StopVictoryFirst(*game_);
  if (isOn(Switch::Collector)) CollectNow(*game_);
  SaveNow(*game_);
}

void MainWindow::onFitTable() {
  applyTableOptions();
  saveTableOptions();
}

void MainWindow::onStatusLine() {
  applyTableOptions();
  saveTableOptions();
}

void MainWindow::onAnimations() {
  applyTableOptions();
  saveTableOptions();
}

void MainWindow::applyTableOptions() {
  // Full screen, the table fills the screen whatever "Tisch anpassen" says.
  board_->setFitTable(fitTable_->isChecked() || fullScreen());
  board_->setStatusLine(statusLine_->isChecked());
  board_->setAnimations(animations_->isChecked());
}

void MainWindow::saveTableOptions() {
  // What the player chose; a fit forced by a small screen at the start is not a choice.
  game_->tableOptions.fitTable = fitTable_->isChecked();
  game_->tableOptions.statusLine = statusLine_->isChecked();
  game_->tableOptions.animations = animations_->isChecked();
  SaveProgress(*game_);
}

void MainWindow::loadTableOptions() {
  const TableOptions o = LoadTableOptions(SecondFilePath(game_->iniPath));
  game_->tableOptions = o;
  fitTable_->setChecked(o.fitTable);
  statusLine_->setChecked(o.statusLine);
  animations_->setChecked(o.animations);
  action("mnuloesbarkeit")->setChecked(o.showWinnable);
  useDeck(o.cardDeck);
  // A board clipped by the screen is no table to play on: scale it for this session; the file
  // keeps what the player chose.
  const QSize natural = naturalSize();
  const QRect screen = availableClient();
  if (natural.width() > screen.width() || natural.height() > screen.height()) {
    fitTable_->setChecked(true);
  }
  applyTableOptions();
}

QSize MainWindow::naturalSize() const {
  const int menu = menuBar()->sizeHint().height();
  return board_->sizeHint() + QSize(0, menu);
}

QRect MainWindow::availableClient() const {
  const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  const QRect area = s ? s->availableGeometry() : QRect(QPoint(0, 0), naturalSize());
  QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
  // Before the window is shown its frame is unknown: leave room for a usual title bar and border.
  if (frame.isNull()) frame = QMargins(4, 32, 4, 4);
  return area.marginsRemoved(frame);
}

QSize MainWindow::sizeHint() const {
  const QSize natural = naturalSize();
  const QRect screen = availableClient();
  if (!fitTable_->isChecked() ||
      (natural.width() <= screen.width() && natural.height() <= screen.height())) {
    return natural;
  }
  const int menu = natural.height() - board_->sizeHint().height();
  const QSize board =
      board_->sizeHint().scaled(screen.size() - QSize(0, menu), Qt::KeepAspectRatio);
  return board.expandedTo(board_->minimumSize()) + QSize(0, menu);
}

void MainWindow::ShutDown() {
  if (shutDown_) return;
  shutDown_ = true;
  bounceTimer.stop();
  nextCardTimer.stop();
  // The program ends only once both files are saved, the game with its time up to now, or the
  // player has let them go. They are replaced while the window can still ask; the window goes
  // before the wait for the disk.
  const auto saveAll = [this](bool synced) {
    SaveNow(*game_);
    if (game_->session.hasGame()) SaveProgress(*game_);
    return synced ? writer_->flush() : writer_->errors();
  };
  const auto retry = [this, &saveAll](std::vector<std::string>& errors, bool synced) {
    if (onSignal_) {
      // Nobody may be there to answer: one more try after a moment.
      if (!errors.empty()) {
        QThread::msleep(300);
        errors = saveAll(synced);
      }
      return;
    }
    const auto joined = [&errors] {
      QStringList texts;
      for (const std::string& e : errors) texts << QString::fromStdString(e);
      return texts.join(QStringLiteral("\n\n"));
    };
    while (!errors.empty() && AskRetrySave(this, joined())) errors = saveAll(synced);
  };
  auto errors = saveAll(false);
  retry(errors, false);
  hide();
  for (QWidget* w : {highscoreWindow.data(), backsWindow.data(), nameWindow.data(),
                     splashWindow.data(), helpWindow.data(), statisticsWindow.data()}) {
    if (w) w->close();
  }
  const auto unsynced = writer_->flush();
  if (errors.empty()) {
    errors = unsynced;
    retry(errors, true);
  }
  if (onSignal_) {
    // Say what was lost.
    for (const std::string& e : errors) std::fprintf(stderr, "morva: %s\n", e.c_str());
    lostOnExit_ = !errors.empty();
  }
  // quit, not exit(code): exit would end every event loop started after it too.
  QCoreApplication::quit();
}

void MainWindow::closeOnSignal() {
  onSignal_ = true;
  close();
}

std::vector<std::string> MainWindow::flushSaves() {
  return writer_->flush();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  ShutDown();
  event->accept();
}

void MainWindow::changeEvent(QEvent* event) {
  // A minimised window takes no drag; the card goes home.
  if (event->type() == QEvent::WindowStateChange && isMinimised()) CancelDrag(*game_);
  // The window manager may leave full screen by itself: the check mark and the table follow.
  if (event->type() == QEvent::WindowStateChange && board_ && fitTable_) {
    if (QAction* a = action("mnuvollbild")) a->setChecked(fullScreen());
    applyTableOptions();
  }
  QMainWindow::changeEvent(event);
}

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
  w->move(s.x() + (s.width() - f.width()) / 2, s.y() + (s.height() - f.height()) / 2);
}

}  // namespace morva
