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

}  // namespace morva
