// SPDX-License-Identifier: GPL-3.0-or-later
// The card library on real offscreen pixmaps.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QtMath>
#include <climits>
#include <vector>

#include "cards/cards.h"
#include "shell/cardlib.h"

namespace morva {
namespace {

// Renders the card faces, backs and empty-place markers offscreen and checks their size, pixels
// and caching. CardPicture hands out a pixmap for a number, mode, fill colour and pixel ratio, or
// null for a pair it does not know, while cdtDraw paints that picture through a painter and
// returns 1 or 0. The helpers list the paintable pairs and turn pixmaps into images that can be
// compared pixel by pixel. Pictures stay cached from one call to the next, so the caching test
// starts and ends its checks with cdtTerm.
constexpr std::uint32_t kGreen = 0x008000;  // 0x00BBGGRR
// Red 0x20, green 0x50 and blue 0xa0 all differ, so a mix-up of channels shows, which plain green
// would hide if red and blue were swapped.
constexpr std::uint32_t kBlueish = 0x00a05020;

struct Which {
  int number;
  int mode;
};

// The pairs that must paint: faces only face up, backs and both markers only face down. A new kind
// of picture has to be added here to be covered by the size, corner and cache tests.
std::vector<Which> AllPictures() {
  std::vector<Which> all;
  for (int n = 0; n < 52; ++n) all.push_back({n, kFaceUp});
  for (int n = kFirstBack; n <= kLastBack; ++n) all.push_back({n, kFaceDown});
  all.push_back({kEmptyCellMarker, kFaceDown});
  all.push_back({kEmptyPileMarker, kFaceDown});
  return all;
}

// A refused picture comes back as a null image. The common RGB32 format lets images be compared by
// their pixels alone.
QImage Picture(int number, int mode, std::uint32_t colour = kGreen, qreal dpr = 1) {
  const QPixmap* pixmap = CardPicture(number, mode, colour, dpr);
  return pixmap ? pixmap->toImage().convertToFormat(QImage::Format_RGB32) : QImage();
}

// Every pair of images in the list differs.
void ExpectPairwiseDistinct(const std::vector<QImage>& images, const char* what) {
  // Starting at i + 1 compares a pair once and never an image with itself: 52 faces make 1326
  // comparisons.
  for (size_t i = 0; i < images.size(); ++i)
    for (size_t j = i + 1; j < images.size(); ++j)
      EXPECT_NE(images[i], images[j]) << what << ' ' << i << " and " << j;
}

TEST(CardLib, InitReportsTheCellSize) {
  int width = 0, height = 0;
  EXPECT_NE(cdtInit(width, height), 0);
  EXPECT_EQ(width, 73);
  EXPECT_EQ(height, 97);
}

TEST(CardLib, FromColorRefReadsRedFromTheLowByte) {
  EXPECT_EQ(FromColorRef(0x0000ff), QColor(255, 0, 0));
  EXPECT_EQ(FromColorRef(0x00ff00), QColor(0, 255, 0));
  EXPECT_EQ(FromColorRef(0x123456), QColor(0x56, 0x34, 0x12));
}

TEST(CardLib, EveryPicturePaintsAtTheCellSizeAtEachRatio) {
  for (qreal dpr : {1.0, 1.5, 2.0}) {
    for (Which w : AllPictures()) {
      SCOPED_TRACE(testing::Message() << w.number << '/' << w.mode << " at " << dpr);
      const QPixmap* pixmap = CardPicture(w.number, w.mode, kGreen, dpr);
      ASSERT_NE(pixmap, nullptr);
      EXPECT_EQ(pixmap->devicePixelRatio(), dpr);
      // Fractions round up: at 1.5 the cell is 109.5 by 145.5, so the pixmap is 110 by 146.
      EXPECT_EQ(pixmap->width(), qCeil(73 * dpr));
      EXPECT_EQ(pixmap->height(), qCeil(97 * dpr));

      // cdtDraw blits that same picture, chosen by the target's own pixel ratio.
      QImage target(qCeil(83 * dpr), qCeil(107 * dpr), QImage::Format_RGB32);
      // Set before the painter opens, so that cdtDraw can read the ratio and its position 5, 5
      // counts in logical units. The target leaves 5 units around the cell: 5 + 73 + 5 = 83 and 5
      // + 97 + 5 = 107.
      target.setDevicePixelRatio(dpr);
      target.fill(Qt::black);
      {
        // The inner block ends the painter before the target's pixels are read.
        QPainter p(&target);
        EXPECT_EQ(cdtDraw(&p, 5, 5, w.number, w.mode, kGreen), 1);
      }
      const int offset = qRound(5 * dpr);
      QImage blitted = target.copy(offset, offset, pixmap->width(), pixmap->height());
      blitted.setDevicePixelRatio(dpr);
      QImage expected = pixmap->toImage().convertToFormat(QImage::Format_RGB32);
      if (dpr == 1.0 || dpr == 2.0) {  // at 1.5 the cell does not start on a whole pixel
        EXPECT_EQ(blitted, expected);
      }
      EXPECT_EQ(target.pixelColor(0, 0), QColor(Qt::black)) << "painted outside its cell";
    }
  }
}

TEST(CardLib, FacesDifferPairwiseAndSoDoBacks) {
  std::vector<QImage> faces, backs;
  for (int n = 0; n < 52; ++n) faces.push_back(Picture(n, kFaceUp));
  for (int n = kFirstBack; n <= kLastBack; ++n) backs.push_back(Picture(n, kFaceDown));
  ExpectPairwiseDistinct(faces, "faces");
  ExpectPairwiseDistinct(backs, "backs");
}

// A covered card shows only a 24 px strip at one side: each strip's top and bottom corner
// must tell every card from every other.
TEST(CardLib, BothSideStripsCarryRankAndSuit) {
  // The right strips start at 73 - 24 = 49 and the lower corners at 97 - 28 = 69, so they end
  // exactly at the cell's edges.
  const QRect corners[] = {QRect(0, 0, 24, 28), QRect(0, 69, 24, 28), QRect(49, 0, 24, 28),
                           QRect(49, 69, 24, 28)};
  for (const QRect& corner : corners) {
    std::vector<QImage> strips;
    for (int n = 0; n < 52; ++n) strips.push_back(Picture(n, kFaceUp).copy(corner));
    SCOPED_TRACE(testing::Message() << "corner at " << corner.x() << ',' << corner.y());
    ExpectPairwiseDistinct(strips, "strips");
  }
}

TEST(CardLib, SuitColoursAreRedAndBlack) {
  // The ace's big pip covers the centre.
  const struct {
    int suit;
    bool red;
  } suits[] = {{0, false}, {1, true}, {2, true}, {3, false}};
  for (auto s : suits) {
    // The suit serves directly as the card number: 0 to 3 are the four aces.
    const QColor centre = Picture(s.suit, kFaceUp).pixelColor(36, 48);
    EXPECT_EQ(centre.red() > 150 && centre.green() < 60, s.red) << s.suit;
    // Red above 150 already means a lightness of 75 or more, so no colour can pass as both red and
    // black.
    EXPECT_EQ(centre.lightness() < 50, !s.red) << s.suit;
  }
}

TEST(CardLib, EmptyCellTakesTheColourGiven) {
  for (std::uint32_t colour : {kGreen, kBlueish, 0x00c0c0c0u}) {
    const QImage image = Picture(kEmptyCellMarker, kFaceDown, colour);
    EXPECT_EQ(image.pixelColor(36, 48), FromColorRef(colour)) << std::hex << colour;
    EXPECT_EQ(image.pixelColor(0, 0), FromColorRef(colour)) << std::hex << colour;
  }
  EXPECT_NE(Picture(kEmptyCellMarker, kFaceDown, kGreen),
            Picture(kEmptyCellMarker, kFaceDown, kBlueish));
  EXPECT_NE(Picture(kEmptyCellMarker, kFaceDown), Picture(kEmptyPileMarker, kFaceDown));
}

TEST(CardLib, TheColourFillsWhatTheRoundedCornersLeave) {
  for (qreal dpr : {1.0, 2.0}) {
    for (Which w : AllPictures()) {
      const QImage image = Picture(w.number, w.mode, kBlueish, dpr);
      // Corners are taken in device pixels: the last column is 72 at ratio 1 and 145 at ratio 2.
      const int right = image.width() - 1, bottom = image.height() - 1;
      for (QPoint corner :
           {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
        EXPECT_EQ(image.pixelColor(corner), FromColorRef(kBlueish))
            << w.number << '/' << w.mode << " at " << dpr << " corner " << corner.x() << ','
            << corner.y();
    }
  }
}

TEST(CardLib, AnythingElsePaintsNothing) {
  // Numbers just outside the valid ranges, valid numbers in the wrong mode, unknown modes, and
  // extremes that would break an unchecked table lookup.
  const Which invalid[] = {{-1, kFaceUp},
                           {INT_MIN, kFaceUp},
                           {52, kFaceUp},
                           {53, kFaceUp},
                           {54, kFaceUp},
                           {68, kFaceUp},
                           {0, kFaceDown},
                           {51, kFaceDown},
                           {52, kFaceDown},
                           {66, kFaceDown},
                           {67, kFaceDown},
                           {69, kFaceDown},
                           {1 << 30, kFaceDown},
                           {INT_MAX, kFaceDown},
                           {54, 2},
                           {0, 2},
                           {54, -1},
                           {0, -1},
                           {53, INT_MIN}};
  QImage target(100, 120, QImage::Format_RGB32);
  target.fill(Qt::magenta);
  const QImage before = target;
  QPainter p(&target);
  for (Which w : invalid) {
    EXPECT_EQ(cdtDraw(&p, 3, 3, w.number, w.mode, kGreen), 0) << w.number << '/' << w.mode;
    EXPECT_EQ(CardPicture(w.number, w.mode, kGreen, 1), nullptr) << w.number << '/' << w.mode;
  }
  // Card 0 face up is valid, so only the null painter can cause this 0.
  EXPECT_EQ(cdtDraw(nullptr, 0, 0, 0, kFaceUp, kGreen), 0);
  p.end();
  EXPECT_EQ(target, before);
}

TEST(CardLib, CacheKeepsOnePicturePerKey) {
  // Drops what earlier tests cached, so the pictures below are made afresh.
  cdtTerm();
  const QPixmap* first = CardPicture(17, kFaceUp, kGreen, 2);
  ASSERT_NE(first, nullptr);
  const qint64 firstKey = first->cacheKey();
  // These three calls change one part of the key at a time: colour, ratio, then number.
  EXPECT_NE(CardPicture(17, kFaceUp, kBlueish, 2), first);
  EXPECT_NE(CardPicture(17, kFaceUp, kGreen, 1), first);
  EXPECT_NE(CardPicture(18, kFaceUp, kGreen, 2), first);
  // Filling the cache further keeps earlier pictures where they were.
  for (Which w : AllPictures()) CardPicture(w.number, w.mode, 0x202020, 1.5);
  EXPECT_EQ(CardPicture(17, kFaceUp, kGreen, 2), first);
  // The same address alone would not show a picture redrawn in place; an unchanged cacheKey does.
  EXPECT_EQ(first->cacheKey(), firstKey);

  cdtTerm();
  const QPixmap* again = CardPicture(17, kFaceUp, kGreen, 2);
  ASSERT_NE(again, nullptr);
  // Compares keys, not pointers, because the new pixmap may land at the old one's address.
  EXPECT_NE(again->cacheKey(), firstKey);
}

}  // namespace
}  // namespace morva
