// SPDX-License-Identifier: GPL-3.0-or-later
// Card faces: corner indices, pip layouts and the three court figures.

#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <initializer_list>

#include "art/card_art.h"
#include "art/painters.h"

namespace morva::cardart {
namespace {

// Paints a complete card face in card coordinates. PaintFace starts with the blank card, adds pips
// for ranks 1 to 10 or a court figure above that, and finishes with the indices. Indices and court
// figures are written for the upper half alone; PaintBothEnds runs them a second time, turned
// about the card's centre. Fonts and pip layouts are built on first use and then shared. The
// figures are layered from back to front, so the order of their drawing calls decides what covers
// what.
constexpr qreal kMidX = kCardWidth / 2.0;
constexpr qreal kMidY = kCardHeight / 2.0;
// Index column centres: a covered card shows only a 24 px strip at one side, so every side
// carries a full index within it.
constexpr qreal kIndexInset = 8.5;
// Around the inset of 8.5 the column runs from 1 to 16, clear of the court panel, which starts at
// 18.5.
constexpr qreal kIndexWidth = 15;

const QFont& IndexFont(bool narrow) {
  // Built on the first call, not at program start, so no font is made before painting begins.
  static const std::array<QFont, 2> fonts = [] {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::Bold);
    // A pixel size is measured in the painter's units here, so the text grows with the card and
    // not with the screen's DPI.
    font.setPixelSize(12);
    QFont condensed = font;
    // Draws the two digits of 10 closer together to fit the column.
    condensed.setLetterSpacing(QFont::AbsoluteSpacing, -0.8);
    return std::array<QFont, 2>{font, condensed};
  }();
  return fonts[narrow ? 1 : 0];
}

// The indices follow the language: Bube, Dame, König, Ass in German, J, Q, K, A in English.
QString RankText(int rank) {
  // The letters are the source strings: without a loaded translation A, B, D and K are shown.
  switch (rank) {
    case 1:
      return QCoreApplication::translate("CardFaces", "A", "the ace's index");
    case 11:
      return QCoreApplication::translate("CardFaces", "B", "the jack's index");
    case 12:
      return QCoreApplication::translate("CardFaces", "D", "the queen's index");
    case 13:
      return QCoreApplication::translate("CardFaces", "K", "the king's index");
    default:
      return QString::number(rank);
  }
}

void PaintIndex(QPainter& p, int rank, Suit suit, qreal centreX) {
  p.setFont(IndexFont(rank == 10));
  p.setPen(SuitColour(suit));
  // The text box ends at 15.5. The pip below it, 8.5 high around 20.5, starts at 16.25, so the two
  // don't touch.
  p.drawText(QRectF(centreX - kIndexWidth / 2, 2.5, kIndexWidth, 13),
             Qt::AlignHCenter | Qt::AlignTop, RankText(rank));
  PaintPip(p, suit, QPointF(centreX, 20.5), 8.5);
}

// Paints a half once upright and once turned about the card's centre, as double-ended cards are.
template <typename PaintHalf>
void PaintBothEnds(QPainter& p, PaintHalf paintHalf) {
  for (int turn = 0; turn < 2; ++turn) {
    p.save();
    if (turn) {
      // Read from the last call to the first: centre to origin, half turn, and back. A point (x,
      // y) lands on (73 - x, 97 - y), so the index at 8.5 on the left appears at 64.5 on the
      // right.
      p.translate(kMidX, kMidY);
      p.rotate(180);
      p.translate(-kMidX, -kMidY);
    }
    // Runs inside save and restore, so pen, brush and clip set by one half don't reach the other.
    paintHalf();
    p.restore();
  }
}

// The four indices: upright at the top corners, turned at the bottom ones.
void PaintIndices(QPainter& p, int rank, Suit suit) {
  PaintBothEnds(p, [&] {
    PaintIndex(p, rank, suit, kIndexInset);
    PaintIndex(p, rank, suit, kCardWidth - kIndexInset);
  });
}

// A place in the pip grid, independent of the card's size; PaintPips turns it into card
// coordinates.
struct Pip {
  qreal column;  // 0 left, 1 centre, 2 right
  qreal row;     // 0 top .. 1 bottom
};

// The usual arrangements for 2..10.
const std::vector<Pip>& PipLayout(int rank) {
  // Indexed by rank. Entries 0 and 1 stay empty, and PaintPips handles the ace itself, so a caller
  // must pass 2 to 10.
  static const std::array<std::vector<Pip>, 11> layouts = [] {
    std::array<std::vector<Pip>, 11> l;
    const auto sides = [](std::vector<Pip>& v, std::initializer_list<qreal> rows) {
      for (qreal r : rows) {
        v.push_back({0, r});
        v.push_back({2, r});
      }
    };
    l[2] = {{1, 0}, {1, 1}};
    l[3] = {{1, 0}, {1, 0.5}, {1, 1}};
    sides(l[4], {0, 1});
    // Later layouts grow from earlier ones, so a change to one carries over to those copied from
    // it.
    l[5] = l[4];
    l[5].push_back({1, 0.5});
    sides(l[6], {0, 0.5, 1});
    l[7] = l[6];
    l[7].push_back({1, 0.25});
    l[8] = l[7];
    l[8].push_back({1, 0.75});
    sides(l[9], {0, 1.0 / 3, 2.0 / 3, 1});
    // Must be copied before the nine gets its middle pip: the ten needs just the eight side pips
    // and then adds two of its own.
    l[10] = l[9];
    l[9].push_back({1, 0.5});
    // One sixth is halfway between the side rows at 0 and 1/3, so the middle pip sits in the gap.
    l[10].push_back({1, 1.0 / 6});
    l[10].push_back({1, 5.0 / 6});
    return l;
  }();
  return layouts[rank];
}

void PaintPips(QPainter& p, int rank, Suit suit) {
  if (rank == 1) {
    PaintPip(p, suit, QPointF(kMidX, kMidY), 34);
    return;
  }
  constexpr qreal kTop = 15.5, kBottom = 81.5, kColumnGap = 13, kPipHeight = 11.5;
  for (const Pip& pip : PipLayout(rank)) {
    // A pip at column 0, row 0.5 lands on x = 36.5 - 13 = 23.5 and y = 15.5 + 0.5 * 66 = 48.5. Top
    // and bottom add up to the card height, which keeps the layout centred.
    const QPointF centre(kMidX + (pip.column - 1) * kColumnGap, kTop + pip.row * (kBottom - kTop));
    // Pips below the middle stand on their heads; one exactly at 0.5 stays upright.
    PaintPip(p, suit, centre, kPipHeight, pip.row > 0.5);
  }
}

// The court panel sits between the index columns.
const QRectF kPanel(18.5, 7.5, 36, 82);

const QColor kGold(0xd9, 0xa4, 0x1e);
const QColor kBlue(0x1f, 0x4e, 0xa8);
const QColor kRed(0xc8, 0x10, 0x2e);
const QColor kSkin(0xf6, 0xd6, 0xae);
const QColor kInk(0x2a, 0x1e, 0x14);

// The bust shared by the three figures, symmetrical about the card's centre line. It ends at half
// height, where the turned copy meets it. It is returned as a path because the jack also needs it
// as a clip.
QPainterPath Shoulders() {
  QPainterPath path;
  path.moveTo(kPanel.left(), kMidY);
  path.lineTo(kPanel.left(), 42);
  path.cubicTo(kPanel.left(), 37, 26, 34.5, 32, 33.5);
  path.lineTo(41, 33.5);
  path.cubicTo(47, 34.5, kPanel.right(), 37, kPanel.right(), 42);
  path.lineTo(kPanel.right(), kMidY);
  path.closeSubpath();
  return path;
}

// Leaves a red pen and an ink brush behind, so callers set their own before drawing on. Hair at
// the back goes before this call; caps, crowns and the beard go after it.
void PaintHead(QPainter& p) {
  p.setPen(QPen(kInk, 0.6));
  p.setBrush(kSkin);
  p.drawEllipse(QPointF(kMidX, 24.5), 6, 7);
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  p.drawEllipse(QPointF(kMidX - 2.3, 23.5), 0.8, 0.8);
  p.drawEllipse(QPointF(kMidX + 2.3, 23.5), 0.8, 0.8);
  p.setPen(QPen(kRed, 0.9, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(kMidX - 1.5, 28.3), QPointF(kMidX + 1.5, 28.3));
}

// Jack: striped tunic, blue cap with a sweeping gold feather.
// A gold tiara or crown through the given points, with a red jewel at its front.
void PaintHeadpiece(QPainter& p, std::initializer_list<QPointF> outline, QPointF jewel,
                    qreal jewelRadius) {
  QPainterPath path;
  for (const QPointF& point : outline) {
    // An empty path marks the first point, which has to start the outline instead of drawing a
    // line from the origin.
    if (path.elementCount() == 0) {
      path.moveTo(point);
    } else {
      path.lineTo(point);
    }
  }
  path.closeSubpath();
  p.setPen(QPen(kGold.darker(150), 0.5));
  p.setBrush(kGold);
  p.drawPath(path);
  // The pen stays off after this call, and PaintKingHalf counts on that for its side jewels.
  p.setPen(Qt::NoPen);
  p.setBrush(kRed);
  p.drawEllipse(jewel, jewelRadius, jewelRadius);
}

void PaintJackHalf(QPainter& p) {
  const QPainterPath body = Shoulders();
  p.setPen(Qt::NoPen);
  p.setBrush(kRed);
  p.drawPath(body);
  p.save();
  // Cuts the stripes off at the tunic's curved edge; they are drawn as plain vertical lines.
  p.setClipPath(body);
  p.setPen(QPen(kGold, 2.2));
  for (qreal x = kPanel.left() + 3; x < kPanel.right(); x += 6)
    p.drawLine(QPointF(x, 33), QPointF(x, kMidY));
  // Lifts the clip and brings back the empty pen set before it, so the collar gets no gold
  // outline.
  p.restore();
  p.setBrush(kBlue);
  p.drawRect(QRectF(31, 32.5, 11, 3));
  p.setPen(QPen(QColor(0x8a, 0x5a, 0x1c), 0.5));
  p.setBrush(QColor(0xb0, 0x70, 0x28));
  p.drawRect(QRectF(29.3, 21, 2.4, 8));
  p.drawRect(QRectF(41.3, 21, 2.4, 8));
  PaintHead(p);
  QPainterPath feather;
  feather.moveTo(41, 16.5);
  feather.cubicTo(43, 10, 47, 7.5, 53, 8);
  feather.cubicTo(51, 12.5, 47.5, 16.5, 42.5, 18.5);
  feather.closeSubpath();
  p.setPen(QPen(kGold.darker(150), 0.5));
  p.setBrush(kGold);
  // Painted before the cap, which hides the feather's root.
  p.drawPath(feather);
  p.setPen(QPen(kRed, 0.6));
  p.setBrush(Qt::NoBrush);
  QPainterPath quill;
  quill.moveTo(42, 17.5);
  quill.cubicTo(45, 12.5, 48, 10, 52.5, 8.3);
  p.drawPath(quill);
  p.setPen(Qt::NoPen);
  p.setBrush(kBlue);
  QPainterPath cap;
  cap.moveTo(28.5, 20.5);
  cap.cubicTo(28, 12, 45, 11.5, 45, 19);
  cap.lineTo(44, 20.5);
  cap.closeSubpath();
  p.drawPath(cap);
  p.setBrush(kRed);
  // The band covers most of the cap's lower edge, which ends at 20.5.
  p.drawRect(QRectF(29.5, 19, 14.5, 2));
}

// Queen: blue gown, long hair, a gold tiara with a jewel, a red flower in her hand.
void PaintQueenHalf(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x8c, 0x52, 0x20));
  QPainterPath hair;
  hair.moveTo(kMidX, 15.5);
  hair.cubicTo(27, 15.5, 27.5, 26, 27, 37);
  hair.lineTo(46, 37);
  hair.cubicTo(45.5, 26, 46, 15.5, kMidX, 15.5);
  // Lies behind both gown and face, so it must be painted first.
  p.drawPath(hair);
  p.setBrush(kBlue);
  p.drawPath(Shoulders());
  p.setPen(QPen(kGold, 1.4));
  p.setBrush(Qt::NoBrush);
  QPainterPath neckline;
  neckline.moveTo(29, 34);
  neckline.quadTo(kMidX, 43, 44, 34);
  p.drawPath(neckline);
  p.setPen(Qt::NoPen);
  p.setBrush(kGold);
  p.drawEllipse(QPointF(kMidX, 39.5), 1.3, 1.3);
  PaintHead(p);
  PaintHeadpiece(
      p,
      {{30.5, 18.5}, {31.5, 16}, {33.5, 16.8}, {kMidX, 13}, {39.5, 16.8}, {41.5, 16}, {42.5, 18.5}},
      QPointF(kMidX, 16.6), 1.1);
  // The flower, held at the shoulder.
  p.setPen(QPen(QColor(0x2e, 0x7d, 0x32), 0.9));
  p.drawLine(QPointF(47, 44), QPointF(49.5, 33));
  p.setPen(Qt::NoPen);
  p.setBrush(kRed);
  // Five petals, 72 degrees apart, that meet at the flower's centre; the gold dot then covers the
  // join.
  for (int i = 0; i < 5; ++i) {
    p.save();
    p.translate(49.5, 31.5);
    p.rotate(i * 72);
    p.drawEllipse(QPointF(0, -2), 1.5, 2);
    p.restore();
  }
  p.setBrush(kGold);
  p.drawEllipse(QPointF(49.5, 31.5), 1.1, 1.1);
}

