// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Morva-Spiel.ini" beside Morva.ini: what the newer features keep (table options, statistics,
// the game in progress), so that Morva.ini keeps exactly its 18 keys.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "store/files.h"
#include "store/profile.h"

namespace morva {

inline constexpr const char* kSecondFileName = "Morva-Spiel.ini";
// What the program writes stays far below this (a long game is some hundred kilobytes); a
// larger file is someone else's and is never read whole.
inline constexpr std::size_t kMaxSecondFileBytes = 4u << 20;
// Beside it, the name a foreign file of that size is kept under (a number follows when taken).
inline constexpr const char* kKeptAsideSuffix = ".zu-gross";

// Beside the settings file.
std::string SecondFilePath(const std::string& iniPath);

// The file as it is; an empty one when it is missing, unreadable, damaged or too large.
ProfileFile ReadSecondFile(const std::string& path);

// Reads, edits and writes the file back whole and atomically (not at all when the edit changed
// nothing); the error in German on failure, also when the file is there but cannot be read. A
// file too large to be the program's is not written over: it is renamed aside
// (kKeptAsideSuffix) and a new file holds the edit alone.
std::optional<std::string> UpdateSecondFile(const std::string& path,
                                            const std::function<void(ProfileFile&)>& edit,
                                            Flush flush = Flush::Now);

}  // namespace morva
