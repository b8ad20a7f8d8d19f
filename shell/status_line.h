// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The status line's text: moves, game time, cards left in the stock and the deal's number.

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

#include "session/session.h"
#include "shell/shortest_way.h"

namespace morva {

// Cards still in the stock.
int StockCardsLeft(const Session& s);

// Seconds since the deal, on the game clock.
std::int64_t GameSeconds(const Session& s);

// What the line says beside the game's values: the win in words once the game is won, the
// hint's move in words, both shown first while they are new, and the background search's
// "lösbar", "nicht mehr lösbar" or "?".
struct StatusNotes {
  QString hint;
  QString winnable;
  QString won;
  bool operator==(const StatusNotes&) const = default;
};

// "Gewonnen in 112 Zügen und 4:33", and once the deal's shortest way is known " – der kürzeste
// Weg hat 104." (proven), else " – der kürzeste Weg hat höchstens 106.": the fewest known, the
// player's own way included.
QString WinSentence(int moves, std::int64_t seconds, const std::optional<ShortestWay>& way);

// "Züge: 12   Zeit: 3:05   Stapel: 40   Spiel Nr. 123456"; without a deal number, no last part.
// A game played with help says "mit Hilfe" before the number.
QString StatusText(const Session& s, const StatusNotes& notes = {});
QStringList StatusParts(const Session& s, const StatusNotes& notes = {});

// The status line as painted into its place on the table, in device pixels.
struct StatusPaint {
  QFont font;
  QString text;  // its lines, "\n" between them; empty: nothing fits
  QRect rect;    // where the lines are painted, centred
  QRect area;    // all the line may take: repainted whole when it changes
};

// In the table's scaled font size, but never below the system's smallest readable font, nor
// raised by it above its size on the unscaled table (`naturalPixels`). The first line lies in
// `place`; when the place's width does not hold it all, the line goes on below (and then above)
// within `room`. The moves, the time, "mit Hilfe" and the deal's number are kept whole before
// the stock and the verdict; the hint's words come last and give way first, shortened into
// what room is left.
StatusPaint LayOutStatus(const Session& s, const QRect& place, const QRect& room, int scaledPixels,
                         int naturalPixels, double dpr, const StatusNotes& notes = {});
// Its `area`, known without laying out the words.
QRect StatusArea(const QRect& place, const QRect& room);

}  // namespace morva
