// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: the menu, the board, the two victory timers, and the core's Table.

#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "art/card_art.h"
#include "art/svg_deck.h"
#include "assistant/hint_line.h"
#include "board/actions.h"
#include "board/saver.h"
#include "board/sounds.h"
#include "board/table_listeners.h"
#include "board/victory.h"
#include "board/view.h"
#include "shell/board_widget.h"
#include "shell/demonstration.h"
#include "shell/paint_gate.h"
#include "shell/solver_task.h"
#include "shell/win_report.h"
#include "store/game_file.h"
#include "store/table_options.h"
#include "store/writer.h"

class QAction;
class QMenu;

namespace morva {

class Desktop;
class ModuleSound;
class Registry;
class VerdictBox;

// The platform behind the seams; a null entry takes the real one.
struct Platform {
  Sound* sound = nullptr;
  Random* random = nullptr;
  Clock* clock = nullptr;
  const DateFormat* dates = nullptr;
  Desktop* desktop = nullptr;    // mail link, help viewer
  Registry* registry = nullptr;  // about box
  // Where the settings go when the program folder cannot hold them; empty: the user's
  // configuration folder (QStandardPaths::AppConfigLocation).
  QString configDir;
};

class MainWindow : public QMainWindow, public Table {
  Q_OBJECT

 public:
  explicit MainWindow(const Platform& platform);
  ~MainWindow() override;

  // The game's values, each with its one owner here, and the parts that act on them.
  Session& session() { return session_; }
  Settings& settings() { return settings_; }
  TableOptions& tableOptions() { return options_; }
  View& view() { return view_; }
  Actions& actions() { return actions_; }
  Celebration& victory() { return victory_; }
  Saver& saver() { return saver_; }
  const Sounds& sounds() const { return sounds_; }
  Random& random() { return random_; }
  const Clock& clock() const { return clock_; }
  const DateFormat& dates() const { return dates_; }
  BoardWidget* board() { return board_; }
  // The card pictures the table and the dialogs draw.
  CardArt& cardArt() { return art_; }
  QAction* action(const char* objectName) const;
  Desktop& desktop() { return *desktop_; }
  Registry& registry() { return *registry_; }
  QString appDir() const;  // the program folder, as start-up set it

  // Table
  void setBackground(std::uint32_t colour) override;
  void repaintNow() override;
  void paintPicture(int x, int y, const Picture& picture) override;
  int outerWidth() const override;
  int outerHeight() const override;
  bool isMinimised() const override;
  void setBounceTimer(bool on) override;
  void setNextCardTimer(bool on) override;
  void gameChanged() override;
  void wonWithHelp() override;
  void saveFailed(const std::string& description) override;
  // "&Fortsetzen" is offered while the table is empty and the second file, as start-up read it,
  // holds a game.
  void lookForSavedGame(const std::optional<SavedGame>& saved);

  // The switches are values of the settings; the check marks show them.
  bool isOn(Switch s) const;
  void set(Switch s, bool on);
  // The check marks brought in line with the settings, once they are loaded.
  void showSwitches();

  // The menu's enabled rules (see MenuTable).
  bool canUndo() const;
  bool canRedo() const;
  bool canResume() const;
  bool canHelp() const;
  bool canRestart() const;

  // Menu commands.
  void onNewGame();
  void onRestart();
  void onUndo();
  void onRedo();
  void onHint();
  void onSolvable();
  void onDemonstrate();
  void onResume();
  void onDealNumber();
  void onExit();
  void onPlayerName();
  void onRandomBack();
  void onCardBack();
  void onTableColour();
  void onEmptyColour();
  void onSound();
  void onShowCards();
  void onCollector();
  void onFitTable();
  void onStatusLine();
  void onAnimations();
  void onShowWinnable();
  void onFullScreen();
  void onHighscore();
  void onStatistics();
  void onHelp();
  void onAbout();
  // The card back chosen in "Rückseiten" (0: none), on the cells and into the settings.
  void applyBack(int back);

  bool demonstrating() const;
  // One card move of the demonstration every this many milliseconds (300 for the player); a
  // click on the stock takes a thirtieth of it.
  void setDemonstrationInterval(int ms);
  void stopDemonstration();
  SolverTask& solver() { return *solver_; }
  SolverTask& winnableProbe() { return *probe_; }
  // "Vollbild": the window fills the screen, and the table fills the window.
  bool fullScreen() const;

