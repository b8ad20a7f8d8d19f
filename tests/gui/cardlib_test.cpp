// SPDX-License-Identifier: GPL-3.0-or-later
// The card art on real offscreen pixmaps.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QtMath>
#include <climits>
#include <vector>

#include "art/card_art.h"
#include "cards/cards.h"

namespace morva {
namespace {

// Checks the card pictures without a window. CardImageFor turns a cell's number and mode into a
// CardImage, or into nothing for an unknown pair, and CardArt turns that image into a pixmap for a
// given pixel ratio or size, or paints it straight onto a painter. The tests compare pixels to
// judge the drawing, and pointers and cache keys to judge what CardArt keeps. The fixture is built
// anew for each test, so no test works with another's CardArt object.
constexpr std::uint32_t kGreen = 0x008000;  // 0x00BBGGRR
// Reads as red 0x20, green 0x50, blue 0xa0. The three differ, so swapped channels would show,
// which kGreen cannot reveal: it is the same in either byte order.
constexpr std::uint32_t kBlueish = 0x00a05020;

// The number has a meaning only together with the mode: 0 to 51 are faces when face up, while
// backs and the two empty markers go with face down.
struct Which {
  int number;
  int mode;
};

std::vector<Which> AllPictures() {
  std::vector<Which> all;
  for (int n = 0; n < 52; ++n) all.push_back({n, kFaceUp});
  for (int n = kFirstBack; n <= kLastBack; ++n) all.push_back({n, kFaceDown});
  all.push_back({kEmptyCellMarker, kFaceDown});
  all.push_back({kEmptyPileMarker, kFaceDown});
  return all;
}

// The picture a cell's (number, mode) names; the test fails when it names none.
CardImage Image(Which w, std::uint32_t colour = kGreen) {
  const auto image = CardImageFor(w.number, w.mode, colour);
  EXPECT_TRUE(image) << w.number << '/' << w.mode;
  // EXPECT_TRUE notes the failure but runs on, so an empty result must still yield some image
  // here.
  return image.value_or(CardImage{});
}

class CardLib : public testing::Test {
 protected:
  QImage picture(int number, int mode, std::uint32_t colour = kGreen, qreal dpr = 1) {
    // A missing picture becomes a null image. Two null images are equal, so they fail the pairwise
    // comparison instead of slipping through it.
    const QPixmap* pixmap = art.picture(Image({number, mode}, colour), dpr);
    return pixmap ? pixmap->toImage().convertToFormat(QImage::Format_RGB32) : QImage();
  }

