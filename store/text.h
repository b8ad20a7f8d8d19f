// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text as the settings files hold it: UTF-8 inside the program, Windows-1252 or UTF-16 on disk
// where other programs wrote them, and names compared without letter case.

#include <cstddef>
#include <string>
#include <string_view>

namespace morva {

bool IsValidUtf8(std::string_view bytes);
// Windows-1252 to UTF-8; valid UTF-8 passes unchanged.
std::string ToUtf8(std::string_view bytes);
// UTF-16 without its byte-order mark to UTF-8; a lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian);

// Counts and cuts by code points, so an umlaut is one character.
std::size_t Utf8Length(std::string_view s);
std::string Utf8Prefix(std::string_view s, std::size_t chars);

// Two names in UTF-8 alike but for letter case, for every letter with a simple case pair
// ("RÜCKSEITE" and "Rückseite", "ΣΟΦΊΑ" and "σοφία").
bool SameName(std::string_view a, std::string_view b);

}  // namespace morva
