// SPDX-License-Identifier: GPL-3.0-or-later
// The two files are written in the order their saves were asked for, whatever the disk does: a
// won game is counted in the second file before its entry reaches the list, so a kill between
// the two writes never leaves an entry of a win that a resumed game could win again.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "store/second_file.h"
#include "store/settings.h"
#include "store/writer.h"
#include "support/deals.h"
#include "support/fakes.h"
#include "support/saves.h"
#include "support/temp_folder.h"

namespace morva {
namespace {

using namespace std::chrono_literals;

// Waits for a condition another thread makes true, with a limit no slow machine reaches.
bool Await(const std::atomic<bool>& flag) {
  const auto deadline = std::chrono::steady_clock::now() + 120s;
  while (!flag) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

struct WrittenFile {
  std::string file;
  bool listHoldsTheWin = false;
  std::int32_t wonInSecondFile = 0;
};

TEST(SaveOrder, AWinIsCountedBeforeItsEntryIsListedWhileASyncIsSlow) {
  const test::TempFolder temp;
  test::Fixture g;
  test::StartIn(g, temp.path.string());
  g.settings().playerName = "Siegerin";
  const std::string second = SecondFilePath(g.settings().iniPath);

  // The first sync of the run hangs, as on a disk that takes seconds for one, until released.
  std::atomic<bool> inSync{false}, release{false};
  SetFileFault([&](FileStep step) {
    if (step == FileStep::Sync && !inSync.exchange(true)) {
      while (!release) std::this_thread::sleep_for(1ms);
    }
    return 0;
  });
  std::mutex mutex;
  std::vector<WrittenFile> written;
  {
    StoreWriter writer([&](const std::string& file, const std::optional<std::string>& error) {
      if (error) return;
      const std::lock_guard lock(mutex);
      written.push_back(
          {file, ReadIni(g.settings(), kSection, "Hs0").value_or("").starts_with("Siegerin"),
           test::LoadStatistics(second).won});
    });
    g.saver().setWriter(&writer);
    test::AlmostWon(g.session(), 0);
    test::EditPosition(g.session(), [](Position& p) { p.moves = 80; });
    g.saver().saveProgress();
    ASSERT_TRUE(Await(inSync));
    // While that sync hangs: a change of the settings waits, then the game is won.
    g.settings().switches.set(Switch::Collector, true);
    g.saver().saveSettings();
    ASSERT_TRUE(g.actions().playMove(Move::Card(RowPlace(0), FoundationPlace(0))));
    ASSERT_TRUE(g.session().isWon());
    release = true;
    EXPECT_TRUE(writer.flush().empty());
    g.saver().setWriter(nullptr);
  }
  SetFileFault(nullptr);

  bool listed = false;
  for (const WrittenFile& w : written) {
    SCOPED_TRACE(w.file);
    if (w.listHoldsTheWin) {
      listed = true;
      EXPECT_EQ(w.wonInSecondFile, 1) << "the list holds the win before the second file counts it";
    }
  }
  EXPECT_TRUE(listed);
  EXPECT_EQ(test::LoadStatistics(second).won, 1);
  EXPECT_EQ(ReadIni(g.settings(), kSection, "Sammler"), "True");
}

}  // namespace
}  // namespace morva
