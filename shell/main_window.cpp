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

#include "board/deal.h"
#include "board/present.h"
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

namespace {

// The seam the platform gave, or the real one, made here and kept in `own`.
template <class Real, class Seam, class Own>
Seam& Given(Seam* given, std::unique_ptr<Own>& own) {
  if (given) return *given;
  own = std::make_unique<Real>();
  return *own;
}

std::unique_ptr<ModuleSound> OwnSound(const Platform& platform) {
  if (platform.sound) return nullptr;
  const QString programDir = QCoreApplication::applicationDirPath();
  return std::make_unique<ModuleSound>(ModuleFile(programDir, QLatin1String(kSoundModuleFile)),
                                       DataFolder(programDir));
}

}  // namespace

MainWindow::MainWindow(const Platform& platform)
    : ownSound_(OwnSound(platform)),
      sound_(platform.sound ? platform.sound : ownSound_.get()),
      random_(Given<QtRandom>(platform.random, ownRandom_)),
      clock_(Given<QtClock>(platform.clock, ownClock_)),
      dates_(Given<QtDateFormat>(platform.dates, ownDates_)) {
  setObjectName(QStringLiteral("Morvamain"));
  setWindowTitle(QStringLiteral("Morva"));
  // In this order: the saver hands the outcome to the writer (nothing is painted before it is on
  // file), it is heard, the cells show it, the victory starts, the window is told; a held card
  // and the keys' frame go with the game they were on.
  for (SessionListener* l : std::initializer_list<SessionListener*>{
           &saver_, &sounds_, &shows_, &victory_, &tells_, &actions_}) {
    session_.addListener(*l);
  }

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
              gate_->written();
              if (!error) {
                toldFailures_.erase(file);
              } else if (!shutDown_ && toldFailures_.insert(file).second) {
                saveFailed(*error);
              }
            },
            Qt::QueuedConnection);
      });
  saver_.setWriter(writer_.get());
  solver_ = new SolverTask(this);
  probe_ = new SolverTask(this);
  verdictBox_ = new VerdictBox(this);
  demo_ = new Demonstration(
      session_, actions_, *solver_, helpLine_,
      [this](const QString& text) {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Morva"), text, QMessageBox::Ok,
                        this);
        box.exec();
      },
      this);

  board_ = new BoardWidget(view_, session_, settings_, actions_, victory_, art_, this);
  // What the board shows is on file first: the saves are written on the writer's thread, and
  // the picture follows its report.
  gate_ = std::make_unique<PaintGate>(*this, *board_, *writer_);
  connect(board_, &BoardWidget::firstFrameShown, this, [this] {
    if (ownSound_) ownSound_->load();
  });
  setCentralWidget(board_);
  winReport_ = new WinReport(session_, settings_, saver_, *board_, *gate_, this);
  buildMenu();
  gameChanged();

  bounceTimer.setInterval(10);
  nextCardTimer.setInterval(5000);
  connect(&bounceTimer, &QTimer::timeout, this, [this] { victory_.stepCard(); });
  connect(&nextCardTimer, &QTimer::timeout, this, [this] { victory_.launchCard(); });
  board_->setFocus();
}

MainWindow::~MainWindow() {
  writer_->flush();
  view_.cells.view = nullptr;
  // The base class closes the window after our members are gone; the board's last events then
  // must not reach a game that no longer exists.
  stopDemonstration();
  setBusy(false);
  probe_->cancel();
  gate_.reset();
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
        // The value follows a click on the check mark, before the command runs. Only a click
        // writes it: a mark set to show the value (showSwitches, showTableOptions) does not.
        if (const auto which = row.value) {
          switches_[*which] = a;
          connect(a, &QAction::triggered, this,
                  [this, s = *which](bool on) { settings_.switches.set(s, on); });
        }
        if (const auto option = row.option) {
          optionMarks_.push_back({option, a});
          connect(a, &QAction::triggered, this, [this, option](bool on) { options_.*option = on; });
        }
        if (row.run)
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
  showTableOptions();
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
  return session_.canUndo();
}

bool MainWindow::canRedo() const {
  return session_.canRedo();
}

bool MainWindow::canResume() const {
  return resumeOffered_;
}

bool MainWindow::canHelp() const {
  // Help has nothing to say before the first deal or once the game is won.
  return session_.hasGame() && !session_.isWon();
}

bool MainWindow::canRestart() const {
  return session_.hasGame() && session_.dealNumber() != 0;
}

QString MainWindow::appDir() const {
  return QString::fromStdString(settings_.appDir);
}

QAction* MainWindow::action(const char* objectName) const {
  return findChild<QAction*>(QString::fromUtf8(objectName));
}

