// SPDX-License-Identifier: GPL-3.0-or-later
// A failed save stays the file's failure until a write of it works. The gathered sync of the
// version written before the failure may still come, and work: it mends nothing, so the player
// is not told the same failure again and the exit still asks before changes are dropped.

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "store/files.h"
#include "store/writer.h"
#include "support/fakes.h"
#include "support/patience.h"
#include "support/temp_folder.h"

namespace morva {
namespace {

using namespace std::chrono_literals;

bool Await(const std::atomic<bool>& flag) {
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(test::kPatienceMs);
  while (!flag) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

TEST(SaveFailure, TheSyncOfAnOlderVersionDoesNotMendAFailedWrite) {
  const test::TempFolder temp;
  const std::string file = temp.path.string() + "/Morva-Spiel.ini";
  std::atomic<bool> inSync{false}, release{false}, diskFull{false};
  SetFileFault([&](FileStep step) {
    if (step == FileStep::Write && diskFull) return ENOSPC;
    if (step == FileStep::Sync) {
      inSync = true;
      while (!release) std::this_thread::sleep_for(1ms);
    }
    return 0;
  });
  std::mutex told;
  std::vector<std::pair<std::string, bool>> reports;  // file, failed
  {
    StoreWriter writer([&](const std::string& f, const std::optional<std::string>& error) {
      const std::lock_guard lock(told);
      reports.emplace_back(f, error.has_value());
    });
    // True when the write failed.
    const auto save = [&](const std::string& text) {
      writer.submit(file, [&file, text] { return WriteFileAtomic(file, text, Flush::Later); });
      writer.awaitWritten();
      return !writer.errors().empty();
    };
    ASSERT_FALSE(save("Gemacht=1\n"));
    // Its sync is under way and hangs, as on a busy disk, while the disk fills up.
    ASSERT_TRUE(Await(inSync)) << "the first version was never synced";
    diskFull = true;
    ASSERT_TRUE(save("Gemacht=2\n"));
    release = true;
    const std::vector<std::string> errors = writer.flush();
    EXPECT_EQ(errors.size(), 1u) << "the failed write is forgotten once the older version synced";
    const std::lock_guard lock(told);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back(), std::make_pair(file, true))
        << "after the failure the file was reported saved";
  }
  SetFileFault(nullptr);
  EXPECT_EQ(test::Slurp(file), "Gemacht=1\n");
}

}  // namespace
}  // namespace morva
