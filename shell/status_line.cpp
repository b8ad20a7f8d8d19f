// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/status_line.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace morva {
namespace {

const QString kGap = QStringLiteral("   ");

QString Duration(std::int64_t seconds) {
  const auto two = [](std::int64_t v) {
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
  };
  if (seconds >= 3600) {
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(two(seconds / 60 % 60), two(seconds % 60));
  }
  return QStringLiteral("%1:%2").arg(seconds / 60).arg(two(seconds % 60));
}

// The deal's number has its own part of the line, once the game was dealt from a number.
QString DealPart(const Session& s) {
  return s.dealNumber() != 0
             ? QCoreApplication::translate("StatusLine", "Spiel Nr. %1").arg(s.dealNumber())
             : QString();
}

// How readily a part of the line gives way when room is short: the game's values last.
enum class Rank { Value, Stock, Verdict, Hint };

struct Part {
  QString text;
  Rank rank;
};

unsigned Bit(Rank r) {
  return 1u << static_cast<unsigned>(r);
}

// The game's values, the stock and the verdict, in the order they are shown.
std::vector<Part> GameParts(const Session& s, const StatusNotes& notes) {
  std::vector<Part> parts = {
      {QCoreApplication::translate("StatusLine", "Züge: %1").arg(s.position().moves), Rank::Value},
      {QCoreApplication::translate("StatusLine", "Zeit: %1").arg(Duration(GameSeconds(s))),
       Rank::Value},
      {QCoreApplication::translate("StatusLine", "Stapel: %1").arg(StockCardsLeft(s)),
       Rank::Stock}};
  if (s.helped()) {
    parts.push_back({QCoreApplication::translate("StatusLine", "mit Hilfe"), Rank::Value});
  }
  if (!notes.winnable.isEmpty()) parts.push_back({notes.winnable, Rank::Verdict});
  if (const QString deal = DealPart(s); !deal.isEmpty()) parts.push_back({deal, Rank::Value});
  return parts;
}

// As painted: the win first, the hint's words last.
std::vector<Part> PaintedParts(const Session& s, const StatusNotes& notes) {
  std::vector<Part> parts;
  if (!notes.won.isEmpty()) parts.push_back({notes.won, Rank::Value});
  for (Part& p : GameParts(s, notes)) parts.push_back(std::move(p));
  if (!notes.hint.isEmpty()) parts.push_back({notes.hint, Rank::Hint});
  return parts;
}

// Word by word on new lines, as many to a line as its width takes.
void AddWords(QStringList& lines, const QString& text, const QFontMetrics& metrics, int width) {
  bool fresh = true;
  for (const QString& word : text.split(QLatin1Char(' '))) {
    if (!fresh && metrics.horizontalAdvance(lines.back() + QLatin1Char(' ') + word) <= width) {
      lines.back() += QLatin1Char(' ') + word;
    } else {
      lines << metrics.elidedText(word, Qt::ElideRight, width);
    }
    fresh = false;
  }
}

// Whole parts from the left, as many to a line as its width takes. A part wider than a line
// alone goes on over lines when it tells the game's values, and is shortened otherwise.
QStringList Wrapped(const std::vector<Part>& parts, unsigned ranks, const QFontMetrics& metrics,
                    int width) {
  QStringList lines;
  for (const Part& part : parts) {
    if (!(ranks & Bit(part.rank))) continue;
    if (!lines.isEmpty() && metrics.horizontalAdvance(lines.back() + kGap + part.text) <= width) {
      lines.back() += kGap + part.text;
    } else if (part.rank == Rank::Value && metrics.horizontalAdvance(part.text) > width) {
      AddWords(lines, part.text, metrics, width);
    } else {
      lines << metrics.elidedText(part.text, Qt::ElideRight, width);
    }
  }
  return lines;
}

// What fits in `most` lines: the game's values first, then the stock and the verdict, and the
// hint's words last, shortened into what room is left.
QStringList Fitted(const std::vector<Part>& parts, const QFontMetrics& metrics, int width,
                   int most) {
  unsigned ranks = Bit(Rank::Value);
  for (const Rank r : {Rank::Stock, Rank::Verdict, Rank::Hint}) {
    if (Wrapped(parts, ranks | Bit(r), metrics, width).size() <= most) ranks |= Bit(r);
  }
  QStringList lines = Wrapped(parts, ranks, metrics, width).mid(0, most);
  const auto hint =
      std::find_if(parts.begin(), parts.end(), [](const Part& p) { return p.rank == Rank::Hint; });
  if (ranks & Bit(Rank::Hint) || hint == parts.end() || lines.isEmpty()) return lines;
  const int left = width - metrics.horizontalAdvance(lines.back() + kGap);
  const QString shortened = metrics.elidedText(hint->text, Qt::ElideRight, left);
  // A few letters and the ellipsis tell a move no better than nothing.
  if (shortened.size() > 4) lines.back() += kGap + shortened;
  return lines;
}

}  // namespace

