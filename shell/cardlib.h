// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The card library: every card picture is our own vector drawing, cached as a pixmap per
// number, mode, colour, size and pixel ratio so that repainting a cell is a single blit.

#include <QColor>
#include <QPixmap>
#include <QPointF>
#include <cstdint>

class QPainter;

namespace morva {

inline constexpr int kCardWidth = 73;  // logical pixels, the cell size
inline constexpr int kCardHeight = 97;

// Starts the library: reports the card size in pixels. Nonzero: ready.
int cdtInit(int& width, int& height);
// Paints one picture with its top-left corner at (x, y) logical pixels of the painter's device.
// mode 0: face, number 0..51; mode 1: back 54..65, or marker 53 / 68. Anything else paints
// nothing. colour is 0x00BBGGRR. Returns 1 when it painted, 0 otherwise.
int cdtDraw(QPainter* dc, int x, int y, int number, int mode, std::uint32_t colour);
// Releases the cache.
void cdtTerm();

// The cached picture itself (nullptr for a number/mode that paints nothing): kCardWidth x
// kCardHeight logical pixels at the given device pixel ratio.
const QPixmap* CardPicture(int number, int mode, std::uint32_t colour, qreal dpr);
// The picture painted at `device` pixels for a scaled table: drawn at that size, never a scaled
// bitmap. Its pixel ratio is `dpr`.
const QPixmap* CardPictureAt(int number, int mode, std::uint32_t colour, QSize device, qreal dpr);
// Drops the scaled table's pictures of every size but `keep`; those of cdtDraw stay.
void ForgetScaledPictures(QSize keep);
QColor FromColorRef(std::uint32_t colour);  // 0x00BBGGRR

namespace cardart {

// The painters behind the cache. Each paints in card coordinates (0,0)-(kCardWidth,kCardHeight)
// onto a surface already filled with the table colour.
enum class Suit { Clubs, Diamonds, Hearts, Spades };

// A suit symbol of the given height centred on `centre`, upside down when `flipped`.
void PaintPip(QPainter& p, Suit suit, QPointF centre, qreal height, bool flipped = false);
QColor SuitColour(Suit suit);
void PaintFace(QPainter& p, int rank, Suit suit);  // rank 1..13
void PaintBack(QPainter& p, int design);           // design 0..11
void PaintEmptyCell(QPainter& p, const QColor& colour);
void PaintEmptyPile(QPainter& p, const QColor& colour);
// The white rounded card with its thin dark outline.
void PaintCardBlank(QPainter& p);

}  // namespace cardart
}  // namespace morva
