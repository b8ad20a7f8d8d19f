// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/gui.h"

#include "game/notation.h"
#include "support/deals.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPointer>
#include <QTest>

#include "shell/startup.h"

namespace morva::test {

// A zero interval fires on each pass of the event loop, including the nested loop a modal dialog
// runs while its caller is blocked. The timer keeps running until destruction, so later dialogs
// are answered too, and a dialog left open by `answer` is handed over and counted again.
ModalAnswer::ModalAnswer(std::function<void(QWidget*)> answer) : answer_(std::move(answer)) {
  timer_.setInterval(0);
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    ++answered_;
    answer_(modal);
  });
  timer_.start();
}

ModalAnswer::~ModalAnswer() {
  timer_.stop();
}

BoardPaints::BoardPaints(MainWindow& window, std::function<void(const QRect& area)> paint)
    : board_(*window.board()), paint_(std::move(paint)) {
  // The board is held by reference, so the window must outlive this object, whose destructor still
  // uses it.
  board_.installEventFilter(this);
}

BoardPaints::~BoardPaints() {
  board_.removeEventFilter(this);
}

bool BoardPaints::eventFilter(QObject* /*watched*/, QEvent* event) {
  if (event->type() == QEvent::Paint) paint_(static_cast<QPaintEvent*>(event)->rect());
  // False passes the event on, so the board still paints itself after the callback.
  return false;
}

std::function<void(QWidget*)> RecordBox(QStringList& seen) {
  // `seen` is captured by reference and must outlive the returned function.
  return [&seen](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr);
    seen << box->objectName() + QLatin1Char('|') + box->text();
    box->accept();
  };
}

std::function<void(QWidget*)> ChooseColour(QColor colour) {
  return [colour](QWidget* w) {
    auto* d = qobject_cast<QColorDialog*>(w);
    ASSERT_NE(d, nullptr);
    d->setCurrentColor(colour);
    d->accept();
  };
}

QMessageBox* AwaitVerdictBox() {
  // QPointer turns null when the box is destroyed during the waits, which lets the second wait end
  // early and null be returned.
  QPointer<QMessageBox> box;
  if (!QTest::qWaitFor(
          [&] { return (box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())); },
          kPatienceMs)) {
    return nullptr;
  }
  const bool settled =
      QTest::qWaitFor([&] { return !box || !box->text().endsWith(u'…'); }, kPatienceMs);
  return settled ? box.data() : nullptr;
}

GuiFixture::GuiFixture() = default;
GuiFixture::~GuiFixture() {
  // The window was given pointers to the fakes in start(), so it goes while they still exist.
  if (window) {
    window->hide();
    window.reset();
  }
}

// Failures throw, since a function returning a reference cannot use gtest's ASSERT macros.
MainWindow& GuiFixture::start() {
  Platform p;
  p.sound = &sound;
  p.random = &random;
  p.clock = &clock;
  p.dates = dateFormat ? dateFormat : &dates;
  p.desktop = &desktop;
  p.registry = registry;
  window = StartUp(dir.path(), p);
  if (!window) throw std::runtime_error("start-up failed");
  window->show();
  if (!QTest::qWaitForWindowExposed(window.get(), kPatienceMs))
    throw std::runtime_error("no window");
  return *window;
}

void GuiFixture::dealInOrder() {
  window->set(Switch::Sound, false);
  DealInOrder(w().session(), w().settings(), w().random());
}

QWindow* GuiFixture::handle() {
  return window->windowHandle();
}

void GuiFixture::trigger(const char* name) {
  QAction* a = window->action(name);
  if (!a) throw std::runtime_error(std::string("no action ") + name);
  a->trigger();
}

QPoint GuiFixture::toWindow(QPoint boardPos) {
  return window->board()->mapTo(window.get(), boardPos);
}

QPoint GuiFixture::cellPoint(int cell, int xTwips, int yTwips) {
  const Cell& c = w().view().cells[cell];
  // Twips become pixels at 15 to one, after the offset is added, so rounding happens once. The
  // default offset of 540, 720 is 36, 48 pixels into the cell.
  return toWindow(QPoint((c.left + xTwips) / 15, (c.top + yTwips) / 15));
}

void GuiFixture::press(int cell, Qt::MouseButton b, int x, int y) {
  QTest::mousePress(handle(), b, Qt::NoModifier, cellPoint(cell, x, y));
}

void GuiFixture::moveTo(QPoint windowPos, Qt::MouseButtons held) {
  // QTest's move carries no buttons; a real event does.
  QMouseEvent e(QEvent::MouseMove, windowPos, handle()->mapToGlobal(windowPos), Qt::NoButton, held,
                Qt::NoModifier);
  // sendEvent delivers synchronously, so the move has been handled when this returns.
  QCoreApplication::sendEvent(handle(), &e);
}

void GuiFixture::release(QPoint windowPos, Qt::MouseButton b) {
  QTest::mouseRelease(handle(), b, Qt::NoModifier, windowPos);
}

void GuiFixture::drag(int from, QPoint boardPos) {
  const QPoint start = cellPoint(from);
  QTest::mousePress(handle(), Qt::LeftButton, Qt::NoModifier, start);
  const QPoint end = toWindow(boardPos);
  // Multiplying before dividing makes the last step land exactly on `end`. A distance of 10 pixels
  // is covered at 3, 5, 8 and 10.
  for (int step = 1; step <= 4; ++step) moveTo(start + (end - start) * step / 4);
  release(end);
}

void GuiFixture::dragOnto(int from, int target) {
  const Cell& t = w().view().cells[target];
  const Cell& s = w().view().cells[from];
  const QPoint grab = cellPoint(from);
  // The pointer travels the distance between the two cells' corners, so the card keeps its offset
  // under the pointer and comes to rest on the target's place. A target 1500 twips to the right
  // means 100 pixels. This is worked out before the press, while both cells are at their starting
  // places.
  const QPoint end = grab + QPoint((t.left - s.left) / 15, (t.top - s.top) / 15);
  QTest::mousePress(handle(), Qt::LeftButton, Qt::NoModifier, grab);
  for (int step = 1; step <= 5; ++step) moveTo(grab + (end - grab) * step / 5);
  release(end);
}

void GuiFixture::dragMove(const Move& m) {
  const Position& p = w().session().position();
  const int from = SourceCell(p, m);
  const int landing = LandingCell(p, m);
  // In a row that holds cards the landing cell is the free one after the top card, so the drop
  // aims one cell earlier, at that card. An empty row or another kind of place is aimed at
  // directly.
  const bool onCard = m.to.kind == PlaceKind::Row && p.rows[m.to.index].count > 0;
  // The pointer arrives with no button held, so the window sees it over the card before the press.
  moveTo(cellPoint(from), Qt::NoButton);
  dragOnto(from, onCard ? landing - 1 : landing);
}

void GuiFixture::click(int cell) {
  // Taken once, so press and release share a point even if the press moves the cell.
  const QPoint p = cellPoint(cell);
  QTest::mousePress(handle(), Qt::LeftButton, Qt::NoModifier, p);
  QTest::mouseRelease(handle(), Qt::LeftButton, Qt::NoModifier, p);
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  // A failed ASSERT leaves only this function; the calling test carries on with the failure
  // recorded.
  ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path())) << path.toStdString();
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
  ASSERT_EQ(f.write(bytes), bytes.size()) << path.toStdString();
}

}  // namespace morva::test
