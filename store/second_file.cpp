#include "store/second_file.h"

#include <cerrno>

namespace morva {

std::string SecondFilePath(const std::string& iniPath) {
  const auto slash = iniPath.rfind('/');
  return (slash == std::string::npos ? std::string() : iniPath.substr(0, slash + 1)) +
         kSecondFileName;
}

ProfileFile ReadSecondFile(const std::string& path) {
  int error = 0;
  const auto bytes = ReadFileBytes(path, error);
  return ProfileFile::parse(bytes ? *bytes : std::string());
}

std::optional<std::string> UpdateSecondFile(const std::string& path,
                                            const std::function<void(ProfileFile&)>& edit) {
  int error = 0;
  const auto bytes = ReadFileBytes(path, error);
  // Writing over a file that cannot be read would lose what it holds.
  if (!bytes && error != ENOENT) return GermanErrorText(error);
  ProfileFile f = ProfileFile::parse(bytes ? *bytes : std::string());
  edit(f);
  return WriteFileAtomic(path, f.serialize());
}

}  // namespace morva
