// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where Morva.ini, the second file and the lock live: beside the program, or in the player's
// configuration folder. An installed copy always uses the configuration folder, whoever runs it
// (root included), so one player's run never takes over the settings of the others.

#include <string>
#include <variant>

namespace morva {

struct NoSettingsFolder {
  std::string description;  // German, for the start-up error box
};

// Which kind of copy is running, as the install step marked it.
enum class ProgramCopy { Built, Installed };

// For a built copy, the program folder when it already holds Morva.ini or can be written;
// otherwise, and always for an installed copy, configDir, made (0700) as needed. Both folders
// are given with or without a trailing slash; the result ends in exactly one.
std::variant<std::string, NoSettingsFolder> ChooseSettingsFolder(
    const std::string& appDir, const std::string& configDir, ProgramCopy copy = ProgramCopy::Built);

}  // namespace morva
