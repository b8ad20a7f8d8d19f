// SPDX-License-Identifier: GPL-3.0-or-later
// A game saved after every action and killed at random moments, many times over: each time its
// file holds the last action or the one before, and resuming it goes on with the same game.

#include <gtest/gtest.h>

#include <random>

#include "board/resume.h"
#include "store/second_file.h"
#include "support/actions.h"
#include "support/fakes.h"
#include "support/spawn.h"
#include "support/temp_folder.h"

namespace morva {
namespace {

using namespace test;

TEST(GameKill, EveryKillLeavesTheLastActionOrTheOneBefore) {
  const TempFolder temp;
  const std::string ini = temp.file("Morva.ini");
  const std::string second = SecondFilePath(ini);
  constexpr std::uint32_t kDeal = 31337;
  ASSERT_EQ(RunToEnd(MORVA_GAME_LOOP, {ini, "deal", std::to_string(kDeal)}), 0);

  // The same game played here: the saved game after each of its actions.
  Fixture model;
  model.settings().switches.set(Switch::Sound, false);
  NewGame(model.session(), model.settings(), model.random, kDeal);
  std::vector<SavedGame> chain{SavedGameOf(model.session(), model.settings().cardBack)};
  const auto grow = [&](std::size_t to) {
    while (chain.size() <= to) {
      NextAction(model.actions(), model.session(), model.settings(), model.random);
      chain.push_back(SavedGameOf(model.session(), model.settings().cardBack));
    }
  };
  std::size_t at = 0;
  ASSERT_EQ(ReadSavedGame(second), chain[0]);

  std::mt19937 rng(20261220);
  int later = 0;
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE("round " + std::to_string(round) + ", at action " + std::to_string(at));
    int out = -1;
    const pid_t pid = Spawn(MORVA_GAME_LOOP, {ini, "loop"}, &out);
    ASSERT_GT(pid, 0);
    const int wait = 1 + static_cast<int>(rng() % 4);
    std::size_t saves = 0;
    char byte = 0;
    for (; static_cast<int>(saves) < wait; ++saves) ASSERT_EQ(read(out, &byte, 1), 1);
    usleep(static_cast<useconds_t>(rng() % 1500));
    ASSERT_TRUE(KillNow(pid)) << "the helper ended by itself";
    // Saves it finished after the ones awaited are still in the pipe.
    while (read(out, &byte, 1) == 1) ++saves;
    close(out);

    const std::size_t last = at + saves;
    grow(last + 1);
    const auto saved = ReadSavedGame(second);
    ASSERT_TRUE(saved) << "the file holds no game";
    ASSERT_TRUE(*saved == chain[last] || *saved == chain[last + 1])
        << "neither the last action " << last << " nor the one under way";
    at = *saved == chain[last] ? last : last + 1;
    later += at == last + 1;

    Fixture back;
    back.settings().iniPath = ini;
    ASSERT_TRUE(ResumeGame(back.session(), back.settings()));
    EXPECT_EQ(SavedGameOf(back.session(), back.settings().cardBack), chain[at]);
    EXPECT_EQ(CellsDisagree(back.view(), back.session(), back.settings()), "");
  }
  RecordProperty("actions", static_cast<int>(at));
  RecordProperty("killed_after_a_save_before_its_signal", later);
}

}  // namespace
}  // namespace morva
