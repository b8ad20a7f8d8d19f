// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table's view options in the second file ("Morva-Spiel.ini", section "Optionen"), never in
// Morva.ini.

#include <optional>
#include <string>

#include "store/profile.h"

namespace morva {

inline constexpr const char* kOptionsSection = "Optionen";

struct TableOptions {
  bool fitTable = false;      // "Tisch anpassen": the board scales to the window
  bool statusLine = true;     // "Statuszeile"
  bool animations = false;    // "Animationen": refused and collected cards glide
  bool announceHelp = true;   // the first hint of a game says it keeps the game out of the list
  bool showWinnable = false;  // "Lösbarkeit anzeigen": the status line says if the game is winnable
  std::string cardDeck = {};  // "Kartenbild": a desktop deck's folder name; empty: Morva's own
  bool operator==(const TableOptions&) const = default;
};

// The options in the second file as read (ReadSecondFile); a missing key or unreadable value
// keeps the default.
TableOptions GetTableOptions(const ProfileFile& second);

// The section in a file being edited.
void PutTableOptions(ProfileFile& f, const TableOptions& options);

}  // namespace morva
