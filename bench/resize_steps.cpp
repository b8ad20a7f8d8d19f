// SPDX-License-Identifier: GPL-3.0-or-later
// A live resize of the real main window with "Tisch anpassen" on, under a real X server: the
// window grows from 935 x 601 to 1920 x 1080 in even steps, and each step's first paint of the
// table (at the new size, so every card picture is drawn afresh at that size) is timed, with its
// flush to the X server, and the paint event by itself. Prints key=value lines; the scale factor is
// QT_SCALE_FACTOR's.
//
//   resize_steps [--steps N]   (default 60)

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "board/deal.h"
#include "shell/startup.h"

namespace {

// Sees the table's resize, and times its paint events themselves: the filter delivers the paint
// in its place and measures it.
class ResizeWatch : public QObject {
 public:
  using QObject::QObject;
  bool resized = false;
  double lastPaintMs = 0;

 protected:
  bool eventFilter(QObject* target, QEvent* event) override {
    if (event->type() == QEvent::Resize) resized = true;
    if (event->type() != QEvent::Paint || inside_) return false;
    inside_ = true;
    QElapsedTimer t;
    t.start();
    QCoreApplication::sendEvent(target, event);
    lastPaintMs = static_cast<double>(t.nsecsElapsed()) / 1e6;
    inside_ = false;
    return true;
  }

 private:
  bool inside_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  int steps = 60;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--steps") == 0 && i + 1 < argc) steps = std::atoi(argv[++i]);
  }
  QTemporaryDir dir;
  auto window = morva::StartUp(dir.path());
  if (!window) return 1;
  window->set(morva::Switch::Sound, false);
  if (!window->action("mnutischanpassen")->isChecked())
    window->action("mnutischanpassen")->trigger();
  window->move(0, 0);
  window->resize(935, 601);
  window->show();
  morva::BoardWidget* board = window->board();
  ResizeWatch watch;
  board->installEventFilter(&watch);

  std::vector<double> paintMs, repaintMs, stepMs;
  int step = 0;
  QTimer driver;
  driver.setInterval(0);
  QObject::connect(&driver, &QTimer::timeout, [&] {
    ++step;
    if (step > steps) {
      driver.stop();
      QCoreApplication::quit();
      return;
    }
    const QSize size(935 + (1920 - 935) * step / steps, 601 + (1080 - 601) * step / steps);
    QElapsedTimer total;
    total.start();
    watch.resized = false;
    window->resize(size);
    while (!watch.resized) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    QElapsedTimer paint;
    paint.start();
    // The step's first paint at its size, flushed to the X server before it returns.
    board->repaint();
    repaintMs.push_back(static_cast<double>(paint.nsecsElapsed()) / 1e6);
    paintMs.push_back(watch.lastPaintMs);
    stepMs.push_back(static_cast<double>(total.nsecsElapsed()) / 1e6);
  });
  // Deal once the window is up, then resize.
  QTimer::singleShot(300, [&] {
    morva::NewGame(window->session(), window->settings(), window->random());
    QTimer::singleShot(300, [&] { driver.start(); });
  });
  QCoreApplication::exec();

  if (paintMs.empty()) return 1;
  std::vector<double> sorted = paintMs;
  std::sort(sorted.begin(), sorted.end());
  const auto at = [&](double q) {
    return sorted[static_cast<std::size_t>(q * static_cast<double>(sorted.size() - 1))];
  };
  std::printf("scale_factor=%s steps=%zu dpr=%.2f\n", qgetenv("QT_SCALE_FACTOR").constData(),
              paintMs.size(), window->devicePixelRatioF());
  std::printf("paint_event_ms_longest=%.2f median=%.2f p90=%.2f (the table's paint)\n",
              sorted.back(), at(0.5), at(0.9));
  std::printf("repaint_ms_longest=%.2f (paint, the window's new backing store, the flush)\n",
              *std::max_element(repaintMs.begin(), repaintMs.end()));
  std::printf("step_ms_longest=%.2f (resize, its event, the paint)\n",
              *std::max_element(stepMs.begin(), stepMs.end()));
  std::printf("final_board=%dx%d card=%dx%d device pixels\n", board->width(), board->height(),
              board->cellDeviceRect(0).width(), board->cellDeviceRect(0).height());
  return 0;
}
