// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The card art: every card picture is our own vector drawing, cached as a pixmap per picture,
// ground colour, size and pixel ratio so that repainting a cell is a single blit. The window
// owns one CardArt and lends it to the table and the dialogs; its pixmaps go with it.

#include <QColor>
#include <QHash>
#include <QPixmap>
#include <cstdint>
#include <memory>
#include <optional>

class QPainter;

namespace morva {

class SvgDeck;

inline constexpr int kCardWidth = 73;  // logical pixels, the cell size
inline constexpr int kCardHeight = 97;
inline constexpr int kBackDesigns = 12;

// What a picture shows: a card's face, one of the backs, or the mark of an empty place.
enum class PictureKind { Face, Back, EmptyCell, EmptyPile };

struct CardImage {
  PictureKind kind = PictureKind::Face;
  int index = 0;             // Face: the card 0..51 (rank = index / 4 + 1); Back: design 0..11
  std::uint32_t ground = 0;  // the table colour around the rounded corners, 0x00BBGGRR
  bool operator==(const CardImage&) const = default;

  bool drawable() const;
};

// The picture a cell's (number, mode) names (cards/cards.h), or none for a pair naming nothing.
std::optional<CardImage> CardImageFor(int number, int mode, std::uint32_t ground);

QColor FromColorRef(std::uint32_t colour);  // 0x00BBGGRR

class CardArt {
 public:
  CardArt();
  ~CardArt();
  CardArt(const CardArt&) = delete;
  CardArt& operator=(const CardArt&) = delete;

  // The picture at the card's natural size, kCardWidth x kCardHeight logical pixels at `dpr`;
  // nullptr for one that is not drawable. It stays valid until forget() or the art goes.
  const QPixmap* picture(const CardImage& image, qreal dpr);
  // The picture drawn at `device` pixels for a scaled table, never a scaled bitmap.
  const QPixmap* pictureAt(const CardImage& image, QSize device, qreal dpr);
  // Paints the natural-size picture with its top-left corner at `at`, in logical pixels of the
  // painter's device; false when nothing was painted.
  bool draw(QPainter& painter, QPoint at, const CardImage& image);
  // Drops the scaled table's pictures of every size but `keep`; the natural ones stay.
  void forgetScaled(QSize keep);
  // Drops every picture.
  void forget();
  // The faces from a desktop deck instead of Morva's own (null: Morva's own); every picture is
  // drawn anew.
  void setDeck(std::shared_ptr<SvgDeck> deck);
  bool ownFaces() const { return !deck_; }

 private:
  struct Key {
    CardImage image;
    QSize size;     // logical for natural pictures, device pixels for scaled ones
    int ratio = 0;  // pixel ratio in thousandths, so 1.5 and 1.4999999 share a picture
    bool scaled = false;
    bool operator==(const Key&) const = default;
  };
  friend size_t qHash(const Key& key, size_t seed);
  const QPixmap* make(const Key& key, QSize device, qreal dpr, QSizeF scale);

  // Pointers handed out must survive later insertions, so the hash holds owners.
  QHash<Key, std::shared_ptr<const QPixmap>> cache_;
  std::shared_ptr<SvgDeck> deck_;
};

}  // namespace morva
