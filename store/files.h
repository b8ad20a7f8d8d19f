// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading and writing the settings files as whole files: links followed, atomic replacement,
// and the leftovers of saves that were cut short.

#include <cstddef>
#include <ctime>
#include <functional>
#include <optional>
#include <string>

namespace morva {

// The error of a file that exists but is neither a regular file nor a folder (a device, a pipe).
inline constexpr int kNotARegularFile = -1;
// The error of a link in a folder everyone may write to (sticky and world-writable) that
// belongs neither to the folder's owner nor to the one running the program: anyone may have
// planted it there, so it is not followed.
inline constexpr int kUntrustedLink = -2;

// The whole file after links are followed; nothing when it cannot be read, with the errno in
// error (ENOENT when missing, EISDIR for a folder, kNotARegularFile for anything else).
std::optional<std::string> ReadFileBytes(const std::string& path, int& error);
// The same, but a file larger than most bytes is not read at all: nothing, with EFBIG.
std::optional<std::string> ReadFileBytes(const std::string& path, std::size_t most, int& error);

// The file a path names once its symbolic links are followed, also when the last one points to
// a file not yet made. Nothing on a loop, an unreadable link or an untrusted one (see
// kUntrustedLink), with the errno in error.
std::optional<std::string> FollowLinks(const std::string& path, int& error);

// Whole and atomic: written beside the file the path leads to, flushed, then renamed over it,
// so a link stays a link. A new file gets 0644 under the umask and the folder's owner and group
// (where the writer may give them: root saving in a player's folder), an existing one keeps its
// mode, and its owner and group likewise; a file without write permission is
// not replaced. On failure the old file is left as it was and the reason is returned in German
// ("Keine Berechtigung"). A failed flush of the folder after the rename is reported too: the
// new file is then in place but may not outlast a power cut.
// With Flush::Later the file and the folder are not flushed: the new file is in place at once,
// and SyncFile later makes it outlast a power cut.
enum class Flush { Now, Later };
std::optional<std::string> WriteFileAtomic(const std::string& path, const std::string& content,
                                           Flush flush = Flush::Now);
// Flushes the file the path leads to and its folder to the disk; the error in German.
std::optional<std::string> SyncFile(const std::string& path);

// The name of the temporary file a save of the file named `name` writes first: hidden, and
// marked so that no person would choose it (".Morva.ini.morva-tmp-" and six letters or digits).
bool IsSaveTempName(const std::string& name, const std::string& fileName);

// Removes the temporary files that saves of the file at path left when they were cut short,
// beside the file the path leads to: only plain files of exactly the temporary form, last
// changed before `before` (the moment the lock was taken; a save under way now is not a
// leftover). Returns how many were removed.
int RemoveSaveLeftovers(const std::string& path, const std::timespec& before);
// The same, with the moment of the call as `before`.
int RemoveSaveLeftovers(const std::string& path);

// A file too large or too strange to be written over, renamed aside under the first free name
// of path + suffix ("-2", "-3", ... after it when taken), never over another file. The error in
// German, or nothing.
std::optional<std::string> KeepAside(const std::string& path, const std::string& suffix);
// A copy of the file as it is, whole and synced, under the first free name of path + suffix, so
// that a save may change the file itself. The name of the copy, or the error in German in why.
std::optional<std::string> KeepCopy(const std::string& path, const std::string& suffix,
                                    std::string& why);

// The system's error text in German.
std::string GermanErrorText(int error);

// The steps of the atomic write that a test may make fail as the system would: a fault returns
// the errno the step fails with, or 0 to let it run. Unset (the default) in the program.
enum class FileStep { Create, Write, Sync, Rename, SyncFolder };
using FileFault = std::function<int(FileStep)>;
void SetFileFault(FileFault fault);

}  // namespace morva
