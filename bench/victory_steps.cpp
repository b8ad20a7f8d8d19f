// SPDX-License-Identifier: GPL-3.0-or-later
// The victory animation as a whole process under a real X server: the real main window, started
// in a fresh program folder, deals and runs the victory; the process's CPU time and resident
// memory are read at fixed step counts, and every paint of the table is checked to cover one
// card's rectangle only. With --baseline the same is done for a bare 10 ms QTimer that does
// nothing per tick; with --bare-card for a bare window of the same size that repaints one cached
// card picture of the same device size per 10 ms tick, moving it as the victory does. Prints
// key=value lines.
//
// With --deck ID the table shows the faces of the desktop's deck ID (svg-standard ...).
//
//   victory_steps [--baseline | --bare-card] [--steps N] [--deck ID]
//   (N: last step sampled, default 12000)

#include <sys/resource.h>

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "art/twips.h"
#include "board/deal.h"
#include "shell/startup.h"

namespace {

double CpuMs() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  const auto ms = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
  };
  return ms(u.ru_utime) + ms(u.ru_stime);
}

long StatusKb(const char* key) {
  std::ifstream status("/proc/self/status");
  const std::size_t n = std::strlen(key);
  for (std::string line; std::getline(status, line);) {
    if (line.compare(0, n, key) == 0) return std::strtol(line.c_str() + n, nullptr, 10);
  }
  return -1;
}

struct Sample {
  int step;
  double cpuMs;
  long rssKb;
};

// Samples at the steps asked for, then reports the two windows [0, 2000) and [last-2000, last).
class Sampler {
 public:
  // Every 1,000 steps as well, to tell a drift with the trail from a change in the machine's load.
  explicit Sampler(int last) : last_(last) {
    for (int m = 0; m <= last; m += 1000) marks_.push_back(m);
  }

  // Called after each step; true once the last mark has been reached.
  bool step() {
    ++steps_;
    if (next_ < marks_.size() && steps_ - 1 == marks_[next_]) {
      samples_.push_back({marks_[next_], CpuMs(), StatusKb("VmRSS:")});
      // The harness starts a fresh run now, so that both windows meet the same machine.
      if (marks_[next_] == last_ - 2000) {
        std::printf("reached=%d\n", marks_[next_]);
        std::fflush(stdout);
      }
      ++next_;
    }
    return next_ == marks_.size();
  }

  void report(const char* what) const {
    const auto at = [&](int step) { return samples_[static_cast<std::size_t>(step / 1000)]; };
    const auto perStep = [&](int a, int b) { return (at(b).cpuMs - at(a).cpuMs) / (b - a); };
    const double first = perStep(0, 2000);
    const double later = perStep(last_ - 2000, last_);
    std::printf("program=%s\n", what);
    for (std::size_t i = 1; i < samples_.size(); ++i) {
      const Sample& s = samples_[i];
      std::printf("steps %5d-%5d: cpu_ms_per_step=%.4f rss_kb=%ld\n", samples_[i - 1].step, s.step,
                  (s.cpuMs - samples_[i - 1].cpuMs) / 1000, s.rssKb);
    }
    std::printf("cpu_ms_per_step_first=%.4f (steps 0-2000)\n", first);
    std::printf("cpu_ms_per_step_later=%.4f (steps %d-%d)\n", later, last_ - 2000, last_);
    std::printf("later_over_first=%.3f\n", later / first);
    std::printf("rss_kb: step 0 %ld, step 2000 %ld, step %d %ld\n", at(0).rssKb, at(2000).rssKb,
                last_, at(last_).rssKb);
    std::printf("peak_kb=%ld\n", StatusKb("VmHWM:"));
  }

 private:
  int last_;
  std::vector<int> marks_;
  std::vector<Sample> samples_;
  std::size_t next_ = 0;
  int steps_ = 0;
};

// Every paint of the table while the victory runs, by the size of what it covers.
class PaintCounter : public QObject {
 public:
  using QObject::QObject;
  bool counting = false;
  QSize card;  // one card's repaint rectangle: the card and the margin that rounds it outward
  long paints = 0;
  long cardSized = 0;  // exactly one card's rectangle
  long smaller = 0;    // a card cut off by the table's edge
  long larger = 0;     // anything more
  QRect largest;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (counting && event->type() == QEvent::Paint) {
      const QRegion region = static_cast<QPaintEvent*>(event)->region();
      const QRect r = region.boundingRect();
      ++paints;
      if (r.size() == card && region.rectCount() == 1) {
        ++cardSized;
      } else if (r.width() <= card.width() && r.height() <= card.height()) {
        ++smaller;
      } else {
        ++larger;
      }
      if (r.width() * r.height() > largest.width() * largest.height()) largest = r;
    }
    return false;
  }
};

