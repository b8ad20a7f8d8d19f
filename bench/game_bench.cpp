// SPDX-License-Identifier: GPL-3.0-or-later
// The game's figures on the real main window (start-up in a fresh temporary folder, the real
// sound): a whole new game from the command to the painted board, the drop-target search over a
// full board, the legal moves of a position and applying one, and saving the game after an
// action (to the disk the temporary folder is on, synced: the save is written beside, flushed
// with fsync, renamed, and the folder flushed).

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "board/deal.h"
#include "board/present.h"
#include "board/resume.h"
#include "game/deal_number.h"
#include "game/rules.h"
#include "shell/startup.h"

namespace {

using namespace morva;

struct Window {
  Window() {
    // The real sounds beside the program, as an installed game has them.
    for (const char* wav : {"turn.wav", "deal.wav", "applause.wav"}) {
      QFile::copy(QStringLiteral(MORVA_ASSETS "/") + QLatin1String(wav), dir.filePath(wav));
    }
    w = StartUp(dir.path());
    w->show();
    QApplication::processEvents();
  }
  MainWindow& g() { return *w; }
  QTemporaryDir dir;
  std::unique_ptr<MainWindow> w;
};

// The median, 99th percentile and longest of timings taken one by one, as counters in µs.
void PutSpread(benchmark::State& state, std::vector<double> us) {
  if (us.empty()) return;
  std::sort(us.begin(), us.end());
  state.counters["median_us"] = us[us.size() / 2];
  state.counters["p99_us"] = us[us.size() * 99 / 100];
  state.counters["worst_us"] = us.back();
}

double MicrosecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
      .count();
}

// Mid-game positions: deals with a few dozen random legal moves made on them.
std::vector<Position> MidGames() {
  std::mt19937 rng(2026);
  std::vector<Position> all;
  for (std::uint32_t n = 1; n <= 64; ++n) {
    Position p = DealPosition(DealDeck(n * 2654435761u));
    for (int i = 0; i < 40; ++i) {
      const MoveList legal = LegalMoves(p);
      ApplyInPlace(p, legal.items[rng() % legal.size()]);
    }
    all.push_back(p);
  }
  return all;
}

// F2 with sound on, as the player gives it, until the board is painted; the first game (fonts,
// pictures, sounds loaded) is left out.
void BM_NewGameCommandToPaintedBoard(benchmark::State& state) {
  Window win;
  win.w->set(Switch::Sound, true);
  QAction* f2 = win.w->action("mnuneuesspiel");
  f2->trigger();
  win.w->board()->repaint();
  QApplication::processEvents();
  for (auto _ : state) {
    f2->trigger();
    win.w->board()->repaint();
  }
}
BENCHMARK(BM_NewGameCommandToPaintedBoard)->Unit(benchmark::kMillisecond);

// Every row holds 13 cards and every foundation shows: 112 cells to look at. The dragged card
// lies over the last cards of rows 1 and 2.
void BM_FindDropTargetFullBoard(benchmark::State& state) {
  Window win;
  auto& g = win.g();
  win.w->set(Switch::Sound, false);
  NewGame(g.session(), g.settings(), g.random(), 1);
  Position full;
  for (int r = 0; r < kRowCount; ++r) {
    for (int k = 0; k < kRowCapacity; ++k) {
      full.rows[r].cards[k] = static_cast<PackedCard>((r * kRowCapacity + k) % 52);
    }
    full.rows[r].count = kRowCapacity;
  }
  for (int f = 0; f < kFoundationCount; ++f) full.foundations[f] = static_cast<PackedCard>(f % 4);
  SessionState onTable = g.session().state();
  onTable.pos = full;
  g.session().restore(onTable);
  const int dragged = 12;
  g.view().pointer.mode = PointerMode::Holding;
  g.view().pointer.cell = dragged;
  g.view().pointer.at = Point{600, 2700};
  Present(g.view(), g.session(), AppearanceOf(g.settings()));
  int found = 0;
  for (auto _ : state) {
    found = FindDropTarget(g.view().cells, g.session().position(), dragged);
    benchmark::DoNotOptimize(found);
  }
  state.counters["target"] = found;
}
BENCHMARK(BM_FindDropTargetFullBoard)->Unit(benchmark::kMicrosecond);

void BM_LegalMoves(benchmark::State& state) {
  const std::vector<Position> all = MidGames();
  std::size_t i = 0, moves = 0;
  for (auto _ : state) {
    const MoveList legal = LegalMoves(all[i++ % all.size()]);
    moves += legal.size();
    benchmark::DoNotOptimize(legal);
  }
  state.counters["moves"] =
      benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LegalMoves)->Unit(benchmark::kMicrosecond);

