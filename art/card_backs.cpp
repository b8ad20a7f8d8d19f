// SPDX-License-Identifier: GPL-3.0-or-later
// Card backs and the two empty-place markers.

#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <vector>

#include "art/card_art.h"
#include "art/painters.h"

namespace morva::cardart {
namespace {

// Paints the twelve back designs and the two markers for empty places, in card coordinates.
// PaintBack lays down the blank card, clips to the printed field, runs one pattern and then
// whitens the field's corners so that it looks rounded. The patterns rely on that clip: they fill
// the field and let lines and shapes run past its edges. Patterns change pen and brush freely,
// because PaintBack restores the painter afterwards; the empty-place painters leave their last pen
// and brush set.
constexpr qreal kMidX = kCardWidth / 2.0;
constexpr qreal kMidY = kCardHeight / 2.0;
// The printed field of a back, inside its white border.
constexpr QRectF kField(4, 4, kCardWidth - 8, kCardHeight - 8);

// Flat caps keep thin lines on the rasteriser's fast path; round ones go through the stroker.
QPen Line(const QColor& colour, qreal width) {
  return QPen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

void Crosshatch(QPainter& p) {
  p.fillRect(kField, QColor(0x24, 0x56, 0xa6));
  p.setPen(Line(QColor(0xa8, 0xc0, 0xe6), 0.8));
  // The range covers both directions: the line falling to the right from -97 reaches the left edge
  // at the bottom, and lines falling to the left must start as far out as 170 to fill the right
  // side.
  for (qreal d = -kCardHeight; d < kCardWidth + kCardHeight; d += 5) {
    p.drawLine(QPointF(d, 0), QPointF(d + kCardHeight, kCardHeight));
    p.drawLine(QPointF(d, 0), QPointF(d - kCardHeight, kCardHeight));
  }
}

void DiamondLattice(QPainter& p) {
  p.fillRect(kField, QColor(0x8a, 0x0c, 0x22));
  constexpr qreal w = 10, h = 13;
  const QColor gold(0xf0, 0xc0, 0x40);
  // Every other diamond lighter, then the gold lattice over the seams and a stud at each
  // crossing.
  QPainterPath light;
  std::vector<QPointF> studs;
  // Rows lie half a diamond apart and odd ones shift by half a width, so the shapes interlock.
  // Starting at -1 fills the cut-off diamonds at the top and left; -1 % 2 is -1, not zero, so that
  // row shifts like the other odd ones.
  for (int row = -1; row * h / 2 < kCardHeight + h; ++row) {
    for (int col = -1; col * w < kCardWidth + w; ++col) {
      const QPointF c(col * w + (row % 2 ? w / 2 : 0) + 1.5, row * h / 2 + 2);
      // Filling the even rows is enough: the gaps between their diamonds are the diamonds of the
      // odd rows, which keep the darker ground.
      if (row % 2 == 0) {
        light.moveTo(c + QPointF(0, -h / 2));
        light.lineTo(c + QPointF(w / 2, 0));
        light.lineTo(c + QPointF(0, h / 2));
        light.lineTo(c + QPointF(-w / 2, 0));
        light.closeSubpath();
      }
      // One corner per diamond will do, since its other corners are the right corners of
      // neighbours. Adding more would paint studs twice.
      studs.push_back(c + QPointF(w / 2, 0));
    }
  }
  p.fillPath(light, QColor(0xc0, 0x1a, 0x34));
  p.setPen(Line(gold, 0.8));
  const qreal slope = h / w;
  for (qreal x = -kCardHeight; x < kCardWidth + kCardHeight; x += w) {
    p.drawLine(QPointF(x + 1.5, 2), QPointF(x + 1.5 + kCardHeight / slope, kCardHeight + 2));
    p.drawLine(QPointF(x + 1.5, 2), QPointF(x + 1.5 - kCardHeight / slope, kCardHeight + 2));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(gold);
  for (QPointF stud : studs) p.drawEllipse(stud, 1, 1);
}

void Stripes(QPainter& p) {
  p.fillRect(kField, QColor(0x1e, 0x7b, 0x3a));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x3b, 0xa8, 0x5c));
  // Slanted bands 5 wide at a pitch of 10, leaving 5 of ground between them. The first starts a
  // full card height to the left, because a band moves that far sideways on its way up.
  for (qreal d = -kCardHeight; d < kCardWidth; d += 10) {
    const QPointF band[] = {QPointF(d, kCardHeight), QPointF(d + 5, kCardHeight),
                            QPointF(d + 5 + kCardHeight, 0), QPointF(d + kCardHeight, 0)};
    p.drawPolygon(band, 4);
  }
  p.setPen(Line(QColor(255, 255, 255, 200), 0.6));
  // The offset of 7.5 puts the white line in the middle of the ground stripe, which runs from 5 to
  // 10 after the start of a band.
  for (qreal d = -kCardHeight + 7.5; d < kCardWidth; d += 10)
    p.drawLine(QPointF(d, kCardHeight), QPointF(d + kCardHeight, 0));
}

void Dots(QPainter& p) {
  p.fillRect(kField, QColor(0x5b, 0x2a, 0x86));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xd8, 0xc4, 0xf0));
  // Odd rows move by 3.5, half the column pitch, to stagger the dots. The extra column keeps the
  // right edge filled.
  for (int row = 0; row * 6 < kCardHeight; ++row)
    for (int col = 0; col * 7 < kCardWidth + 7; ++col)
      p.drawEllipse(QPointF(col * 7 + (row % 2 ? 3.5 : 0) + 1, row * 6 + 3), 1.8, 1.8);
}

