// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The painters behind the card art. Each paints in card coordinates (0,0)-(kCardWidth,
// kCardHeight) onto a surface already filled with the ground colour.

#include <QColor>
#include <QPointF>

class QPainter;

namespace morva::cardart {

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

}  // namespace morva::cardart
