// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the player is told when the settings cannot be saved: nothing is ever dropped unseen.

#include <QString>

class QWidget;

namespace morva {

// During play: one warning; play goes on and the next save tries again.
void WarnSaveFailed(QWidget* parent, const QString& description);

// At exit: true for "Wiederholen" (try again), false for "Verwerfen" (end without saving).
bool AskRetrySave(QWidget* parent, const QString& description);

// At start-up, of a settings file the program would not take as it is: a box that waits for no
// answer, so the game can be played while it stands.
void TellSettingsNotice(QWidget* parent, const QString& description);

}  // namespace morva
