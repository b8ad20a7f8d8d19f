#pragma once
// "Morva-Spiel.ini" beside Morva.ini: what the newer features keep (table options, statistics,
// the game in progress), so that Morva.ini keeps exactly its 18 keys.

#include <functional>
#include <optional>
#include <string>

#include "store/profile.h"

namespace morva {

inline constexpr const char* kSecondFileName = "Morva-Spiel.ini";

// Beside the settings file.
std::string SecondFilePath(const std::string& iniPath);

// The file as it is; an empty one when it is missing, unreadable or damaged.
ProfileFile ReadSecondFile(const std::string& path);

// Reads, edits and writes the file back whole and atomically; the error in German on failure,
// also when the file is there but cannot be read.
std::optional<std::string> UpdateSecondFile(const std::string& path,
                                            const std::function<void(ProfileFile&)>& edit);

}  // namespace morva