void Waves(QPainter& p) {
  p.fillRect(kField, QColor(0x0b, 0x7a, 0x8a));
  p.setBrush(Qt::NoBrush);
  for (int row = 0; row * 6 < kCardHeight; ++row) {
    QPainterPath wave;
    const qreal y = row * 6 + 7;
    wave.moveTo(0, y);
    // One pass draws a full 12-unit wave, crest then trough. The last pass starts at 72 and ends
    // at 84, beyond the card, so no line stops short. With both control points 3 away, the curve
    // itself swings 2.25 from its axis.
    for (qreal x = 0; x < kCardWidth; x += 12) {
      wave.cubicTo(x + 3, y - 3, x + 3, y - 3, x + 6, y);
      wave.cubicTo(x + 9, y + 3, x + 9, y + 3, x + 12, y);
    }
    p.setPen(Line(row % 2 ? QColor(0x9d, 0xe8, 0xee) : QColor(255, 255, 255), 1.1));
    p.drawPath(wave);
  }
}

void Frames(QPainter& p) {
  const QColor colours[] = {QColor(0xd2, 0x69, 0x1e), QColor(0xfb, 0xe3, 0xc0)};
  p.setPen(Qt::NoPen);
  QRectF r = kField;
  // Paints from the outside in, so that a smaller rectangle leaves a ring 3 wide of the one
  // before. The width falls from 65 by 6 a pass to 5; the next step would make it negative, and
  // the loop ends.
  for (int i = 0; r.width() > 2 && r.height() > 2; ++i, r.adjust(3, 3, -3, -3)) {
    p.setBrush(colours[i % 2]);
    p.drawRoundedRect(r, 3, 3);
  }
}

void Checker(QPainter& p) {
  p.fillRect(kField, QColor(0x1c, 0x1c, 0x1c));
  constexpr qreal s = 5.5;
  // Starting at column 0 or 1 by turns and stepping by 2 gives the chequered pattern; the skipped
  // squares keep the dark ground. The offset of 4 lines the squares up with the field's corner.
  for (int row = 0; row * s < kCardHeight; ++row)
    for (int col = row % 2; col * s < kCardWidth; col += 2)
      p.fillRect(QRectF(col * s + 4, row * s + 4, s, s), QColor(0xc9, 0xa2, 0x27));
}

