// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keys of a dialog for a plain window: a default button works only inside a QDialog.

class QPushButton;
class QWidget;

namespace morva {

// Return and Enter press the focused push button, else `defaultButton` (none: nothing); Escape
// closes the window as its close box does.
void AddDialogKeys(QWidget* window, QPushButton* defaultButton);

}  // namespace morva
