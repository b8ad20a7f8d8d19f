// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into a program unchanged (LD_PRELOAD), so that the real Morva and the bare window are
// timed the same way: when the main window's central widget has had its first paint and the
// frame has gone to the X server, it prints the time since MORVA_T0 (the launcher's
// $EPOCHREALTIME) and the peak resident memory, then quits the program.

#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

long PeakKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

double MillisecondsSinceLaunch() {
  const char* t0 = std::getenv("MORVA_T0");
  if (!t0) return -1;
  // $EPOCHREALTIME may use a comma as its decimal point in some locales.
  std::string s(t0);
  for (char& c : s) {
    if (c == ',') c = '.';
  }
  const double now =
      std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  return (now - std::strtod(s.c_str(), nullptr)) * 1000.0;
}

class FirstPaint : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!done_ && event->type() == QEvent::Paint) {
      auto* widget = qobject_cast<QWidget*>(watched);
      auto* window = widget ? qobject_cast<QMainWindow*>(widget->parentWidget()) : nullptr;
      if (window && window->centralWidget() == widget) {
        done_ = true;
        // Queued: it runs once this paint has finished and the backing store has been flushed.
        QTimer::singleShot(0, qApp, [] {
          std::printf("first_paint_ms=%.3f peak_kb=%ld\n", MillisecondsSinceLaunch(), PeakKb());
          std::fflush(stdout);
          QCoreApplication::exit(0);
        });
      }
    }
    return false;
  }

 private:
  bool done_ = false;
};

void Install() {
  if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
    qApp->installEventFilter(new FirstPaint(qApp));
  }
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
