// SPDX-License-Identifier: GPL-3.0-or-later
// A statistics save that fails is told to the player, as a failed save of the settings is.

#include <gtest/gtest.h>

#include "support/deals.h"

namespace morva {
namespace {

using namespace test;

TEST(StatisticsSave, AFailureIsToldAndPlayGoesOn) {
  Fixture f;
  f.settings().switches.set(Switch::Sound, false);
  DealInOrder(f.session(), f.settings(), f.random);
  f.settings().iniPath = "/nonexistent-morva-folder/Morva.ini";  // nothing can be written there
  f.table.saveFailures.clear();
  f.actions().stockClick();  // the first move: the game counts as played, and is saved at once
  EXPECT_EQ(f.session().statistics().played, 1);
  ASSERT_EQ(f.table.saveFailures.size(), 1u);
  EXPECT_NE(f.table.saveFailures[0].find("Morva-Spiel.ini"), std::string::npos)
      << f.table.saveFailures[0];
  f.actions().stockClick();
  // Each action tries again; the window tells the player of a failure once.
  EXPECT_EQ(f.table.saveFailures.size(), 2u);
  EXPECT_EQ(f.session().statistics().played, 1) << "counted once";
  EXPECT_EQ(f.session().position().wasteCount, 2);
}

}  // namespace
}  // namespace morva