void Rosette(QPainter& p, QPointF centre, qreal radius, const QColor& petal, const QColor& heart) {
  p.setPen(Qt::NoPen);
  p.setBrush(petal);
  // Twelve petals 30 degrees apart. A petal reaches from 0.1 to 1.0 of the radius, as its centre
  // is at 0.55 and its half-length is 0.45. The save and restore keep the turns from adding up.
  for (int i = 0; i < 12; ++i) {
    p.save();
    p.translate(centre);
    p.rotate(i * 30);
    p.drawEllipse(QPointF(0, -radius * 0.55), radius * 0.18, radius * 0.45);
    p.restore();
  }
  // Comes after the petals to cover the place where their inner ends crowd together.
  p.setBrush(heart);
  p.drawEllipse(centre, radius * 0.22, radius * 0.22);
}

void Rosettes(QPainter& p) {
  p.fillRect(kField, QColor(0x7a, 0x15, 0x40));
  const QColor pink(0xf2, 0xa7, 0xc3), gold(0xf0, 0xc8, 0x50);
  // The rings come before the rosettes, since Rosette switches the pen off and sets a brush. Their
  // radii of 24 and 27 leave the petals, which end at 22, clear.
  p.setPen(Line(pink, 0.7));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(kMidX, kMidY), 27, 27);
  p.drawEllipse(QPointF(kMidX, kMidY), 24, 24);
  Rosette(p, QPointF(kMidX, kMidY), 22, pink, gold);
  for (QPointF c : {QPointF(11, 11), QPointF(62, 11), QPointF(11, 86), QPointF(62, 86)})
    Rosette(p, c, 8, gold, pink);
}

QPainterPath StarPath() {
  QPainterPath star;
  // Ten corners, 36 degrees apart, alternate between radius 1 and 0.4 to make five points.
  // Subtracting 90 turns the first point upwards, as y grows downwards.
  for (int i = 0; i < 10; ++i) {
    const qreal r = i % 2 ? 0.4 : 1.0;
    const qreal a = qDegreesToRadians(i * 36.0 - 90);
    const QPointF pt(r * qCos(a), r * qSin(a));
    if (i == 0) {
      star.moveTo(pt);
    } else {
      star.lineTo(pt);
    }
  }
  star.closeSubpath();
  return star;
}

void Stars(QPainter& p) {
  static const QPainterPath star = StarPath();
  p.fillRect(kField, QColor(0x0d, 0x1b, 0x4c));
  p.setPen(Qt::NoPen);
  for (int row = 0; row * 10 < kCardHeight; ++row) {
    for (int col = 0; col * 12 < kCardWidth + 12; ++col) {
      p.save();
      p.translate(col * 12 + (row % 2 ? 6 : 0) + 3, row * 10 + 6);
      // The star has radius 1, so this makes it 3.6. fillPath draws no outline that the scale
      // could thicken.
      p.scale(3.6, 3.6);
      p.fillPath(star, row % 3 ? QColor(0xff, 0xd7, 0x40) : QColor(0xff, 0xff, 0xff));
      p.restore();
    }
  }
}

// Rows of half circles, each row hanging from the lowest points of the row above.
void Scales(QPainter& p) {
  p.fillRect(kField, QColor(0x6b, 0x8e, 0x23));
  constexpr qreal r = 5;
  p.setPen(Line(QColor(0xd4, 0xee, 0x8a), 1));
  for (int row = 0; row * r < kCardHeight; ++row) {
    const qreal y = row * r;
    // Rows start at -5 and -10 by turns, half an arc apart. drawArc counts sixteenths of a degree
    // anticlockwise from three o'clock, so 180 degrees on from 180 is the lower half.
    for (qreal x = (row % 2 ? 0 : r) - 2 * r; x < kCardWidth + r; x += 2 * r)
      p.drawArc(QRectF(x - r, y - r, 2 * r, 2 * r), 180 * 16, 180 * 16);
  }
}

void Herringbone(QPainter& p) {
  p.fillRect(kField, QColor(0x7b, 0x4a, 0x21));
  p.setPen(Line(QColor(0xe8, 0xc9, 0x9a), 1.3));
  constexpr qreal w = 6, h = 4;
  for (int col = 0; col * w < kCardWidth; ++col) {
    const qreal x = col * w + 4;
    // Neighbouring columns lean opposite ways, which makes the zigzag. Lines in even columns rise,
    // so the loop below goes one step past the bottom to fill their lower end.
    const qreal slope = col % 2 ? h : -h;
    for (qreal y = 0; y < kCardHeight + h; y += h)
      p.drawLine(QPointF(x + 0.8, y), QPointF(x + w - 0.8, y + slope));
  }
}

