// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/card_art.h"

#include <QPaintDevice>
#include <QPainter>
#include <cmath>

#include "art/painters.h"
#include "art/svg_deck.h"
#include "cards/cards.h"

namespace morva {
namespace {

// Turns a cell's number and mode into a card picture and keeps the finished pixmaps in a cache.
// CardImageFor chooses the picture; picture and pictureAt check the request and build a key; make
// answers from the cache or paints a new pixmap through PaintPicture. draw goes by way of picture
// and blits the result. The deck is not part of the key, so setDeck has to empty the cache when
// the source of the faces changes.
void PaintPicture(QPainter& p, const CardImage& image, const QColor& ground, SvgDeck* deck) {
  using namespace cardart;
  switch (image.kind) {
    case PictureKind::Face:
      if (deck) {
        deck->paintFace(p, image.index, QRectF(0, 0, kCardWidth, kCardHeight));
      } else {
        // Four suits per rank: card 51 gives rank 51 / 4 + 1 = 13 and suit 3, the king of spades.
        // The cast depends on the order of Suit.
        PaintFace(p, image.index / 4 + 1, static_cast<Suit>(image.index % 4));
      }
      break;
    case PictureKind::Back:
      PaintBack(p, image.index);
      break;
    case PictureKind::EmptyCell:
      PaintEmptyCell(p, ground);
      break;
    case PictureKind::EmptyPile:
      PaintEmptyPile(p, ground);
      break;
  }
}

int Thousandths(qreal dpr) {
  return static_cast<int>(std::lround(dpr * 1000));
}

bool UsableRatio(qreal dpr) {
  // NaN fails both comparisons and is refused too. The upper bound keeps a natural picture within
  // 1168 x 1552 pixels.
  return dpr > 0 && dpr <= 16;
}

}  // namespace

bool CardImage::drawable() const {
  switch (kind) {
    case PictureKind::Face:
      return index >= 0 && index < 52;
    case PictureKind::Back:
      return index >= 0 && index < kBackDesigns;
    case PictureKind::EmptyCell:
    case PictureKind::EmptyPile:
      return index == 0;
  }
  return false;
}

std::optional<CardImage> CardImageFor(int number, int mode, std::uint32_t ground) {
  // Colours that differ just in the top byte must compare equal, or the same picture would be
  // cached twice.
  ground &= 0xffffff;
  if (mode == kFaceUp && number >= 0 && number < 52) {
    return CardImage{PictureKind::Face, number, ground};
  }
  if (mode != kFaceDown) return std::nullopt;
  if (number >= kFirstBack && number <= kLastBack) {
    return CardImage{PictureKind::Back, number - kFirstBack, ground};
  }
  if (number == kEmptyCellMarker) return CardImage{PictureKind::EmptyCell, 0, ground};
  if (number == kEmptyPileMarker) return CardImage{PictureKind::EmptyPile, 0, ground};
  return std::nullopt;
}

QColor FromColorRef(std::uint32_t colour) {
  // Red is the low byte: 0x00112233 becomes red 0x33, green 0x22, blue 0x11.
  return QColor(static_cast<int>(colour & 0xff), static_cast<int>((colour >> 8) & 0xff),
                static_cast<int>((colour >> 16) & 0xff));
}

size_t qHash(const CardArt::Key& k, size_t seed) {
  // Covers the same fields as Key's ==; a field added there belongs here too.
  return qHashMulti(seed, static_cast<int>(k.image.kind), k.image.index, k.image.ground,
                    k.size.width(), k.size.height(), k.ratio, k.scaled);
}

CardArt::CardArt() = default;
CardArt::~CardArt() = default;

const QPixmap* CardArt::make(const Key& key, QSize device, qreal dpr, QSizeF scale) {
  if (const auto it = cache_.constFind(key); it != cache_.constEnd()) return it->get();
  auto pixmap = std::make_shared<QPixmap>(device);
  pixmap->setDevicePixelRatio(dpr);
  const QColor ground = FromColorRef(key.image.ground);
  // The ground stays visible outside the rounded corners, so it goes down before the card.
  pixmap->fill(ground);
  {
    // The inner block ends the painter before the pixmap is stored and handed out.
    QPainter p(pixmap.get());
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(scale.width(), scale.height());
    PaintPicture(p, key.image, ground, deck_.get());
  }
  // Taken before the move below, which leaves pixmap empty.
  const QPixmap* result = pixmap.get();
  cache_.insert(key, std::move(pixmap));
  return result;
}

const QPixmap* CardArt::picture(const CardImage& image, qreal dpr) {
  if (!image.drawable() || !UsableRatio(dpr)) return nullptr;
  CardImage own = image;
  own.ground &= 0xffffff;
  const Key key{own, QSize(kCardWidth, kCardHeight), Thousandths(dpr), false};
  // A part pixel rounds up: at 1.5 the width 109.5 becomes 110. The tiny subtraction stops
  // floating-point noise just above a whole number from adding a pixel.
  const QSize device(static_cast<int>(std::ceil(kCardWidth * dpr - 1e-6)),
                     static_cast<int>(std::ceil(kCardHeight * dpr - 1e-6)));
  return make(key, device, dpr, QSizeF(1, 1));
}

const QPixmap* CardArt::pictureAt(const CardImage& image, QSize device, qreal dpr) {
  if (!image.drawable() || !UsableRatio(dpr) || device.isEmpty() ||
      device.width() > kCardWidth * 64 || device.height() > kCardHeight * 64) {
    return nullptr;
  }
  CardImage own = image;
  own.ground &= 0xffffff;
  const Key key{own, device, Thousandths(dpr), true};
  // The pixmap's own ratio already enlarges the drawing, so it is divided out here: 146 pixels
  // give a factor of 2 at ratio 1, but 1 at ratio 2.
  return make(key, device, dpr,
              QSizeF(device.width() / (kCardWidth * dpr), device.height() / (kCardHeight * dpr)));
}

bool CardArt::draw(QPainter& painter, QPoint at, const CardImage& image) {
  if (!painter.isActive() || !painter.device()) return false;
  const QPixmap* pixmap = picture(image, painter.device()->devicePixelRatioF());
  if (!pixmap) return false;
  painter.drawPixmap(at, *pixmap);
  return true;
}

void CardArt::forgetScaled(QSize keep) {
  for (auto it = cache_.begin(); it != cache_.end();) {
    const Key& k = it.key();
    // erase returns the following entry, so the loop must not step again after it. Pointers to the
    // erased pictures end here.
    it = k.scaled && k.size != keep ? cache_.erase(it) : std::next(it);
  }
}

void CardArt::forget() {
  cache_.clear();
}

void CardArt::setDeck(std::shared_ptr<SvgDeck> deck) {
  deck_ = std::move(deck);
  forget();
}

}  // namespace morva
