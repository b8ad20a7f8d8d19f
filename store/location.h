#pragma once
// Where Morva.ini, the second file and the lock live: beside the program, or in the player's
// configuration folder when the program lies where the player cannot write (an installed game).

#include <string>
#include <variant>

namespace morva {

struct NoSettingsFolder {
  std::string description;  // German, for the start-up error box
};

// The program folder when it already holds Morva.ini or can be written; otherwise configDir,
// made (0700) as needed. Both folders are given with or without a trailing slash; the result
// ends in exactly one.
std::variant<std::string, NoSettingsFolder> ChooseSettingsFolder(const std::string& appDir,
                                                                 const std::string& configDir);

}  // namespace morva
