// SPDX-License-Identifier: GPL-3.0-or-later
// An action is written to its file however slow the disk is, so the window, which paints it once
// the writer has replaced the file, never waits for the disk: only the sync waits, gathered.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "board/deal.h"
#include "board/resume.h"
#include "store/second_file.h"
#include "store/writer.h"
#include "support/fakes.h"
#include "support/temp_folder.h"

namespace morva {
namespace {

using namespace std::chrono_literals;

TEST(SaveShown, EachActionIsWrittenWhileTheDiskHangsInASync) {
  const test::TempFolder temp;
  test::Fixture g;
  test::StartIn(g, temp.path.string());
  const std::string second = SecondFilePath(g.settings().iniPath);
  const auto onFile = [&] {
    auto s = ReadSavedGame(second);
    if (s) s->seconds = 0;
    return s;
  };
  const auto shown = [&] {
    SavedGame s = SavedGameOf(g.session(), g.settings().cardBack);
    s.seconds = 0;
    return s;
  };

  // Every sync hangs until released, as on a disk another program keeps busy.
  std::atomic<bool> inSync{false}, release{false};
  SetFileFault([&](FileStep step) {
    if (step == FileStep::Sync) {
      inSync = true;
      while (!release) std::this_thread::sleep_for(1ms);
    }
    return 0;
  });
  {
    StoreWriter writer;
    g.saver().setWriter(&writer);
    NewGame(g.session(), g.settings(), g.random, 4711);
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (!inSync && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(inSync) << "the deal's save was never synced";
    for (int action = 1; action <= 5; ++action) {
      SCOPED_TRACE("action " + std::to_string(action));
      g.actions().stockClick();
      writer.awaitWritten();
      const auto file = onFile();
      ASSERT_TRUE(file) << "no game on file";
      EXPECT_EQ(*file, shown()) << "the action is not on file as it is shown";
    }
    release = true;
    EXPECT_TRUE(writer.flush().empty());
    g.saver().setWriter(nullptr);
  }
  SetFileFault(nullptr);
  EXPECT_EQ(onFile(), shown());
}

}  // namespace
}  // namespace morva