int Baseline(int last) {
  Sampler sampler(last);
  QTimer timer;
  timer.setInterval(10);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (sampler.step()) {
      timer.stop();
      sampler.report("bare 10 ms QTimer");
      QCoreApplication::quit();
    }
  });
  timer.start();
  return QCoreApplication::exec();
}

// A window of the main window's size over which one cached card picture moves as the victory's
// card does, repainting only its rectangle; nothing else.
class BareCard : public QWidget {
 public:
  explicit BareCard(QSize size) {
    resize(size);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }
  void step() {
    if (card_.isNull()) {
      // The victory's card at its device size, drawn once.
      const qreal dpr = devicePixelRatioF();
      card_ = QPixmap(QSize(morva::kCardWidth, morva::kCardHeight) * dpr);
      card_.setDevicePixelRatio(dpr);
      card_.fill(Qt::darkGreen);
      QPainter p(&card_);
      p.setRenderHint(QPainter::Antialiasing);
      p.setBrush(Qt::white);
      p.drawRoundedRect(QRectF(0.5, 0.5, morva::kCardWidth - 1, morva::kCardHeight - 1), 5, 5);
      p.drawText(QPointF(6, 16), QStringLiteral("7"));
    }
    at_ += delta_;
    if (at_.x() < 0 || at_.x() > width()) delta_.rx() = -delta_.x();
    if (at_.y() < 0 || at_.y() + morva::kCardHeight > height()) delta_.ry() = -delta_.y();
    update(QRect(at_, card_.size() / card_.devicePixelRatio()));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.drawPixmap(at_, card_);
  }

 private:
  QPixmap card_;
  QPoint at_{312, 24};
  QPoint delta_{7, 5};
};

int BareCardSteps(int last) {
  Sampler sampler(last);
  BareCard window(QSize(935, 601));
  window.show();
  QTimer timer;
  timer.setInterval(10);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    window.step();
    if (sampler.step()) {
      timer.stop();
      sampler.report("bare card window");
      QCoreApplication::quit();
    }
  });
  QTimer::singleShot(600, [&] { timer.start(); });
  return QCoreApplication::exec();
}

int Victory(int last, const char* deck) {
  QTemporaryDir dir;
  if (deck) {
    std::ofstream(dir.filePath(QStringLiteral("Morva-Spiel.ini")).toStdString())
        << "[Optionen]\nKartenbild=" << deck << '\n';
  }
  auto window = morva::StartUp(dir.path());
  if (!window) return 1;
  morva::MainWindow& g = *window;
  // The applause would load a sound during the first steps; the steps are what is measured.
  window->set(morva::Switch::Sound, false);
  PaintCounter counter;
  const morva::TableScale& scale = window->board()->scale();
  // The largest rectangle a card's repaint covers: at an odd device pixel.
  counter.card =
      scale
          .logicalCover(QRect(QPoint(1, 1), QSize(scale.deviceLength(morva::kCellWidth),
                                                  scale.deviceLength(morva::kCellHeight))))
          .size();
  window->board()->installEventFilter(&counter);
  window->show();

  Sampler sampler(last);
  long stepsSeen = 0;
  QObject::connect(&window->bounceTimer, &QTimer::timeout, [&] {
    counter.counting = true;
    ++stepsSeen;
    if (sampler.step()) {
      window->bounceTimer.stop();
      window->nextCardTimer.stop();
      sampler.report("Morva victory");
      std::printf("steps=%ld paints=%ld card_sized=%ld cut_by_edge=%ld larger=%ld\n", stepsSeen,
                  counter.paints, counter.cardSized, counter.smaller, counter.larger);
      std::printf("largest_paint=%dx%d card_rect=%dx%d\n", counter.largest.width(),
                  counter.largest.height(), counter.card.width(), counter.card.height());
      QCoreApplication::quit();
    }
  });
  // Deal once the window is up, then win at once.
  QTimer::singleShot(300, [&] {
    morva::NewGame(g.session(), g.settings(), g.random());
    QTimer::singleShot(300, [&] { g.victory().start(); });
  });
  return QCoreApplication::exec();
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  bool baseline = false;
  bool bareCard = false;
  int last = 12000;
  const char* deck = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--deck") == 0 && i + 1 < argc) deck = argv[++i];
    if (std::strcmp(argv[i], "--baseline") == 0) baseline = true;
    if (std::strcmp(argv[i], "--bare-card") == 0) bareCard = true;
    if (std::strcmp(argv[i], "--steps") == 0 && i + 1 < argc) last = std::atoi(argv[++i]);
  }
  last = std::max(2000, last / 1000 * 1000);
  if (bareCard) return BareCardSteps(last);
  return baseline ? Baseline(last) : Victory(last, deck);
}
