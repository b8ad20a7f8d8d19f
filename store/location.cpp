// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/location.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "cards/wording.h"
#include "store/files.h"

namespace morva {

namespace {

// "/a//" becomes "/a/" and "/" stays as it is, but an empty name becomes "/" too, so callers must
// test for empty first.
std::string WithSlash(std::string dir) {
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  if (dir != "/") dir += '/';
  return dir;
}

// Creating a file in a folder takes both write and search permission. AT_EACCESS asks for the
// effective user, the one that file access is judged by.
bool Writable(const std::string& dir) {
  return ::faccessat(AT_FDCWD, dir.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

// Makes the folder and any missing parents; the errno of the first failure, or nothing. A new
// folder belongs to the owner of the one it is made in where the maker may give it (root
// starting a player's game makes the player's folder, not its own).
std::optional<int> MakeFolders(const std::string& dir) {
  for (std::size_t at = 1; at <= dir.size(); ++at) {
    if (at != dir.size() && dir[at] != '/') continue;
    const std::string part = dir.substr(0, at);
    if (::mkdir(part.c_str(), 0700) != 0) {
      if (errno != EEXIST) return errno;
      continue;
    }
    struct stat parent {};
    const auto slash = part.rfind('/');
    const std::string above = slash == 0 ? "/" : part.substr(0, slash);
    if (::stat(above.c_str(), &parent) == 0 && parent.st_uid != ::geteuid() &&
        ::chown(part.c_str(), parent.st_uid, parent.st_gid) != 0) {
      // Not allowed: the folder stays the maker's.
    }
  }
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0) return errno;
  if (!S_ISDIR(st.st_mode)) return ENOTDIR;
  return std::nullopt;
}

}  // namespace

std::variant<std::string, NoSettingsFolder> ChooseSettingsFolder(const std::string& appDir,
                                                                 const std::string& configDir,
                                                                 ProgramCopy copy) {
  const std::string program = WithSlash(appDir);
  struct stat st {};
  // Any entry of that name counts: a damaged one is reported at start-up, not passed over.
  const bool built = copy == ProgramCopy::Built;
  // lstat also finds a link whose target is missing. An existing entry decides for this folder
  // even when it cannot be written.
  if (built && (::lstat((program + "Morva.ini").c_str(), &st) == 0 || Writable(program))) {
    return program;
  }

  if (configDir.empty()) {
    return NoSettingsFolder{
        built ? Filled(Wording("Settings",
                               "Die Einstellungen können nicht im Programmordner „%1“ "
                               "gespeichert werden, und es gibt keinen "
                               "Konfigurationsordner."),
                       {program})
              : Wording("Settings", "Es gibt keinen Konfigurationsordner für die Einstellungen.")};
  }
  const std::string config = WithSlash(configDir);
  const auto neither = [&](const std::string& why) {
    return built ? Filled(Wording("Settings",
                                  "Die Einstellungen können weder im Programmordner "
                                  "„%1“ noch im Konfigurationsordner „%2“ "
                                  "gespeichert werden: %3"),
                          {program, config, why})
                 : Filled(Wording("Settings",
                                  "Die Einstellungen können nicht im "
                                  "Konfigurationsordner „%1“ gespeichert werden: %2"),
                          {config, why});
  };
  // Passed without its closing slash, or the last folder would be tried twice.
  if (const auto error = MakeFolders(config.substr(0, config.size() - 1))) {
    return NoSettingsFolder{neither(GermanErrorText(*error))};
  }
  // A folder that was already there may deny writing, which MakeFolders does not notice.
  if (!Writable(config)) {
    return NoSettingsFolder{neither(GermanErrorText(EACCES))};
  }
  return config;
}

}  // namespace morva
