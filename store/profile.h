// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Our stand-in for the profile-string functions: an INI file held as its lines, so that a write
// replaces a key in place and leaves every line it does not own exactly as it was.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/files.h"
#include "store/text.h"

namespace morva {

inline constexpr std::size_t kMaxValueChars = 254;

class ProfileFile {
 public:
  // Bytes as read from disk. With a byte-order mark UTF-16 (either order) or UTF-8; otherwise
  // each line on its own: UTF-8 when it is valid UTF-8, else Windows-1252, as Windows programs
  // write it. A line ends at LF, CRLF or a lone CR.
  static ProfileFile parse(std::string_view bytes);

  // The value trimmed of leading and trailing spaces, at most 254 characters; nothing when the
  // key is missing or its value is empty. Section and key match without letter case.
  std::optional<std::string> get(std::string_view section, std::string_view key) const;

  // The value trimmed as get() does, but whole: for values only this program writes.
  std::optional<std::string> getWhole(std::string_view section, std::string_view key) const;
  // Removes a section with all its lines; nothing happens when there is none.
  void removeSection(std::string_view section);
  // Replaces the key's value in place, or adds the key after the last key of its section (and
  // the section at the end of the file).
  void set(std::string_view section, std::string_view key, std::string_view value);

  // UTF-8, each line with the ending it had; new lines take the file's first line ending (LF
  // for a new file). A UTF-8 byte-order mark stays; a UTF-16 file loses its own.
  std::string serialize() const;

 private:
  struct Line {
    std::string text;  // UTF-8, without its line ending
    std::string end;   // "\n", "\r\n", "\r", or "" for an unterminated last line
  };
  void insertLine(std::size_t at, std::string text);

  std::vector<Line> lines_;
  std::string eol_ = "\n";
  bool utf8Bom_ = false;
};

// The file at `path` as it is; an empty one when it is missing, unreadable or larger than `most`
// bytes. Both settings files are read this way.
ProfileFile ReadProfileFile(const std::string& path, std::size_t most = std::string::npos);

// The one reading of a switch: "true" or "false" in any letter case; nothing for any other text.
std::optional<bool> TrueOrFalse(const std::optional<std::string>& text);
// How every switch is written. A mark only this program writes (a game's help, an unfinished
// game) reads as set only when it is exactly this text.
inline constexpr const char* SwitchText(bool on) {
  return on ? "True" : "False";
}

}  // namespace morva
