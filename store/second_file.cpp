// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/second_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>

#include "store/files.h"

namespace morva {

namespace {

// Renames the file aside under the first free name, never over another file.
std::optional<std::string> KeepAside(const std::string& path) {
  int error = 0;
  const auto target = FollowLinks(path, error);
  if (!target) return GermanErrorText(error);
  for (int n = 1; n <= 100; ++n) {
    std::string aside = *target + kKeptAsideSuffix;
    if (n > 1) aside.append(1, '-').append(std::to_string(n));
    if (::renameat2(AT_FDCWD, target->c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
      return std::nullopt;
    }
    if (errno == EEXIST) continue;
    // A file system without the flag: a second name, then the first one dropped.
    if (errno != EINVAL && errno != ENOSYS) return GermanErrorText(errno);
    if (::link(target->c_str(), aside.c_str()) != 0) {
      if (errno == EEXIST) continue;
      return GermanErrorText(errno);
    }
    if (::unlink(target->c_str()) != 0) return GermanErrorText(errno);
    return std::nullopt;
  }
  return GermanErrorText(EEXIST);
}

}  // namespace

std::string SecondFilePath(const std::string& iniPath) {
  const auto slash = iniPath.rfind('/');
  return (slash == std::string::npos ? std::string() : iniPath.substr(0, slash + 1)) +
         kSecondFileName;
}

ProfileFile ReadSecondFile(const std::string& path) {
  return ReadProfileFile(path, kMaxSecondFileBytes);
}

std::optional<std::string> UpdateSecondFile(const std::string& path,
                                            const std::function<void(ProfileFile&)>& edit) {
  int error = 0;
  auto bytes = ReadFileBytes(path, kMaxSecondFileBytes, error);
  if (!bytes && error == EFBIG) {
    if (auto why = KeepAside(path)) return why;
    bytes = std::string();
  }
  // Writing over a file that cannot be read would lose what it holds.
  if (!bytes && error != ENOENT) return GermanErrorText(error);
  ProfileFile f = ProfileFile::parse(bytes ? *bytes : std::string());
  edit(f);
  return WriteFileAtomic(path, f.serialize());
}

}  // namespace morva
