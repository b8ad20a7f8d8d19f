#include "shell/status_line.h"

#include <QStringList>
#include <algorithm>

namespace morva {
namespace {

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
  return g.session.dealNumber != 0 ? QStringLiteral("Spiel Nr. %1").arg(g.session.dealNumber)
                                   : QString();
}

}  // namespace

int StockCardsLeft(const Game& g) {
  return g.session.pos.stockCount;
}

std::int64_t GameSeconds(const Game& g) {
  return g.session.seconds();
}

QString StatusText(const Game& g) {
  QStringList parts = {QString::fromUtf8("Züge: %1").arg(g.session.pos.moves),
                       QStringLiteral("Zeit: %1").arg(Duration(GameSeconds(g))),
                       QStringLiteral("Stapel: %1").arg(StockCardsLeft(g))};
  if (const QString deal = DealPart(g); !deal.isEmpty()) parts << deal;
  return parts.join(QStringLiteral("   "));
}

}  // namespace morva
