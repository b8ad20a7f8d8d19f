// SPDX-License-Identifier: GPL-3.0-or-later
// deck-sheet <ratio> <out.png>: every picture of the card library on one table-green sheet.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>

#include "art/card_art.h"
#include "cards/cards.h"

namespace {

constexpr std::uint32_t kTable = 0x008000;  // 0x00BBGGRR
constexpr int kMargin = 12;
constexpr int kGap = 6;
constexpr int kStrip = 24;
constexpr int kFanCards = 7;

int Column(int i) {
  return kMargin + i * (morva::kCardWidth + kGap);
}
int Row(int i) {
  return kMargin + i * (morva::kCardHeight + kGap);
}

void Draw(QPainter& p, int x, int y, int number, int mode, std::uint32_t colour = kTable) {
  static morva::CardArt art;
  const auto image = morva::CardImageFor(number, mode, colour);
  if (!image || !art.draw(p, QPoint(x, y), *image)) {
    std::fprintf(stderr, "deck-sheet: picture %d/%d did not paint\n", number, mode);
    std::exit(1);
  }
}

// Kings down to sevens, alternating colours, the way a row is built.
int FanCard(int i) {
  return (12 - i) * 4 + (i % 2 ? 2 : 3);
}

void PaintSheet(QPainter& p) {
  for (int n = 0; n < 52; ++n) Draw(p, Column(n / 4), Row(n % 4), n, morva::kFaceUp);
  for (int b = morva::kFirstBack; b <= morva::kLastBack; ++b)
    Draw(p, Column(b - morva::kFirstBack), Row(4), b, morva::kFaceDown);

  const int y = Row(5);
  Draw(p, Column(0), y, morva::kEmptyCellMarker, morva::kFaceDown);
  Draw(p, Column(1), y, morva::kEmptyCellMarker, morva::kFaceDown, 0x804020);
  Draw(p, Column(2), y, morva::kEmptyCellMarker, morva::kFaceDown, 0x808080);
  Draw(p, Column(3), y, morva::kEmptyPileMarker, morva::kFaceDown);
  Draw(p, Column(4), y, morva::kEmptyPileMarker, morva::kFaceDown, 0x804020);

  // Fanning leftward: each card lies a strip left of the one before, leaving its right strip.
  const int fanWidth = morva::kCardWidth + (kFanCards - 1) * kStrip;
  const int leftStart = Column(5) + kGap + fanWidth - morva::kCardWidth;
  for (int i = 0; i < kFanCards; ++i)
    Draw(p, leftStart - i * kStrip, y, FanCard(i), morva::kFaceUp);
  // Fanning rightward: each card leaves the left strip of the one before.
  const int rightStart = Column(5) + 3 * kGap + fanWidth;
  for (int i = 0; i < kFanCards; ++i)
    Draw(p, rightStart + i * kStrip, y, FanCard(i), morva::kFaceUp);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  bool ok = false;
  const qreal ratio = argc == 3 ? QString::fromLocal8Bit(argv[1]).toDouble(&ok) : 0;
  if (!ok || ratio < 0.5 || ratio > 8) {
    std::fprintf(stderr, "usage: deck-sheet <ratio> <out.png>\n");
    return 2;
  }
  const QSize logical(Column(13) - kGap + kMargin, Row(6) - kGap + kMargin);
  QImage sheet(logical * ratio, QImage::Format_RGB32);
  sheet.setDevicePixelRatio(ratio);
  sheet.fill(morva::FromColorRef(kTable));
  {
    QPainter p(&sheet);
    PaintSheet(p);
  }
  if (!sheet.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::fprintf(stderr, "deck-sheet: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
