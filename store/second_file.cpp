// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/second_file.h"

#include <cerrno>

#include "store/files.h"

namespace morva {

// Finds, reads and rewrites the INI file beside the settings file. A plain read yields an empty
// profile on failure; an update tells missing, oversized and unreadable apart, because it writes
// back what it parsed.
std::string SecondFilePath(const std::string& iniPath) {
  const auto slash = iniPath.rfind('/');
  return (slash == std::string::npos ? std::string() : iniPath.substr(0, slash + 1)) +
         kSecondFileName;
}

ProfileFile ReadSecondFile(const std::string& path) {
  return ReadProfileFile(path, kMaxSecondFileBytes);
}

std::optional<std::string> UpdateSecondFile(const std::string& path,
                                            const std::function<void(ProfileFile&)>& edit,
                                            Flush flush) {
  int error = 0;
  auto bytes = ReadFileBytes(path, kMaxSecondFileBytes, error);
  if (!bytes && error == EFBIG) {
    if (auto why = KeepAside(path, kKeptAsideSuffix)) return why;
    // `error` still holds EFBIG; only a set `bytes` gets past the check below.
    bytes = std::string();
  }
  // Writing over a file that cannot be read would lose what it holds.
  if (!bytes && error != ENOENT) return GermanErrorText(error);
  ProfileFile f = ProfileFile::parse(bytes ? *bytes : std::string());
  edit(f);
  const std::string content = f.serialize();
  // Raw bytes are compared, so a UTF-16 file is rewritten as UTF-8 even after an edit without
  // effect. A missing, empty or set-aside file is always written.
  if (bytes && !bytes->empty() && content == *bytes) return std::nullopt;
  return WriteFileAtomic(path, content, flush);
}

}  // namespace morva
