// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The box a second copy of the program shows before it ends.

namespace morva {

// "Morva läuft bereits!", modal, wide enough for its own title.
void ShowAlreadyRunning();

}  // namespace morva
