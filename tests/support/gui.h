// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A real main window in a temporary program folder, with stand-ins at the platform seams, and
// real mouse events through the window.

#include <QColor>
#include <QMessageBox>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>

#include "dialogs/desktop.h"
#include "shell/main_window.h"
#include "support/deals.h"
#include "support/patience.h"

namespace morva::test {

class RecordingDesktop : public Desktop {
 public:
  bool openUrl(const QString& url) override {
    urls << url;
    return acceptUrls;
  }
  QString findProgram(const QString& name) override {
    return programs.contains(name) ? QStringLiteral("/usr/bin/") + name : QString();
  }
  bool startDetached(const QString& program, const QStringList& arguments,
                     const QString& folder) override {
    started << (program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')) + QLatin1Char('@') +
                folder);
    return startsSucceed;
  }
  QStringList urls;
  QStringList programs;
  QStringList started;
  bool acceptUrls = true;
  bool startsSucceed = true;
};

// Answers the next modal dialog (colour dialog, message box) from inside its own event loop:
// `answer` looks at it and must close it.
class ModalAnswer {
 public:
  explicit ModalAnswer(std::function<void(QWidget*)> answer);
  ~ModalAnswer();
  int answered() const { return answered_; }

 private:
  QTimer timer_;
  std::function<void(QWidget*)> answer_;
  int answered_ = 0;
};

// Calls `paint` as each paint of the window's board begins, with the area it covers, for as long
// as it lives.
class BoardPaints : public QObject {
 public:
  BoardPaints(MainWindow& window, std::function<void(const QRect& area)> paint);
  ~BoardPaints() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& board_;
  std::function<void(const QRect&)> paint_;
};

// Answers for ModalAnswer. A message box is kept as "objectName|text" in `seen`, then accepted.
std::function<void(QWidget*)> RecordBox(QStringList& seen);
// The colour dialog set to `colour`, then accepted.
std::function<void(QWidget*)> ChooseColour(QColor colour);

// The "Lösbar?" box once its text has followed the proof to its end (a box that opens before the
// proof ends says so with a trailing "…"), or null when no box opened or it closed meanwhile.
QMessageBox* AwaitVerdictBox();

struct GuiFixture {
  GuiFixture();
  ~GuiFixture();
  // Runs start-up in the folder, shows the window and waits for it to be exposed.
  MainWindow& start();
  MainWindow& w() { return *window; }
  QWindow* handle();
  void trigger(const char* action);
  // Sound off and a deal from the deck in order (see DealInOrder).
  void dealInOrder();

  // Pixel point of a twip position inside a cell at its present place.
  QPoint cellPoint(int cell, int xTwips = 540, int yTwips = 720);
  void press(int cell, Qt::MouseButton b = Qt::LeftButton, int x = 540, int y = 720);
  void moveTo(QPoint windowPos, Qt::MouseButtons held = Qt::LeftButton);
  void release(QPoint windowPos, Qt::MouseButton b = Qt::LeftButton);
  // Press on one cell, drag in steps to a point of the board, release there.
  void drag(int from, QPoint boardPos);
  void click(int cell);
  // Drags a cell so that it comes to rest over another cell's place, in steps.
  void dragOnto(int from, int target);
  // A card move by mouse: the pointer comes to the card, grabs it and lets go where the card
  // comes to rest (on a row's top card, or on the place itself).
  void dragMove(const Move& m);
  QPoint toWindow(QPoint boardPos);

  QTemporaryDir dir;
  RecordingSound sound;
  ScriptedRandom random;
  FakeClock clock;
  GermanDates dates;
  const DateFormat* dateFormat = nullptr;  // set before start(); none: `dates`
  RecordingDesktop desktop;
  Registry* registry = nullptr;  // set before start(); none: the system's
  std::unique_ptr<MainWindow> window;
};

// Writes a file of the test's own, making its folder as needed.
void WriteFile(const QString& path, const QByteArray& bytes);

}  // namespace morva::test
