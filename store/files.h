#pragma once
// Reading and writing the settings files as whole files: links followed, atomic replacement,
// and the leftovers of saves that were cut short.

#include <optional>
#include <string>

namespace morva {

// The error of a file that exists but is neither a regular file nor a folder (a device, a pipe).
inline constexpr int kNotARegularFile = -1;

// The whole file after links are followed; nothing when it cannot be read, with the errno in
// error (ENOENT when missing, EISDIR for a folder, kNotARegularFile for anything else).
std::optional<std::string> ReadFileBytes(const std::string& path, int& error);

// The file a path names once its symbolic links are followed, also when the last one points to
// a file not yet made. Nothing on a loop or an unreadable link, with the errno in error.
std::optional<std::string> FollowLinks(const std::string& path, int& error);

// Whole and atomic: written beside the file the path leads to, flushed, then renamed over it,
// so a link stays a link. A new file gets 0644 under the umask, an existing one keeps its mode;
// a file without write permission is not replaced. On failure the old file is left as it was
// and the reason is returned in German ("Keine Berechtigung").
std::optional<std::string> WriteFileAtomic(const std::string& path, const std::string& content);

// Removes the temporary files ("<file>.XXXXXX") that saves of the file at path left when they
// were cut short, beside the file the path leads to. Returns how many were removed.
int RemoveSaveLeftovers(const std::string& path);

// The system's error text in German.
std::string GermanErrorText(int error);

}  // namespace morva
