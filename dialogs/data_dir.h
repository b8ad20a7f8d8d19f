// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the program finds its sounds and help, and whether it is an installed copy. A build
// keeps them beside the program; the install step puts them in a data folder of their own (for
// /usr/games/morva, /usr/share/morva) and leaves a mark there, so an installed copy is known
// as such and never guessed from what the player may write.

#include <QString>

namespace morva {

// The name of the mark the install step writes into the data folder.
inline constexpr const char* kInstalledMark = "installed";

// The data folder of the program in programDir, ending in '/': the installed one when it bears
// the mark, otherwise programDir itself. Never the current folder.
QString DataFolder(const QString& programDir);

// A module of the program in programDir (its file name): in the installed copy's library
// folder, or beside the program.
QString ModuleFile(const QString& programDir, const QString& fileName);

// True when the program in programDir is an installed copy (its data folder bears the mark).
bool IsInstalledCopy(const QString& programDir);

}  // namespace morva
