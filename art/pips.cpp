// SPDX-License-Identifier: GPL-3.0-or-later
// The suit symbols and the blank card every face is drawn on.

#include <QPainter>
#include <QPainterPath>

#include "art/card_art.h"
#include "art/painters.h"

namespace morva {
namespace cardart {
namespace {

// Suit outlines in a 100 x 100 box, built once on first use.
QPainterPath BuildSuit(Suit suit) {
  QPainterPath path;
  switch (suit) {
    case Suit::Hearts:
      // Starts and ends at the lower tip, with the halves mirrored about x = 50.
      path.moveTo(50, 96);
      path.cubicTo(40, 80, 0, 62, 0, 30);
      path.cubicTo(0, 12, 13, 2, 27, 2);
      path.cubicTo(38, 2, 46, 9, 50, 20);
      path.cubicTo(54, 9, 62, 2, 73, 2);
      path.cubicTo(87, 2, 100, 12, 100, 30);
      path.cubicTo(100, 62, 60, 80, 50, 96);
      break;
    case Suit::Diamonds:
      // Uses just 10 to 90 of the box's width, so the symbol is slimmer than it is tall.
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
      // The small fourth circle closes the gap between the three leaves.
      leaves.addEllipse(QPointF(50, 52), 12, 12);
      // With the default odd-even rule, areas where two circles overlap would become holes. The
      // rule must be set before simplified() merges them.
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
  // The suit's number is the index, so this order must match the enum.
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
  p.translate(centre);
  // Placed after the move to the centre, so the pip turns on the spot.
  if (flipped) p.rotate(180);
  p.scale(height / 100, height / 100);
  // Applied to the path first: the middle of the 100-unit box moves to the origin. At height 11.5
  // the factor is 0.115, and the box's top edge lands 5.75 above the centre.
  p.translate(-50, -50);
  p.fillPath(SuitPath(suit), SuitColour(suit));
  p.restore();
}

void PaintCardBlank(QPainter& p) {
  // Callers keep their pen and brush.
  p.save();
  p.setPen(QPen(QColor(0x3a, 0x3a, 0x3a), 1));
  p.setBrush(Qt::white);
  // Inset by half the pen's width, so the outline fills the outermost unit of the card and isn't
  // cut off.
  p.drawRoundedRect(QRectF(0.5, 0.5, kCardWidth - 1, kCardHeight - 1), 5, 5);
  p.restore();
}

}  // namespace cardart
}  // namespace morva
