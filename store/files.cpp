// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/files.h"

#include "cards/wording.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace morva {

namespace {

// What mkostemp puts in place of its six X.
constexpr std::string_view kTempLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kTempChars = 6;
// Between the hidden file's name and its random letters: no backup a player makes looks so.
constexpr std::string_view kTempMarker = ".morva-tmp-";

FileFault& Fault() {
  static FileFault fault;
  return fault;
}

// The errno a test's fault makes this step fail with, set in errno; 0 to run it.
int Injected(FileStep step) {
  const FileFault& fault = Fault();
  const int error = fault ? fault(step) : 0;
  if (error) errno = error;
  return error;
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return path.substr(0, slash ? slash : 1);
}

std::string NameOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string TempPrefix(const std::string& target) {
  const auto slash = target.rfind('/');
  const std::string folder =
      slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
  return folder + "." + NameOf(target) + std::string(kTempMarker);
}

// The process's umask, read without changing it (umask() would, for every thread at once). Read
// afresh each time: only a new file asks.
mode_t CurrentUmask() {
  unsigned value = 022;
  if (FILE* status = std::fopen("/proc/self/status", "re")) {
    char line[128];
    while (std::fgets(line, sizeof line, status)) {
      if (std::sscanf(line, "Umask: %o", &value) == 1) break;
    }
    std::fclose(status);
  }
  return static_cast<mode_t>(value & 0777);
}

// A new file beside target, named as IsSaveTempName says, readable by its owner only, or with the
// mode asked for under the umask; -1 with errno set on failure.
int CreateTemp(const std::string& target, std::optional<mode_t> mode, std::string& temp) {
  if (Injected(FileStep::Create)) return -1;
  temp = TempPrefix(target) + std::string(kTempChars, 'X');
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0 || !mode) return fd;
  if (::fchmod(fd, *mode & ~CurrentUmask()) != 0) {
    const int why = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    errno = why;
    return -1;
  }
  return fd;
}

// The kernel's rule for protected links, which a link followed by hand would pass by: in a
// folder that is sticky and world-writable, only the folder's owner's links and one's own.
bool TrustedLink(const std::string& link, const struct stat& st) {
  struct stat folder {};
  if (::stat(FolderOf(link).c_str(), &folder) != 0) return false;
  const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
  return !shared || st.st_uid == folder.st_uid || st.st_uid == ::geteuid();
}

bool OnReadOnlyFileSystem(const std::string& folder) {
  struct statvfs vfs {};
  return ::statvfs(folder.c_str(), &vfs) == 0 && (vfs.f_flag & ST_RDONLY) != 0;
}

bool Before(const struct timespec& a, const std::timespec& b) {
  return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

bool WriteAll(int fd, const std::string& content) {
  if (Injected(FileStep::Write)) return false;
  for (std::size_t done = 0; done < content.size();) {
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

std::optional<std::string> SyncFolder(const std::string& folder) {
  // The rename itself is only durable once the folder is flushed.
  const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A folder the player may write to but not list cannot be opened to be flushed.
  if (dirFd < 0) return errno == EACCES ? std::nullopt : std::optional(GermanErrorText(errno));
  const int synced = Injected(FileStep::SyncFolder) ? -1 : ::fsync(dirFd);
  const int why = errno;
  ::close(dirFd);
  // Some file systems cannot flush a folder at all (EINVAL); their renames are as durable as
  // they get.
  if (synced != 0 && why != EINVAL) {
    return Filled(
        Wording("FileErrors", "Der Ordner ließ sich nicht auf den Datenträger schreiben: %1"),
        {GermanErrorText(why)});
  }
  return std::nullopt;
}

}  // namespace

std::string GermanErrorText(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return Wording("FileErrors", "Keine Berechtigung");
    case EROFS:
      return Wording("FileErrors", "Das Dateisystem ist schreibgeschützt");
    case ENOSPC:
      return Wording("FileErrors", "Auf dem Datenträger ist kein Platz mehr frei");
    case EDQUOT:
      return Wording("FileErrors", "Das Speicherkontingent ist ausgeschöpft");
    case EFBIG:
      return Wording("FileErrors", "Die Datei wird größer, als erlaubt ist");
    case ENOENT:
      return Wording("FileErrors", "Die Datei oder der Ordner ist nicht vorhanden");
    case EISDIR:
      return Wording("FileErrors", "Das ist ein Ordner");
    case ENOTDIR:
      return Wording("FileErrors", "Ein Teil des Pfades ist kein Ordner");
    case ELOOP:
      return Wording("FileErrors", "Die Verknüpfungen führen im Kreis");
    case EIO:
      return Wording("FileErrors", "Ein- oder Ausgabefehler");
    case ENOLCK:
      return Wording("FileErrors", "Es sind keine Sperren mehr verfügbar");
    case kNotARegularFile:
      return Wording("FileErrors", "Das ist keine gewöhnliche Datei");
    case kUntrustedLink:
      return Wording("FileErrors",
                     "Die Verknüpfung in einem Ordner, in den alle schreiben dürfen, gehört "
                     "einem anderen Benutzer: ihr wird nicht gefolgt");
    default:
      return Filled(Wording("FileErrors", "Systemfehler Nr. %1"), {std::to_string(error)});
  }
}

std::optional<std::string> ReadFileBytes(const std::string& path, int& error) {
  return ReadFileBytes(path, std::string::npos, error);
}

std::optional<std::string> ReadFileBytes(const std::string& path, std::size_t most, int& error) {
  const auto target = FollowLinks(path, error);
  if (!target) return std::nullopt;
  // Without O_NONBLOCK a pipe of that name would hang the start.
  const int fd = ::open(target->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    error = errno;
    return std::nullopt;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    error = S_ISDIR(st.st_mode) ? EISDIR : kNotARegularFile;
    ::close(fd);
    return std::nullopt;
  }
  // Known before a byte is read, so an oversized file costs nothing.
  if (static_cast<std::uintmax_t>(st.st_size) > most) {
    error = EFBIG;
    ::close(fd);
    return std::nullopt;
  }
  std::string bytes;
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      error = errno;
      ::close(fd);
      return std::nullopt;
    }
    bytes.append(buf, static_cast<std::size_t>(n));
    // A file that grows while it is read is no smaller.
    if (bytes.size() > most) {
      error = EFBIG;
      ::close(fd);
      return std::nullopt;
    }
  }
  ::close(fd);
  error = 0;
  return bytes;
}

