// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/file_hold.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace morva {

namespace {

// NFS, SMB and CIFS, and FUSE (sshfs and the like).
bool OnNetwork(int fd) {
  struct statfs fs {};
  if (::fstatfs(fd, &fs) != 0) return true;
  switch (static_cast<unsigned long>(fs.f_type)) {
    case 0x6969UL:
    case 0x517BUL:
    case 0xFE534D42UL:
    case 0xFF534D42UL:
    case 0x65735546UL:
      return true;
    default:
      return false;
  }
}

}  // namespace

FileHold::FileHold(const std::string& path) {
  // Without O_NONBLOCK a pipe put in the file's place would keep us waiting for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  struct stat st {};
  if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && !OnNetwork(fd)) {
    fd_ = fd;
    inode_ = static_cast<std::uint64_t>(st.st_ino);
    return;
  }
  if (fd >= 0) ::close(fd);
  if (::stat(path.c_str(), &st) == 0) inode_ = static_cast<std::uint64_t>(st.st_ino);
}

FileHold::~FileHold() {
  release();
}

void FileHold::release() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
}

}  // namespace morva