void MainWindow::setBackground(std::uint32_t colour) {
  board_->setTableColour(colour);
}

void MainWindow::repaintNow() {
  board_->clearTrail();
  // The line's new values go into this frame, so no second one follows to mend them.
  board_->refreshStatus();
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
  return settings_.switches.on(s);
}
void MainWindow::set(Switch s, bool on) {
  settings_.switches.set(s, on);
  switches_.at(s)->setChecked(on);
}
void MainWindow::showSwitches() {
  for (const auto& [s, action] : switches_) action->setChecked(settings_.switches.on(s));
}

void MainWindow::onNewGame() {
  stopDemonstration();
  NewGame(session_, settings_, random_);
}

void MainWindow::onRestart() {
  stopDemonstration();
  victory_.stopFirst();
  // The deal again from its number: a new game of that number, the one before abandoned.
  if (canRestart()) NewGame(session_, settings_, random_, session_.dealNumber());
}

void MainWindow::onUndo() {
  actions_.undo();
}

void MainWindow::onRedo() {
  actions_.redo();
}

void MainWindow::onResume() {
  // The file may have changed since the item was offered; then there is nothing to resume.
  if (!ResumeGame(session_, settings_)) {
    resumeOffered_ = false;
    updateMenu();
  }
}

void MainWindow::onDealNumber() {
  victory_.stopFirst();
  if (const auto number = AskDealNumber(this, session_.dealNumber()))
    NewGame(session_, settings_, random_, *number);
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
      !SameLayout(solver_->position(), session_.position())) {
    solver_->cancel();
    setBusy(false);
  }
  if (session_.hasGame()) resumeOffered_ = false;
  updateMenu();
  probeWinnable();
}

void MainWindow::lookForSavedGame(const std::optional<SavedGame>& saved) {
  resumeOffered_ = !session_.hasGame() && saved && CanResume(*saved);
  updateMenu();
}

void MainWindow::onExit() {
  close();
}

// The menu has already flipped the check mark of a switch when its command runs.
void MainWindow::onRandomBack() {
  victory_.stopFirst();
  saver_.saveSettings();
}

void MainWindow::onSound() {
  victory_.stopFirst();
  saver_.saveSettings();
}

void MainWindow::onShowCards() {
  victory_.stopFirst();
  Present(view_, session_, AppearanceOf(settings_));
  saver_.saveSettings();
}

void MainWindow::onCollector() {
  victory_.stopFirst();
  if (isOn(Switch::Collector)) actions_.collect();
  saver_.saveSettings();
}

// The menu has already set the option its check mark shows when its command runs.
void MainWindow::onFitTable() {
  // The player's choice ends a fit the screen forced at the start.
  fitForced_ = false;
  tableOptionsChanged();
}

void MainWindow::onStatusLine() {
  tableOptionsChanged();
}

void MainWindow::onAnimations() {
  tableOptionsChanged();
}

void MainWindow::tableOptionsChanged() {
  showTableOptions();
  applyTableOptions();
  saver_.saveProgress();
}

TableOptions MainWindow::shownOptions() const {
  TableOptions shown = options_;
  shown.fitTable = shown.fitTable || fitForced_;
  return shown;
}

void MainWindow::showTableOptions() {
  const TableOptions shown = shownOptions();
  for (const auto& [option, mark] : optionMarks_) mark->setChecked(shown.*option);
}

void MainWindow::applyTableOptions() {
  const TableOptions shown = shownOptions();
  // Full screen, the table fills the screen whatever "Tisch anpassen" says.
  board_->setFitTable(shown.fitTable || fullScreen());
  board_->setStatusLine(shown.statusLine);
  board_->setAnimations(shown.animations);
}

void MainWindow::useTableOptions(const TableOptions& chosen) {
  options_ = chosen;
  useDeck(chosen.cardDeck);
  // A board clipped by the screen is no table to play on: scale it for this session; the file
  // keeps what the player chose.
  const QSize natural = naturalSize();
  const QRect screen = availableClient();
  fitForced_ = natural.width() > screen.width() || natural.height() > screen.height();
  showTableOptions();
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
  if (!shownOptions().fitTable ||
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
    saver_.saveSettings();
    if (session_.hasGame()) saver_.saveProgress();
    if (synced) return writer_->flush();
    writer_->awaitWritten();
    return writer_->errors();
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
  if (event->type() == QEvent::WindowStateChange && isMinimised()) actions_.cancelDrag();
  // The window manager may leave full screen by itself: the check mark and the table follow.
  if (event->type() == QEvent::WindowStateChange && board_) {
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