std::optional<std::string> FollowLinks(const std::string& path, int& error) {
  std::string p = path;
  for (int hops = 0; hops <= 40; ++hops) {
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0) {
      if (errno == ENOENT) return p;
      error = errno;
      return std::nullopt;
    }
    if (!S_ISLNK(st.st_mode)) return p;
    if (!TrustedLink(p, st)) {
      error = kUntrustedLink;
      return std::nullopt;
    }
    std::string link(4096, '\0');
    const ssize_t n = ::readlink(p.c_str(), link.data(), link.size());
    if (n < 0) {
      error = errno;
      return std::nullopt;
    }
    link.resize(static_cast<std::size_t>(n));
    p = link.starts_with('/') ? link : FolderOf(p) + "/" + link;
  }
  error = ELOOP;
  return std::nullopt;
}

std::optional<std::string> WriteFileAtomic(const std::string& path, const std::string& content,
                                           Flush flush) {
  int error = 0;
  const auto target = FollowLinks(path, error);
  if (!target) return GermanErrorText(error);

  struct stat old {};
  const bool exists = ::stat(target->c_str(), &old) == 0;
  if (!exists && errno != ENOENT) return GermanErrorText(errno);
  if (exists && !S_ISREG(old.st_mode)) {
    return GermanErrorText(S_ISDIR(old.st_mode) ? EISDIR : kNotARegularFile);
  }
  // A read-only mount is no choice of the player's: it is named as such, not as a frozen file.
  const std::string folder = FolderOf(*target);
  if (OnReadOnlyFileSystem(folder)) return GermanErrorText(EROFS);
  // A player freezes the file with chmod a-w; root would otherwise replace it anyway.
  if (exists) {
    if ((old.st_mode & 0222) == 0) return Wording("FileErrors", "Die Datei ist schreibgeschützt");
    if (::faccessat(AT_FDCWD, target->c_str(), W_OK, AT_EACCESS) != 0) {
      return errno == EROFS ? GermanErrorText(EROFS)
                            : Wording("FileErrors", "Die Datei ist schreibgeschützt");
    }
  }

  std::string temp;
  // A replacement takes the old file's mode below: only a new file asks for the umask.
  const int fd = CreateTemp(*target, exists ? std::nullopt : std::optional<mode_t>(0644), temp);
  if (fd < 0) return GermanErrorText(errno);
  const auto fail = [&](int why) {
    ::close(fd);
    ::unlink(temp.c_str());
    return GermanErrorText(why);
  };
  if (exists) {
    // Root saving in a player's folder leaves the file the player's. Best effort: anyone else
    // may at most keep the group, and the file is still saved when even that is refused.
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 &&
        ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
      // Neither: the file becomes the saver's, as any new file would.
    }
    // After the owner: a change of owner clears the set-id bits, which the mode then restores.
    if (::fchmod(fd, old.st_mode & 07777) != 0) return fail(errno);
  } else {
    // Root making the file in a player's folder makes it the player's, or the player's next
    // save would fail. Best effort, as above.
    struct stat home {};
    if (::stat(folder.c_str(), &home) == 0 && home.st_uid != ::geteuid() &&
        ::fchown(fd, home.st_uid, home.st_gid) != 0) {
      // Not allowed: the file stays the saver's.
    }
  }
  if (!WriteAll(fd, content)) return fail(errno);
  if (flush == Flush::Now && (Injected(FileStep::Sync) || ::fsync(fd) != 0)) return fail(errno);
  if (::close(fd) != 0) {
    const int why = errno;
    ::unlink(temp.c_str());
    return GermanErrorText(why);
  }
  if (Injected(FileStep::Rename) || ::rename(temp.c_str(), target->c_str()) != 0) {
    const int why = errno;
    ::unlink(temp.c_str());
    return GermanErrorText(why);
  }
  if (flush == Flush::Later) return std::nullopt;
  return SyncFolder(folder);
}