void Emblem(QPainter& p) {
  p.fillRect(kField, QColor(0x7d, 0x8b, 0x99));
  p.setPen(Line(QColor(0xee, 0xf2, 0xf6), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(kField.adjusted(3, 3, -3, -3), 3, 3);
  p.setBrush(QColor(0xf8, 0xf8, 0xf4));
  p.setPen(Line(QColor(0x3e, 0x4a, 0x56), 1));
  p.drawEllipse(QPointF(kMidX, kMidY), 21, 21);
  // Pips 11 high at a distance of 9 reach 14.5 from the centre along the axes, well inside the
  // disc of radius 21.
  constexpr qreal d = 9;
  PaintPip(p, Suit::Spades, QPointF(kMidX, kMidY - d), 11);
  PaintPip(p, Suit::Hearts, QPointF(kMidX + d, kMidY), 11);
  PaintPip(p, Suit::Clubs, QPointF(kMidX, kMidY + d), 11);
  PaintPip(p, Suit::Diamonds, QPointF(kMidX - d, kMidY), 11);
}

}  // namespace

void PaintBack(QPainter& p, int design) {
  // Must come before the clip, as the card's outline lies outside the printed field.
  PaintCardBlank(p);
  p.save();
  // A rectangular clip is far cheaper than a rounded one; the rounding is painted on after.
  p.setClipRect(kField);
  switch (design) {
    case 0:
      Crosshatch(p);
      break;
    case 1:
      DiamondLattice(p);
      break;
    case 2:
      Stripes(p);
      break;
    case 3:
      Dots(p);
      break;
    case 4:
      Waves(p);
      break;
    case 5:
      Frames(p);
      break;
    case 6:
      Checker(p);
      break;
    case 7:
      Rosettes(p);
      break;
    case 8:
      Stars(p);
      break;
    case 9:
      Scales(p);
      break;
    case 10:
      Herringbone(p);
      break;
    // Takes design 11 and also a number outside the range; CardImage::drawable turns the latter
    // away before it gets here.
    default:
      Emblem(p);
      break;
  }
  QPainterPath corners;
  corners.addRect(kField);
  QPainterPath field;
  field.addRoundedRect(kField, 3, 3);
  // Subtracting the rounded field from the square one leaves four small corner pieces. White joins
  // them to the border.
  p.fillPath(corners.subtracted(field), Qt::white);
  p.restore();
}

void PaintEmptyCell(QPainter& p, const QColor& colour) {
  p.setPen(QPen(colour.darker(160), 1));
  p.setBrush(colour);
  // The half-unit inset keeps the 1-wide outline, which straddles its path, within the card's
  // edge.
  p.drawRoundedRect(QRectF(0.5, 0.5, kCardWidth - 1, kCardHeight - 1), 5, 5);
  p.setPen(QPen(colour.lighter(135), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(4.5, 4.5, kCardWidth - 9, kCardHeight - 9), 3, 3);
}

void PaintEmptyPile(QPainter& p, const QColor& colour) {
  const QColor fill = colour.darker(140);
  // Keeps the hue of the ground but cuts the saturation to a third and fixes the brightness, so
  // the rim and ring stand out on a dark table too.
  const QColor light = QColor::fromHsv(fill.hsvHue(), fill.hsvSaturation() / 3, 215);
  p.setPen(QPen(light, 1.2));
  p.setBrush(fill);
  p.drawRoundedRect(QRectF(0.6, 0.6, kCardWidth - 1.2, kCardHeight - 1.2), 5, 5);
  // A stroke 4 wide on radius 17 makes a ring from 15 to 19.
  p.setPen(QPen(light, 4));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(kMidX, kMidY), 17, 17);
}

}  // namespace morva::cardart
