// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board as assistive technology sees it: a list of the visible cells, each named in German
// ("Herz Sieben, offen, Reihe 3"), with the focus following the keyboard's frame.

class QAccessibleInterface;
class QObject;
class QString;

namespace morva {

class BoardWidget;

// Installed once; makes the board widget answer with the interface below.
void InstallBoardAccessibility();
QAccessibleInterface* BoardAccessibleFactory(const QString& className, QObject* object);

// Tells assistive technology that the keyboard's frame is now on this cell.
void NotifyAccessibleFocus(BoardWidget* board, int cell);
// The status line, the board's description, has changed; `announce`: it says something new to
// be read out (a hint), sent as an alert as well.
void NotifyAccessibleStatus(BoardWidget* board, bool announce);

}  // namespace morva
