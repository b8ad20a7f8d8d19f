// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/status_line.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QStringList>
#include <algorithm>
#include <cmath>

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
QString DealPart(const Game& g) {
  return g.session.dealNumber() != 0
             ? QCoreApplication::translate("StatusLine", "Spiel Nr. %1").arg(g.session.dealNumber())
             : QString();
}

}  // namespace

int StockCardsLeft(const Game& g) {
  return g.session.position().stockCount;
}

std::int64_t GameSeconds(const Game& g) {
  return g.session.seconds();
}

QStringList StatusParts(const Game& g, const StatusNotes& notes) {
  QStringList parts;
  if (!notes.hint.isEmpty()) parts << notes.hint;
  parts << QCoreApplication::translate("StatusLine", "Züge: %1").arg(g.session.position().moves)
        << QCoreApplication::translate("StatusLine", "Zeit: %1").arg(Duration(GameSeconds(g)))
        << QCoreApplication::translate("StatusLine", "Stapel: %1").arg(StockCardsLeft(g));
  if (g.session.helped()) parts << QCoreApplication::translate("StatusLine", "mit Hilfe");
  if (!notes.winnable.isEmpty()) parts << notes.winnable;
  if (const QString deal = DealPart(g); !deal.isEmpty()) parts << deal;
  return parts;
}

QString StatusText(const Game& g, const StatusNotes& notes) {
  return StatusParts(g, notes).join(kGap);
}

StatusPaint LayOutStatus(const Game& g, const QRect& place, int scaledPixels, int naturalPixels,
                         double dpr, const StatusNotes& notes) {
  StatusPaint out;
  // Asked once: the system's font goes through fontconfig each time, which took two thirds of
  // a new deal's work on the user-interface thread when asked at every paint.
  static const int smallestPixels =
      QFontInfo(QFontDatabase::systemFont(QFontDatabase::SmallestReadableFont)).pixelSize();
  const int legible = std::min(naturalPixels, static_cast<int>(std::ceil(smallestPixels * dpr)));
  out.font = QFont(QStringLiteral("Arial"));
  out.font.setPixelSize(std::max({1, scaledPixels, legible}));
  const QFontMetrics metrics(out.font);
  // A taller font grows the place downwards, into the table's empty foot.
  out.rect = place;
  out.rect.setHeight(std::max(place.height(), metrics.height()));
  for (const QString& part : StatusParts(g, notes)) {
    const QString longer = out.text.isEmpty() ? part : out.text + kGap + part;
    if (metrics.horizontalAdvance(longer) > place.width()) break;
    out.text = longer;
  }
  return out;
}

}  // namespace morva