int StockCardsLeft(const Session& s) {
  return s.position().stockCount;
}

std::int64_t GameSeconds(const Session& s) {
  return s.seconds();
}

QStringList StatusParts(const Session& s, const StatusNotes& notes) {
  // Told, the win and the hint's words come first: they are what is new.
  QStringList parts;
  if (!notes.won.isEmpty()) parts << notes.won;
  if (!notes.hint.isEmpty()) parts << notes.hint;
  for (const Part& p : GameParts(s, notes)) parts << p.text;
  return parts;
}

QString WinSentence(int moves, std::int64_t seconds, const std::optional<ShortestWay>& way) {
  const QString won = moves == 1
                          ? QCoreApplication::translate("StatusLine", "Gewonnen in 1 Zug und %1")
                                .arg(Duration(seconds))
                          : QCoreApplication::translate("StatusLine", "Gewonnen in %1 Zügen und %2")
                                .arg(moves)
                                .arg(Duration(seconds));
  if (!way) return won;
  if (way->proven) {
    return QCoreApplication::translate("StatusLine", "%1 – der kürzeste Weg hat %2.")
        .arg(won)
        .arg(way->moves);
  }
  return QCoreApplication::translate("StatusLine", "%1 – der kürzeste Weg hat höchstens %2.")
      .arg(won)
      .arg(std::min(way->moves, moves));
}

QString StatusText(const Session& s, const StatusNotes& notes) {
  return StatusParts(s, notes).join(kGap);
}

QRect StatusArea(const QRect& place, const QRect& room) {
  return room.united(place);
}

StatusPaint LayOutStatus(const Session& s, const QRect& place, const QRect& room, int scaledPixels,
                         int naturalPixels, double dpr, const StatusNotes& notes) {
  StatusPaint out;
  // Asked once: the system's font goes through fontconfig each time, which took two thirds of
  // a new deal's work on the user-interface thread when asked at every paint.
  static const int smallestPixels =
      QFontInfo(QFontDatabase::systemFont(QFontDatabase::SmallestReadableFont)).pixelSize();
  const int legible = std::min(naturalPixels, static_cast<int>(std::ceil(smallestPixels * dpr)));
  out.font = QFont(QStringLiteral("Arial"));
  out.font.setPixelSize(std::max({1, scaledPixels, legible}));
  const QFontMetrics metrics(out.font);
  out.area = StatusArea(place, room);
  const int spacing = std::max(1, metrics.lineSpacing());
  const int most = 1 + std::max(0, (out.area.height() - metrics.height()) / spacing);
  const QStringList lines = Fitted(PaintedParts(s, notes), metrics, place.width(), most);
  out.text = lines.join(QLatin1Char('\n'));
  // One line lies in its place, centred, a taller font growing it downwards; more go below it
  // into the table's foot and, when that is full, up towards the rows.
  out.rect = place;
  out.rect.setHeight(lines.size() > 1 ? spacing * static_cast<int>(lines.size())
                                      : std::max(place.height(), metrics.height()));
  if (out.rect.bottom() > out.area.bottom()) {
    out.rect.moveBottom(out.area.bottom());
    if (out.rect.top() < out.area.top()) out.rect.moveTop(out.area.top());
  }
  return out;
}

}  // namespace morva