  CardArt art;
};

// Every pair of images in the list differs.
void ExpectPairwiseDistinct(const std::vector<QImage>& images, const char* what) {
  // Starting j at i + 1 takes each pair once: 52 faces make 52 * 51 / 2 = 1326 comparisons.
  for (size_t i = 0; i < images.size(); ++i)
    for (size_t j = i + 1; j < images.size(); ++j)
      EXPECT_NE(images[i], images[j]) << what << ' ' << i << " and " << j;
}

TEST_F(CardLib, TheCardIsTheCellSize) {
  // Later tests write these sizes as plain numbers, such as (36, 48) for the middle pixel, and
  // depend on them.
  EXPECT_EQ(kCardWidth, 73);
  EXPECT_EQ(kCardHeight, 97);
}

TEST_F(CardLib, CodesNameTheirPictures) {
  EXPECT_EQ(CardImageFor(17, kFaceUp, kGreen), (CardImage{PictureKind::Face, 17, kGreen}));
  EXPECT_EQ(CardImageFor(kFirstBack, kFaceDown, kGreen), (CardImage{PictureKind::Back, 0, kGreen}));
  EXPECT_EQ(CardImageFor(kLastBack, kFaceDown, kGreen), (CardImage{PictureKind::Back, 11, kGreen}));
  EXPECT_EQ(CardImageFor(kEmptyCellMarker, kFaceDown, kGreen),
            (CardImage{PictureKind::EmptyCell, 0, kGreen}));
  // The top byte of the colour is dropped, so 0xff123456 and 0x123456 give equal images.
  EXPECT_EQ(CardImageFor(kEmptyPileMarker, kFaceDown, 0xff123456),
            (CardImage{PictureKind::EmptyPile, 0, 0x123456}));
}

TEST_F(CardLib, FromColorRefReadsRedFromTheLowByte) {
  EXPECT_EQ(FromColorRef(0x0000ff), QColor(255, 0, 0));
  EXPECT_EQ(FromColorRef(0x00ff00), QColor(0, 255, 0));
  EXPECT_EQ(FromColorRef(0x123456), QColor(0x56, 0x34, 0x12));
}

TEST_F(CardLib, EveryPicturePaintsAtTheCellSizeAtEachRatio) {
  for (qreal dpr : {1.0, 1.5, 2.0}) {
    for (Which w : AllPictures()) {
      SCOPED_TRACE(testing::Message() << w.number << '/' << w.mode << " at " << dpr);
      const QPixmap* pixmap = art.picture(Image(w), dpr);
      ASSERT_NE(pixmap, nullptr);
      EXPECT_EQ(pixmap->devicePixelRatio(), dpr);
      // Part pixels round up: at 1.5 the card is 109.5 by 145.5 and its pixmap 110 by 146.
      EXPECT_EQ(pixmap->width(), qCeil(73 * dpr));
      EXPECT_EQ(pixmap->height(), qCeil(97 * dpr));

      // draw() blits that same picture, chosen by the target's own pixel ratio.
      QImage target(qCeil(83 * dpr), qCeil(107 * dpr), QImage::Format_RGB32);
      // Set before painting, so that (5, 5) below is a logical point: device pixel 10 at ratio 2,
      // but 7.5 at ratio 1.5.
      target.setDevicePixelRatio(dpr);
      target.fill(Qt::black);
      {
        // The inner block ends the painter before the target's pixels are read.
        QPainter p(&target);
        EXPECT_TRUE(art.draw(p, QPoint(5, 5), Image(w)));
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

TEST_F(CardLib, FacesDifferPairwiseAndSoDoBacks) {
  std::vector<QImage> faces, backs;
  for (int n = 0; n < 52; ++n) faces.push_back(picture(n, kFaceUp));
  for (int n = kFirstBack; n <= kLastBack; ++n) backs.push_back(picture(n, kFaceDown));
  ExpectPairwiseDistinct(faces, "faces");
  ExpectPairwiseDistinct(backs, "backs");
}

// A covered card shows only a 24 px strip at one side: each strip's top and bottom corner
// must tell every card from every other.
TEST_F(CardLib, BothSideStripsCarryRankAndSuit) {
  // The four pieces reach the card's edges exactly, as 49 + 24 = 73 and 69 + 28 = 97. Each corner
  // is compared by itself, so any one of them must tell all 52 cards apart.
  const QRect corners[] = {QRect(0, 0, 24, 28), QRect(0, 69, 24, 28), QRect(49, 0, 24, 28),
                           QRect(49, 69, 24, 28)};
  for (const QRect& corner : corners) {
    std::vector<QImage> strips;
    for (int n = 0; n < 52; ++n) strips.push_back(picture(n, kFaceUp).copy(corner));
    SCOPED_TRACE(testing::Message() << "corner at " << corner.x() << ',' << corner.y());
    ExpectPairwiseDistinct(strips, "strips");
  }
}

TEST_F(CardLib, SuitColoursAreRedAndBlack) {
  // The ace's big pip covers the centre.
  const struct {
    int suit;
    bool red;
  } suits[] = {{0, false}, {1, true}, {2, true}, {3, false}};
  for (auto s : suits) {
    // The suit serves as the card number here, because numbers 0 to 3 are the four aces.
    const QColor centre = picture(s.suit, kFaceUp).pixelColor(36, 48);
    EXPECT_EQ(centre.red() > 150 && centre.green() < 60, s.red) << s.suit;
    EXPECT_EQ(centre.lightness() < 50, !s.red) << s.suit;
  }
}

TEST_F(CardLib, EmptyCellTakesTheColourGiven) {
  for (std::uint32_t colour : {kGreen, kBlueish, 0x00c0c0c0u}) {
    const QImage image = picture(kEmptyCellMarker, kFaceDown, colour);
    EXPECT_EQ(image.pixelColor(36, 48), FromColorRef(colour)) << std::hex << colour;
    EXPECT_EQ(image.pixelColor(0, 0), FromColorRef(colour)) << std::hex << colour;
  }
  EXPECT_NE(picture(kEmptyCellMarker, kFaceDown, kGreen),
            picture(kEmptyCellMarker, kFaceDown, kBlueish));
  EXPECT_NE(picture(kEmptyCellMarker, kFaceDown), picture(kEmptyPileMarker, kFaceDown));
}

TEST_F(CardLib, TheColourFillsWhatTheRoundedCornersLeave) {
  for (qreal dpr : {1.0, 2.0}) {
    for (Which w : AllPictures()) {
      // Faces and backs take the ground colour too, so the same card on another ground is another
      // picture.
      const QImage image = picture(w.number, w.mode, kBlueish, dpr);
      const int right = image.width() - 1, bottom = image.height() - 1;
      for (QPoint corner :
           {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
        EXPECT_EQ(image.pixelColor(corner), FromColorRef(kBlueish))
            << w.number << '/' << w.mode << " at " << dpr << " corner " << corner.x() << ','
            << corner.y();
    }
  }
}

TEST_F(CardLib, AnythingElsePaintsNothing) {
  // Besides numbers outside the ranges, the list pairs good numbers with the wrong mode (0 is a
  // face, but names nothing face down) and with modes that do not exist.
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
  for (Which w : invalid) {
    EXPECT_EQ(CardImageFor(w.number, w.mode, kGreen), std::nullopt) << w.number << '/' << w.mode;
  }
  // Nor does a picture out of its kind's range, on a painter or as a pixmap.
  const CardImage beyond[] = {
      {PictureKind::Face, -1, kGreen},         {PictureKind::Face, 52, kGreen},
      {PictureKind::Face, INT_MIN, kGreen},    {PictureKind::Back, -1, kGreen},
      {PictureKind::Back, 12, kGreen},         {PictureKind::Back, INT_MAX, kGreen},
      {PictureKind::EmptyCell, 1, kGreen},     {PictureKind::EmptyPile, -1, kGreen},
      {static_cast<PictureKind>(7), 0, kGreen}};
  QImage target(100, 120, QImage::Format_RGB32);
  target.fill(Qt::magenta);
  // The copy shares its pixels with the target only until one of them is written to, so it keeps
  // the plain magenta for the comparison at the end.
  const QImage before = target;
  QPainter p(&target);
  for (const CardImage& image : beyond) {
    EXPECT_FALSE(art.draw(p, QPoint(3, 3), image)) << image.index;
    EXPECT_EQ(art.picture(image, 1), nullptr) << image.index;
    EXPECT_EQ(art.pictureAt(image, QSize(146, 194), 2), nullptr) << image.index;
  }
  p.end();
  // A painter without a device is not active; even a valid picture must be refused on it.
  QPainter inactive;
  EXPECT_FALSE(art.draw(inactive, QPoint(0, 0), CardImage{PictureKind::Face, 0, kGreen}));
  EXPECT_EQ(target, before);
}

TEST_F(CardLib, CacheKeepsOnePicturePerKey) {
  const CardImage seventeen{PictureKind::Face, 17, kGreen};
  const QPixmap* first = art.picture(seventeen, 2);
  ASSERT_NE(first, nullptr);
  // Copied out now, because the pixmap must not be touched through this pointer after forget().
  const qint64 firstKey = first->cacheKey();
  EXPECT_NE(art.picture({PictureKind::Face, 17, kBlueish}, 2), first);
  EXPECT_NE(art.picture(seventeen, 1), first);
  EXPECT_NE(art.picture({PictureKind::Face, 18, kGreen}, 2), first);
  // Filling the cache further keeps earlier pictures where they were.
  for (Which w : AllPictures()) art.picture(Image(w, 0x202020), 1.5);
  EXPECT_EQ(art.picture(seventeen, 2), first);
  EXPECT_EQ(first->cacheKey(), firstKey);

  // After this a new pixmap may land at the old address, so the check below compares cache keys,
  // not pointers.
  art.forget();
  const QPixmap* again = art.picture(seventeen, 2);
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again->cacheKey(), firstKey);
}

TEST_F(CardLib, ScaledPicturesOfOtherSizesAreForgotten) {
  const CardImage seventeen{PictureKind::Face, 17, kGreen};
  const QPixmap* natural = art.picture(seventeen, 1);
  const QPixmap* kept = art.pictureAt(seventeen, QSize(146, 194), 1);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->size(), QSize(146, 194));
  const qint64 keptKey = kept->cacheKey();
  // Only the key is held, as the call below drops this pixmap. Asking for the size again must then
  // draw a new one with another key, while the size named in the call and the picture at natural
  // size stay.
  const qint64 otherKey = art.pictureAt(seventeen, QSize(110, 146), 1)->cacheKey();
  art.forgetScaled(QSize(146, 194));
  EXPECT_EQ(art.pictureAt(seventeen, QSize(146, 194), 1)->cacheKey(), keptKey);
  EXPECT_EQ(art.picture(seventeen, 1), natural);
  EXPECT_NE(art.pictureAt(seventeen, QSize(110, 146), 1)->cacheKey(), otherKey);
}

}  // namespace
}  // namespace morva
