// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a secondary window opens: within the screen's available area, centred over the main
// window it belongs to.

class QWidget;

namespace morva {

// Shrinks a window that is larger than the available area of its owner's screen, then centres it
// over its owner's window, kept inside that area. Called before the window is shown and again
// once its frame is known.
void PlaceOverOwner(QWidget* w);

}  // namespace morva
