// SPDX-License-Identifier: GPL-3.0-or-later
// The writer tells of a write while the file's replaced version is still held, and lets that go
// after: freeing its blocks waits for the disk, which the picture waiting for the report must not.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "store/file_hold.h"
#include "store/files.h"
#include "store/writer.h"
#include "support/temp_folder.h"

namespace morva {
namespace {

namespace fs = std::filesystem;

// Descriptors of this process open on a file that is no longer in its folder under this path.
int HeldReplaced(const std::string& path) {
  int held = 0;
  for (const auto& e : fs::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    const fs::path target = fs::read_symlink(e.path(), error);
    if (!error && target.string() == path + " (deleted)") ++held;
  }
  return held;
}

StoreWriter::Job Replace(const std::string& path, const std::string& content) {
  return [path, content] { return WriteFileAtomic(path, content, Flush::Later); };
}

TEST(FileHold, TheReplacedVersionIsHeldUntilTheWriteIsReportedAndThenLetGo) {
  const test::TempFolder temp;
  const std::string file = temp.file("Morva-Spiel.ini");
  ASSERT_FALSE(WriteFileAtomic(file, "[Statistik]\nGespielt=1\n"));
  int heldAtReport = -1;
  bool reported = false;
  {
    StoreWriter writer([&](const std::string& written, const std::optional<std::string>& error) {
      EXPECT_EQ(written, file);
      EXPECT_FALSE(error);
      heldAtReport = HeldReplaced(file);
      reported = true;
    });
    writer.submit(file, Replace(file, "[Statistik]\nGespielt=2\n"));
    writer.flush();
    ASSERT_TRUE(reported);
    EXPECT_EQ(heldAtReport, 1) << "the old version was let go before the report";
    // The writer lets it go right after the report; its thread may still be on the way there.
    writer.submit(file, Replace(file, "[Statistik]\nGespielt=3\n"));
    writer.flush();
  }
  EXPECT_EQ(HeldReplaced(file), 0) << "a replaced version is still held";
}

TEST(FileHold, OnlyARegularFileIsHeldAndAPipeInItsPlaceKeepsNothingWaiting) {
  const test::TempFolder temp;
  const struct {
    const char* name;
    void (*make)(const std::string&);
    bool held;
  } cases[] = {
      {"a file", [](const std::string& p) { ASSERT_FALSE(WriteFileAtomic(p, "x\n")); }, true},
      {"nothing", [](const std::string&) {}, false},
      {"a folder", [](const std::string& p) { mkdir(p.c_str(), 0755); }, false},
      {"a pipe", [](const std::string& p) { mkfifo(p.c_str(), 0644); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = temp.file(std::string("held-") + c.name);
    c.make(path);
    struct stat st {};
    const bool exists = stat(path.c_str(), &st) == 0;
    FileHold hold(path);
    EXPECT_EQ(hold.held(), c.held);
    EXPECT_EQ(hold.inode(), exists ? static_cast<std::uint64_t>(st.st_ino) : 0u);
  }
  // The writer asks for the pipe's file like any other and is told it is none.
  const std::string pipe = temp.file("held-a pipe");
  std::optional<std::string> told;
  StoreWriter writer(
      [&](const std::string&, const std::optional<std::string>& error) { told = error; });
  writer.submit(pipe, Replace(pipe, "x\n"));
  writer.flush();
  ASSERT_TRUE(told);
  EXPECT_EQ(*told, GermanErrorText(kNotARegularFile));
}

}  // namespace
}  // namespace morva