  // The settings are saved once, whichever way the window goes. After a signal nothing is asked:
  // the saves are tried twice and what failed goes to stderr.
  void ShutDown();
  void closeOnSignal();
  // What the process ends with: 1 when a save was lost at the end after a signal, so that the
  // caller (a session manager, a script) sees it.
  int exitCode() const { return lostOnExit_ ? 1 : 0; }
  // Waits until every save handed to the writer is on disk; the errors of those that failed.
  std::vector<std::string> flushSaves();
  StoreWriter& writer() { return *writer_; }
  PaintGate& paintGate() { return *gate_; }

  // The table options of the second file, taken once the program folder is known; the check
  // marks show them. A window that does not fit the screen at its natural size starts scaled to
  // it.
  void useTableOptions(const TableOptions& chosen);
  // The natural window, or, scaled, the largest of the board's shape that fits the screen.
  QSize sizeHint() const override;

  QTimer bounceTimer;
  QTimer nextCardTimer;

  // Open secondary windows, each brought to the front when asked for again.
  QPointer<QWidget> highscoreWindow;
  QPointer<QWidget> backsWindow;
  QPointer<QWidget> nameWindow;
  QPointer<QWidget> splashWindow;
  QPointer<QWidget> helpWindow;
  QPointer<QWidget> statisticsWindow;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void buildMenu();
  void showHintOf(const SolveResult& r);
  void setBusy(bool on);
  bool helpAccepted();
  // With "Lösbarkeit anzeigen", a short search of the position on the line; else nothing there.
  void probeWinnable();
  void shortenKnownLine();
  // The options as the table shows them: the player's, scaled where the screen forces it.
  TableOptions shownOptions() const;
  void showTableOptions();
  void applyTableOptions();
  // A table option the player changed: its check mark, the table and the second file follow.
  void tableOptionsChanged();
  // "Kartenbild": the desktop's decks found at the start, each an entry beside Morva's own.
  void buildDeckMenu();
  // The faces of the deck `id` (empty: Morva's own); one that cannot be shown leaves Morva's own.
  void useDeck(const std::string& id);
  QSize naturalSize() const;
  QRect availableClient() const;  // the screen's available area less the window frame
  // Each item's enabled rule of the menu table, asked again.
  void updateMenu();

  std::vector<std::pair<QAction*, bool (MainWindow::*)() const>> enabledRules_;
  std::unique_ptr<ModuleSound> ownSound_;
  std::unique_ptr<Random> ownRandom_;
  std::unique_ptr<Clock> ownClock_;
  std::unique_ptr<DateFormat> ownDates_;
  // The platform's seams: those it did not give are the window's own.
  Sound* sound_;
  Random& random_;
  const Clock& clock_;
  const DateFormat& dates_;
  Settings settings_;
  TableOptions options_;
  Session session_{&clock_};
  View view_;
  Sounds sounds_{settings_.switches, sound_};
  Celebration victory_{view_, session_, settings_, sounds_, random_, this};
  Actions actions_{view_, session_, settings_, victory_};
  ShowsOutcome shows_{view_, settings_, this};
  Saver saver_{settings_, options_, session_, dates_, clock_, this, nullptr};
  TellsTable tells_{settings_, this};
  std::unique_ptr<Desktop> ownDesktop_;
  std::unique_ptr<Registry> ownRegistry_;
  Desktop* desktop_ = nullptr;
  Registry* registry_ = nullptr;
  std::unique_ptr<StoreWriter> writer_;
  // Gone before the writer it asks.
  std::unique_ptr<PaintGate> gate_;
  std::set<std::string> toldFailures_;  // files whose failed save was told; cleared by a success
  bool onSignal_ = false;
  bool lostOnExit_ = false;  // a save failed at the end after a signal
  CardArt art_;
  std::vector<DeckInfo> decks_;
  BoardWidget* board_ = nullptr;
  std::map<Switch, QAction*> switches_;
  SolverTask* solver_ = nullptr;
  bool busy_ = false;
  HelpLine helpLine_;
  Demonstration* demo_ = nullptr;
  VerdictBox* verdictBox_ = nullptr;
  SolverTask* probe_ = nullptr;  // "Lösbarkeit anzeigen"'s own searches
  WinReport* winReport_ = nullptr;
  bool resumeOffered_ = false;  // the second file holds a game and the table is empty
  std::vector<std::pair<bool TableOptions::*, QAction*>> optionMarks_;
  bool fitForced_ = false;  // the screen cannot show the natural board: scaled for this session
  bool shutDown_ = false;
  bool saveWarningPending_ = false;
};

// What "&Lösbar?" answers in the end, in the player's language.
QString VerdictText(const SolveResult& r, std::int32_t movesMade);

// Brings an open window to the front; true when there was one.
bool RaiseIfOpen(QWidget* w);

// Moves a window to the middle of the screen.
void CenterForm(QWidget* w);

}  // namespace morva
