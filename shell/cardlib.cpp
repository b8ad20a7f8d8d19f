// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/cardlib.h"

#include <QCoreApplication>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <memory>

#include "cards/cards.h"

namespace morva {
namespace {

// Keeps one painted pixmap per picture and hands out plain pointers to it. cdtDraw goes through
// CardPicture, while CardPictureAt serves scaled tables; both check the request, look up a key and
// let MakePicture paint and store what isn't there yet. The cache owns the pixmaps, so a pointer
// holds until cdtTerm or, for scaled pictures of another size, ForgetScaledPictures. It is built
// on first use and has no lock. The suit shapes and the blank card at the end are shared by the
// face and back painters.
struct PictureKey {
  int number = 0;
  int mode = 0;
  // Matters for faces too, since the table colour shows outside the card's rounded corners.
  std::uint32_t colour = 0;
  int width = 0;
  int height = 0;
  int ratio = 0;        // pixel ratio in thousandths, so 1.5 and 1.4999999 share a picture
  bool scaled = false;  // width and height in device pixels, for a scaled table
  bool operator==(const PictureKey&) const = default;
};

size_t qHash(const PictureKey& k, size_t seed = 0) {
  return qHashMulti(seed, k.number, k.mode, k.colour, k.width, k.height, k.ratio, k.scaled);
}

// Pointers handed out by CardPicture must survive later insertions, so the hash holds owners.
using Cache = QHash<PictureKey, std::shared_ptr<const QPixmap>>;

Cache*& CacheSlot() {
  static Cache* cache = nullptr;
  return cache;
}

Cache& TheCache() {
  Cache*& cache = CacheSlot();
  if (!cache) {
    cache = new Cache;
    // Pixmaps must go before the application does, whether or not the caller calls cdtTerm.
    static bool registered = false;
    // After cdtTerm a later draw builds a new cache, and the flag keeps that from registering the
    // routine a second time.
    if (!registered) {
      qAddPostRoutine(cdtTerm);
      registered = true;
    }
  }
  return *cache;
}

// Turns away whatever has no picture, so PaintPicture can treat any number left over as a back.
bool Paints(int number, int mode) {
  if (mode == kFaceUp) return number >= 0 && number < 52;
  if (mode == kFaceDown) {
    return (number >= kFirstBack && number <= kLastBack) || number == kEmptyCellMarker ||
           number == kEmptyPileMarker;
  }
  return false;
}

void PaintPicture(QPainter& p, int number, int mode, const QColor& colour) {
  using namespace cardart;
  if (mode == kFaceUp) {
    // Numbers run through the four suits rank by rank, in the order of Suit: 0 is the ace of
    // clubs, 25 gives rank 7 and remainder 1, the seven of diamonds, and 51 is the king of spades.
    PaintFace(p, number / 4 + 1, static_cast<Suit>(number % 4));
  } else if (number == kEmptyCellMarker) {
    PaintEmptyCell(p, colour);
  } else if (number == kEmptyPileMarker) {
    PaintEmptyPile(p, colour);
  } else {
    PaintBack(p, number - kFirstBack);
  }
}

// Paints a new picture of `device` pixels, the card's drawing scaled by `scale` logical pixels
// per card unit.
const QPixmap* MakePicture(const PictureKey& key, QSize device, qreal dpr, QSizeF scale) {
  auto pixmap = std::make_shared<QPixmap>(device);
  pixmap->setDevicePixelRatio(dpr);
  const QColor table = FromColorRef(key.colour);
  pixmap->fill(table);
  {
    QPainter p(pixmap.get());
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(scale.width(), scale.height());
    PaintPicture(p, key.number, key.mode, table);
  }
  // Taken before the move below empties the local owner. The pixmap itself stays where it is, so
  // the pointer remains good.
  const QPixmap* result = pixmap.get();
  TheCache().insert(key, std::move(pixmap));
  return result;
}

const QPixmap* Cached(const PictureKey& key) {
  const Cache& cache = TheCache();
  const auto it = cache.constFind(key);
  return it == cache.constEnd() ? nullptr : it->get();
}

int Thousandths(qreal dpr) {
  return static_cast<int>(std::lround(dpr * 1000));
}

}  // namespace

// Red is the lowest byte: 0x00336699 gives red 0x99, green 0x66 and blue 0x33.
QColor FromColorRef(std::uint32_t colour) {
  return QColor(static_cast<int>(colour & 0xff), static_cast<int>((colour >> 8) & 0xff),
                static_cast<int>((colour >> 16) & 0xff));
}

int cdtInit(int& width, int& height) {
  width = kCardWidth;
  height = kCardHeight;
  return 1;
}

void cdtTerm() {
  // Clearing the slot makes a second call harmless, such as the one at application exit. Pointers
  // from CardPicture and CardPictureAt are dead afterwards.
  Cache*& cache = CacheSlot();
  delete cache;
  cache = nullptr;
}

const QPixmap* CardPicture(int number, int mode, std::uint32_t colour, qreal dpr) {
  // The form !(dpr > 0) turns away NaN along with zero and negative ratios.
  if (!Paints(number, mode) || !(dpr > 0) || dpr > 16) return nullptr;
  const PictureKey key{number, mode, colour & 0xffffff, kCardWidth, kCardHeight, Thousandths(dpr)};
  if (const QPixmap* cached = Cached(key)) return cached;
  // Rounds up so that a part pixel still gets its place: a ratio of 1.5 gives 109.5 and so 110
  // pixels. The tiny subtraction keeps floating-point noise just above a whole number from adding
  // a pixel.
  const QSize device(static_cast<int>(std::ceil(kCardWidth * dpr - 1e-6)),
                     static_cast<int>(std::ceil(kCardHeight * dpr - 1e-6)));
  return MakePicture(key, device, dpr, QSizeF(1, 1));
}

const QPixmap* CardPictureAt(int number, int mode, std::uint32_t colour, QSize device, qreal dpr) {
  if (!Paints(number, mode) || !(dpr > 0) || dpr > 16 || device.isEmpty() ||
      device.width() > kCardWidth * 64 || device.height() > kCardHeight * 64) {
    return nullptr;
  }
  const PictureKey key{number,           mode, colour & 0xffffff, device.width(), device.height(),
                       Thousandths(dpr), true};
  if (const QPixmap* cached = Cached(key)) return cached;
  // Divides by the ratio because the painter already applies it: 146 device pixels at ratio 2 give
  // a scale of 1, and at ratio 1 a scale of 2.
  return MakePicture(
      key, device, dpr,
      QSizeF(device.width() / (kCardWidth * dpr), device.height() / (kCardHeight * dpr)));
}

void ForgetScaledPictures(QSize keep) {
  Cache& cache = TheCache();
  for (auto it = cache.begin(); it != cache.end();) {
    const PictureKey& k = it.key();
    // Either branch yields the next entry, since an erased iterator can't be stepped. The sizes
    // compared are in device pixels.
    it = k.scaled && QSize(k.width, k.height) != keep ? cache.erase(it) : std::next(it);
  }
}

int cdtDraw(QPainter* dc, int x, int y, int number, int mode, std::uint32_t colour) {
  if (!dc || !dc->isActive() || !dc->device()) return 0;
  const QPixmap* picture = CardPicture(number, mode, colour, dc->device()->devicePixelRatioF());
  if (!picture) return 0;
  dc->drawPixmap(QPoint(x, y), *picture);
  return 1;
}

namespace cardart {
namespace {

// Suit outlines in a 100 x 100 box, built once on first use.
QPainterPath BuildSuit(Suit suit) {
  QPainterPath path;
  switch (suit) {
    case Suit::Hearts:
      path.moveTo(50, 96);
      path.cubicTo(40, 80, 0, 62, 0, 30);
      path.cubicTo(0, 12, 13, 2, 27, 2);
      path.cubicTo(38, 2, 46, 9, 50, 20);
      path.cubicTo(54, 9, 62, 2, 73, 2);
      path.cubicTo(87, 2, 100, 12, 100, 30);
      path.cubicTo(100, 62, 60, 80, 50, 96);
      break;
    case Suit::Diamonds:
      path.moveTo(50, 0);
      path.quadTo(68, 28, 90, 50);
      path.quadTo(68, 72, 50, 100);
      path.quadTo(32, 72, 10, 50);
      path.quadTo(32, 28, 50, 0);
      break;
    case Suit::Spades:
      path.moveTo(50, 0);
      path.cubicTo(60, 20, 100, 36, 100, 62);
      path.cubicTo(100, 78, 88, 86, 76, 86);
      path.cubicTo(66, 86, 58, 81, 54, 74);
      path.cubicTo(55, 86, 60, 94, 70, 100);
      path.lineTo(30, 100);
      path.cubicTo(40, 94, 45, 86, 46, 74);
      path.cubicTo(42, 81, 34, 86, 24, 86);
      path.cubicTo(12, 86, 0, 78, 0, 62);
      path.cubicTo(0, 36, 40, 20, 50, 0);
      break;
    case Suit::Clubs: {
      QPainterPath leaves;
      leaves.addEllipse(QPointF(50, 25), 23, 23);
      leaves.addEllipse(QPointF(24, 60), 23, 23);
      leaves.addEllipse(QPointF(76, 60), 23, 23);
      leaves.addEllipse(QPointF(50, 52), 12, 12);
      // Under the default odd-even rule the overlaps of the circles would come out as holes.
      // simplified() then merges them into one outline before the stem joins.
      leaves.setFillRule(Qt::WindingFill);
      QPainterPath stem;
      stem.moveTo(47, 55);
      stem.cubicTo(47, 80, 42, 92, 30, 100);
      stem.lineTo(70, 100);
      stem.cubicTo(58, 92, 53, 80, 53, 55);
      stem.closeSubpath();
      path = leaves.simplified().united(stem);
      break;
    }
  }
  path.closeSubpath();
  return path;
}

const QPainterPath& SuitPath(Suit suit) {
  // The order must follow the Suit enum, whose value is the index.
  static const QPainterPath paths[4] = {BuildSuit(Suit::Clubs), BuildSuit(Suit::Diamonds),
                                        BuildSuit(Suit::Hearts), BuildSuit(Suit::Spades)};
  return paths[static_cast<int>(suit)];
}

}  // namespace

QColor SuitColour(Suit suit) {
  return suit == Suit::Diamonds || suit == Suit::Hearts ? QColor(0xc8, 0x10, 0x2e)
                                                        : QColor(0x1a, 0x1a, 0x1a);
}

void PaintPip(QPainter& p, Suit suit, QPointF centre, qreal height, bool flipped) {
  p.save();
  // Read from the bottom up: the 100-unit box is centred on the origin, scaled, turned if flipped
  // and then moved to centre. For a height of 8.5 the factor is 0.085.
  p.translate(centre);
  if (flipped) p.rotate(180);
  p.scale(height / 100, height / 100);
  p.translate(-50, -50);
  p.fillPath(SuitPath(suit), SuitColour(suit));
  p.restore();
}

void PaintCardBlank(QPainter& p) {
  p.save();
  p.setPen(QPen(QColor(0x3a, 0x3a, 0x3a), 1));
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(0.5, 0.5, kCardWidth - 1, kCardHeight - 1), 5, 5);
  p.restore();
}

}  // namespace cardart
}  // namespace morva