void BM_Apply(benchmark::State& state) {
  const std::vector<Position> all = MidGames();
  std::vector<std::pair<const Position*, Move>> cases;
  for (const Position& p : all) {
    for (const Move& m : LegalMoves(p)) cases.push_back({&p, m});
  }
  std::size_t i = 0;
  for (auto _ : state) {
    const auto& [p, m] = cases[i++ % cases.size()];
    benchmark::DoNotOptimize(Apply(*p, m));
  }
}
BENCHMARK(BM_Apply)->Unit(benchmark::kMicrosecond);

// What the window does after each action: the game, its history of `steps` actions included,
// into Morva-Spiel.ini.
void BM_SaveGameAfterAction(benchmark::State& state) {
  Window win;
  auto& g = win.g();
  win.w->set(Switch::Sound, false);
  NewGame(g.session(), g.settings(), g.random(), 4242);
  std::mt19937 rng(7);
  while (g.session().history().steps.size() < static_cast<std::size_t>(state.range(0))) {
    const MoveList legal = LegalMoves(g.session().position());
    g.session().play(legal.items[rng() % legal.size()], false);
  }
  for (auto _ : state) benchmark::DoNotOptimize(g.saver().progressJob()());
}
BENCHMARK(BM_SaveGameAfterAction)->Arg(10)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

// The same save without the disk: the section built and written as text.
void BM_SaveGameTextOnly(benchmark::State& state) {
  Window win;
  auto& g = win.g();
  win.w->set(Switch::Sound, false);
  NewGame(g.session(), g.settings(), g.random(), 4242);
  std::mt19937 rng(7);
  while (g.session().history().steps.size() < static_cast<std::size_t>(state.range(0))) {
    const MoveList legal = LegalMoves(g.session().position());
    g.session().play(legal.items[rng() % legal.size()], false);
  }
  for (auto _ : state) {
    ProfileFile f;
    PutSavedGame(f, SavedGameOf(g.session(), g.settings().cardBack));
    benchmark::DoNotOptimize(f.serialize());
  }
}
BENCHMARK(BM_SaveGameTextOnly)->Arg(100)->Unit(benchmark::kMicrosecond);

// The cost on the user-interface thread of an action with saving on: the move, the cells derived
// from it and the snapshot handed to the writer. The write and rename run on the writer's thread,
// and the paint, held until the writer reports the file replaced, is not in the timing. Writes
// per action are counted over the run; the writer is flushed outside the timing.
void BM_ActionWithSavingOnTheUiThread(benchmark::State& state) {
  Window win;
  auto& g = win.g();
  win.w->set(Switch::Sound, false);
  const bool stock = state.range(0) == 0;
  std::uint64_t actions = 0;
  NewGame(g.session(), g.settings(), g.random(), 4242);
  win.w->flushSaves();
  const std::uint64_t writesBefore = win.w->writer().writes();
  std::mt19937 rng(11);
  std::vector<double> each;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (stock) {
      g.actions().stockClick();
    } else {
      // A card move when one is legal, else the stock; then back, so the game never ends.
      const MoveList legal = LegalMoves(g.session().position());
      Move m = Move::Turn();
      for (const Move& c : legal) {
        if (c.kind == MoveKind::Card) m = c;
      }
      g.actions().playMove(m) || (g.actions().stockClick(), true);
    }
    each.push_back(MicrosecondsSince(start));
    ++actions;
    state.PauseTiming();
    win.w->flushSaves();
    if (g.session().history().steps.size() > 300)
      NewGame(g.session(), g.settings(), g.random(), 4242), win.w->flushSaves();
    state.ResumeTiming();
  }
  state.counters["writes_per_action"] =
      static_cast<double>(win.w->writer().writes() - writesBefore) / static_cast<double>(actions);
  PutSpread(state, each);
}
BENCHMARK(BM_ActionWithSavingOnTheUiThread)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("card")
    ->Unit(benchmark::kMicrosecond);

// From an action to its data on disk: the snapshot handed over until the writer has synced it.
void BM_ActionToDisk(benchmark::State& state) {
  Window win;
  auto& g = win.g();
  win.w->set(Switch::Sound, false);
  NewGame(g.session(), g.settings(), g.random(), 4242);
  win.w->flushSaves();
  std::vector<double> each;
  for (auto _ : state) {
    // As long a history as the action benchmark's at most.
    if (g.session().history().steps.size() > 300)
      NewGame(g.session(), g.settings(), g.random(), 4242), win.w->flushSaves();
    const auto start = std::chrono::steady_clock::now();
    g.actions().stockClick();
    win.w->flushSaves();
    each.push_back(MicrosecondsSince(start));
  }
  PutSpread(state, each);
}
BENCHMARK(BM_ActionToDisk)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
