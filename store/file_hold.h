// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file held open while it is replaced. Replacing a file lets its old version go, and on ext4
// that frees its blocks at once, which waits for the disk: about as long again as the whole
// write and rename. Held, the old version goes only when the hold ends, after the picture has
// been let out. A network folder is not held: there a file replaced while open is renamed
// aside on the server first, one round trip more.

#include <cstdint>
#include <string>

namespace morva {

class FileHold {
 public:
  // The regular file the path leads to, if it can be opened for reading; else nothing is held.
  explicit FileHold(const std::string& path);
  ~FileHold();
  FileHold(const FileHold&) = delete;
  FileHold& operator=(const FileHold&) = delete;

  bool held() const { return fd_ >= 0; }
  // The held file's inode, else the one the path leads to now; 0 when there is none.
  std::uint64_t inode() const { return inode_; }
  // The old version, if it was replaced, is let go now.
  void release();

 private:
  int fd_ = -1;
  std::uint64_t inode_ = 0;
};

}  // namespace morva
