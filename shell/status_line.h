// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The status line's text: moves, game time, cards left in the stock and the deal's number.

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

#include "board/game.h"

namespace morva {

// Cards still in the stock.
int StockCardsLeft(const Game& g);

// Seconds since the deal, on the game clock.
std::int64_t GameSeconds(const Game& g);

// What the line says beside the game's values: the hint's move in words, shown first while it
// is new, and the background search's "lösbar", "nicht mehr lösbar" or "?".
struct StatusNotes {
  QString hint;
  QString winnable;
  bool operator==(const StatusNotes&) const = default;
};

// "Züge: 12   Zeit: 3:05   Stapel: 40   Spiel Nr. 123456"; without a deal number, no last part.
// A game played with help says "mit Hilfe" before the number.
QString StatusText(const Game& g, const StatusNotes& notes = {});
QStringList StatusParts(const Game& g, const StatusNotes& notes = {});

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
StatusPaint LayOutStatus(const Game& g, const QRect& place, const QRect& room, int scaledPixels,
                         int naturalPixels, double dpr, const StatusNotes& notes = {});

}  // namespace morva
