// SPDX-License-Identifier: GPL-3.0-or-later
// The card art: building the whole picture set, and repainting a full board from the cache;
// the faces a deal shows drawn by Morva's own painters and from a desktop deck (MORVA_DECK, a
// deck's folder name under /usr/share/carddecks, svg-standard when unset).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <vector>

#include "art/card_art.h"
#include "art/svg_deck.h"
#include "cards/cards.h"

namespace {

constexpr std::uint32_t kTable = 0x008000;

using morva::CardImage;
using morva::PictureKind;

std::vector<CardImage> AllPictures() {
  std::vector<CardImage> all;
  for (int n = 0; n < 52; ++n) all.push_back({PictureKind::Face, n, kTable});
  for (int n = 0; n < morva::kBackDesigns; ++n) all.push_back({PictureKind::Back, n, kTable});
  all.push_back({PictureKind::EmptyCell, 0, kTable});
  all.push_back({PictureKind::EmptyPile, 0, kTable});
  return all;
}

void BuildAllPictures(morva::CardArt& art) {
  for (const CardImage& image : AllPictures()) benchmark::DoNotOptimize(art.picture(image, 2));
}

// The first text draw of the process sets up fonts; it is paid once, at the first card shown.
void BM_FirstEverBuild(benchmark::State& state) {
  for (auto _ : state) {
    morva::CardArt art;
    BuildAllPictures(art);
  }
}
BENCHMARK(BM_FirstEverBuild)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_BuildAllPicturesAt2x(benchmark::State& state) {
  for (auto _ : state) {
    morva::CardArt art;
    BuildAllPictures(art);
  }
}
BENCHMARK(BM_BuildAllPicturesAt2x)->Unit(benchmark::kMillisecond);

// The deck of MORVA_DECK, or null when it is not installed or does not load.
std::shared_ptr<morva::SvgDeck> BenchDeck() {
  const QString wanted = qEnvironmentVariableIsEmpty("MORVA_DECK")
                             ? QStringLiteral("svg-standard")
                             : qEnvironmentVariable("MORVA_DECK");
  for (const morva::DeckInfo& d : morva::InstalledDecks({QStringLiteral("/usr/share")})) {
    QString error;
    if (d.id == wanted) return morva::SvgDeck::Load(d.file, &error);
  }
  return nullptr;
}

// The 52 faces at the table's device size of a 1.5x screen with the table fitted to 1920 x 1080
// (the first deal after the start draws them all): range 0 Morva's own, 1 the desktop deck.
void BM_DealFacesAt(benchmark::State& state) {
  std::shared_ptr<morva::SvgDeck> deck;
  if (state.range(0) == 1) {
    deck = BenchDeck();
    if (!deck) {
      state.SkipWithError("no desktop deck installed");
      return;
    }
  }
  const QSize device(165, 219);
  for (auto _ : state) {
    morva::CardArt art;
    art.setDeck(deck);
    for (int n = 0; n < 52; ++n)
      benchmark::DoNotOptimize(art.pictureAt({PictureKind::Face, n, kTable}, device, 1.5));
  }
  state.SetLabel(state.range(0) == 1 ? "desktop deck" : "Morva's own");
}
BENCHMARK(BM_DealFacesAt)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A whole board at 1x: every cell one blit of a cached picture.
void BM_PaintBoardFromCache(benchmark::State& state) {
  QPixmap board(935, 582);
  board.fill(morva::FromColorRef(kTable));
  const std::vector<CardImage> all = AllPictures();
  std::vector<std::pair<QPoint, CardImage>> cells;
  for (int i = 0; i < 115; ++i) {
    cells.push_back({{(i % 13) * 66, (i / 13) * 54}, all[static_cast<size_t>(i) % all.size()]});
  }
  morva::CardArt art;
  for (const auto& [at, image] : cells) art.picture(image, 1);
  for (auto _ : state) {
    QPainter p(&board);
    for (const auto& [at, image] : cells) benchmark::DoNotOptimize(art.draw(p, at, image));
  }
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