// King: red robe with an ermine collar, grey beard, tall gold crown, sceptre.
void PaintKingHalf(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(kRed);
  p.drawPath(Shoulders());
  p.setBrush(kBlue);
  p.drawRect(QRectF(33, 34, 7, kMidY - 34));
  QPainterPath collar;
  collar.moveTo(kPanel.left() + 1, 41);
  collar.cubicTo(24, 35, 28, 34, 33, 34);
  collar.lineTo(33, 38);
  collar.cubicTo(28, 38, 24, 40, kPanel.left() + 1, 45);
  collar.closeSubpath();
  // Maps x to 73 - x, which makes the right half of the collar from the left: 19.5 becomes 53.5.
  QPainterPath mirrored = QTransform(-1, 0, 0, 1, kCardWidth, 0).map(collar);
  p.setBrush(Qt::white);
  p.drawPath(collar);
  p.drawPath(mirrored);
  p.setBrush(kInk);
  for (QPointF spot : {QPointF(24, 39.5), QPointF(29.5, 36.5), QPointF(21, 42.5)}) {
    p.drawRect(QRectF(spot, QSizeF(1, 1.2)));
    // The extra 1 is the width of the spot, since a rectangle grows to the right: 24 to 25 mirrors
    // to 48 to 49.
    p.drawRect(QRectF(QPointF(kCardWidth - spot.x() - 1, spot.y()), QSizeF(1, 1.2)));
  }
  // Sceptre along the right shoulder.
  p.setPen(QPen(kGold.darker(130), 1.3));
  p.drawLine(QPointF(50, kMidY - 1), QPointF(50, 24));
  p.setPen(Qt::NoPen);
  p.setBrush(kGold);
  p.drawEllipse(QPointF(50, 22.5), 2, 2);
  PaintHead(p);
  QPainterPath beard;
  beard.moveTo(30.5, 25);
  beard.cubicTo(30.5, 34, 33, 38, kMidX, 38.5);
  beard.cubicTo(40, 38, 42.5, 34, 42.5, 25);
  beard.cubicTo(41, 29, 39.5, 30, kMidX, 29.5);
  beard.cubicTo(33.5, 30, 32, 29, 30.5, 25);
  p.setPen(QPen(QColor(0x6e, 0x6e, 0x6e), 0.5));
  p.setBrush(QColor(0xc8, 0xc8, 0xc8));
  // Over the face, but its upper edge dips to 29.5 in the middle and leaves the mouth at 28.3
  // visible.
  p.drawPath(beard);
  PaintHeadpiece(
      p, {{29.5, 19}, {29, 9.5}, {32.5, 13.5}, {kMidX, 7.8}, {40.5, 13.5}, {44, 9.5}, {43.5, 19}},
      QPointF(kMidX, 16), 1.3);
  p.setBrush(kBlue);
  p.drawEllipse(QPointF(32.2, 16.3), 0.9, 0.9);
  p.drawEllipse(QPointF(40.8, 16.3), 0.9, 0.9);
}

