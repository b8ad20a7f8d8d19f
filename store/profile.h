#pragma once
// Our stand-in for the profile-string functions: an INI file held as its lines, so that a write
// replaces a key in place and leaves every line it does not own exactly as it was.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morva {

inline constexpr std::size_t kMaxValueChars = 254;

class ProfileFile {
 public:
  // Bytes as read from disk: UTF-8, or Windows-1252 when they are not valid UTF-8.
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

  // UTF-8, with the line endings the file had (LF for a new file).
  std::string serialize() const;

 private:
  void insertLine(std::size_t at, std::string line);

  // Each line as it was, a CRLF line still ending in "\r"; the line feeds are implied.
  std::vector<std::string> lines_;
  std::string eol_ = "\n";
  bool finalEol_ = true;
};

// The whole file; nothing when it cannot be read, with the errno in error (ENOENT when missing).
std::optional<std::string> ReadFileBytes(const std::string& path, int& error);

// Whole and atomic: written beside the file, flushed, then renamed over it. On failure the old
// file is left as it was and the reason is returned in German ("Keine Berechtigung").
std::optional<std::string> WriteFileAtomic(const std::string& path, const std::string& content);

// The system's error text in German.
std::string GermanErrorText(int error);

// Windows-1252 to UTF-8; valid UTF-8 passes unchanged.
std::string ToUtf8(std::string_view bytes);
bool IsValidUtf8(std::string_view bytes);
// Counts and cuts by code points, so an umlaut is one character.
std::size_t Utf8Length(std::string_view s);
std::string Utf8Prefix(std::string_view s, std::size_t chars);

}  // namespace morva