std::optional<std::string> SyncFile(const std::string& path) {
  int error = 0;
  const auto target = FollowLinks(path, error);
  if (!target) return GermanErrorText(error);
  const int fd = ::open(target->c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return GermanErrorText(errno);
  const int synced = Injected(FileStep::Sync) ? -1 : ::fsync(fd);
  const int why = errno;
  ::close(fd);
  if (synced != 0) return GermanErrorText(why);
  return SyncFolder(FolderOf(*target));
}

bool IsSaveTempName(const std::string& name, const std::string& fileName) {
  const std::string prefix = "." + fileName + std::string(kTempMarker);
  if (name.size() != prefix.size() + kTempChars || !name.starts_with(prefix)) return false;
  return name.find_first_not_of(kTempLetters, prefix.size()) == std::string::npos;
}

int RemoveSaveLeftovers(const std::string& path) {
  std::timespec now{};
  std::timespec_get(&now, TIME_UTC);
  return RemoveSaveLeftovers(path, now);
}

int RemoveSaveLeftovers(const std::string& path, const std::timespec& before) {
  int error = 0;
  const std::string target = FollowLinks(path, error).value_or(path);
  const std::string folder = FolderOf(target);
  const std::string base = NameOf(target);
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return 0;
  int removed = 0;
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsSaveTempName(entry->d_name, base)) continue;
    const std::string leftover = folder + "/" + entry->d_name;
    struct stat st {};
    // Only a plain file is ours to remove; a link or folder of that name was made by someone else.
    if (::lstat(leftover.c_str(), &st) == 0 && S_ISREG(st.st_mode) && Before(st.st_mtim, before) &&
        ::unlink(leftover.c_str()) == 0) {
      ++removed;
    }
  }
  ::closedir(dir);
  return removed;
}

namespace {

std::string AsideName(const std::string& target, const std::string& suffix, int n) {
  std::string aside = target + suffix;
  if (n > 1) aside.append(1, '-').append(std::to_string(n));
  return aside;
}

constexpr int kMostAsideNames = 100;

}  // namespace

std::optional<std::string> KeepAside(const std::string& path, const std::string& suffix) {
  int error = 0;
  const auto target = FollowLinks(path, error);
  if (!target) return GermanErrorText(error);
  for (int n = 1; n <= kMostAsideNames; ++n) {
    const std::string aside = AsideName(*target, suffix, n);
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

std::optional<std::string> KeepCopy(const std::string& path, const std::string& suffix,
                                    std::string& why) {
  int error = 0;
  const auto target = FollowLinks(path, error);
  const auto bytes = target ? ReadFileBytes(*target, error) : std::nullopt;
  if (!bytes) {
    why = GermanErrorText(error);
    return std::nullopt;
  }
  for (int n = 1; n <= kMostAsideNames; ++n) {
    const std::string copy = AsideName(*target, suffix, n);
    const int fd = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) {
      why = GermanErrorText(errno);
      return std::nullopt;
    }
    const bool whole = WriteAll(fd, *bytes) && ::fsync(fd) == 0;
    const int failed = errno;
    if (::close(fd) != 0 || !whole) {
      ::unlink(copy.c_str());
      why = GermanErrorText(whole ? errno : failed);
      return std::nullopt;
    }
    return copy;
  }
  why = GermanErrorText(EEXIST);
  return std::nullopt;
}

void SetFileFault(FileFault fault) {
  Fault() = std::move(fault);
}

}  // namespace morva