void PaintCourt(QPainter& p, int rank, Suit suit) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xfd, 0xf6, 0xe3));
  p.drawRect(kPanel);
  // Holds figures and pips within the panel, whatever their shapes reach.
  p.setClipRect(kPanel);
  PaintBothEnds(p, [&] {
    if (rank == 11) PaintJackHalf(p);
    if (rank == 12) PaintQueenHalf(p);
    if (rank == 13) PaintKingHalf(p);
    // Comes after the figure so that nothing covers it; the turned pass puts its twin at the lower
    // right.
    PaintPip(p, suit, QPointF(kPanel.left() + 5, kPanel.top() + 6), 8);
  });
  // The frame's stroke straddles the panel's edge, and the clip would cut off its outer half.
  p.setClipping(false);
  p.setPen(QPen(SuitColour(suit), 0.8));
  // Runs over the seam where the two halves meet.
  p.drawLine(QPointF(kPanel.left(), kMidY), QPointF(kPanel.right(), kMidY));
  p.setBrush(Qt::NoBrush);
  p.drawRect(kPanel);
  p.setPen(QPen(kGold, 0.6));
  p.drawRect(kPanel.adjusted(1.2, 1.2, -1.2, -1.2));
  p.restore();
}

}  // namespace

void PaintFace(QPainter& p, int rank, Suit suit) {
  PaintCardBlank(p);
  if (rank > 10) {
    PaintCourt(p, rank, suit);
  } else {
    PaintPips(p, rank, suit);
  }
  // Last, so that the indices lie on top of whatever was drawn before.
  PaintIndices(p, rank, suit);
}

}  // namespace morva::cardart
