// SPDX-License-Identifier: GPL-3.0-or-later
// The card library: building the whole picture set, and repainting a full board from the cache.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <vector>

#include "cards/cards.h"
#include "shell/cardlib.h"

namespace {

constexpr std::uint32_t kTable = 0x008000;

struct Which {
  int number;
  int mode;
};

std::vector<Which> AllPictures() {
  std::vector<Which> all;
  for (int n = 0; n < 52; ++n) all.push_back({n, morva::kFaceUp});
  for (int n = morva::kFirstBack; n <= morva::kLastBack; ++n) all.push_back({n, morva::kFaceDown});
  all.push_back({morva::kEmptyCellMarker, morva::kFaceDown});
  all.push_back({morva::kEmptyPileMarker, morva::kFaceDown});
  return all;
}

void BuildAllPictures() {
  for (Which w : AllPictures())
    benchmark::DoNotOptimize(morva::CardPicture(w.number, w.mode, kTable, 2));
}

// The first text draw of the process sets up fonts; it is paid once, at the first card shown.
void BM_FirstEverBuild(benchmark::State& state) {
  for (auto _ : state) {
    morva::cdtTerm();
    BuildAllPictures();
  }
}
BENCHMARK(BM_FirstEverBuild)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_BuildAllPicturesAt2x(benchmark::State& state) {
  for (auto _ : state) {
    morva::cdtTerm();
    BuildAllPictures();
  }
  morva::cdtTerm();
}
BENCHMARK(BM_BuildAllPicturesAt2x)->Unit(benchmark::kMillisecond);

// A whole board at 1x: every cell one blit of a cached picture.
void BM_PaintBoardFromCache(benchmark::State& state) {
  QPixmap board(935, 582);
  board.fill(morva::FromColorRef(kTable));
  const std::vector<Which> all = AllPictures();
  std::vector<std::pair<QPoint, Which>> cells;
  for (int i = 0; i < 115; ++i) {
    const Which w = all[static_cast<size_t>(i) % all.size()];
    cells.push_back({{(i % 13) * 66, (i / 13) * 54}, w});
  }
  for (const auto& [at, w] : cells) morva::CardPicture(w.number, w.mode, kTable, 1);
  for (auto _ : state) {
    QPainter p(&board);
    for (const auto& [at, w] : cells)
      benchmark::DoNotOptimize(morva::cdtDraw(&p, at.x(), at.y(), w.number, w.mode, kTable));
  }
  morva::cdtTerm();
}
BENCHMARK(BM_PaintBoardFromCache)->Unit(benchmark::kMicrosecond);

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
