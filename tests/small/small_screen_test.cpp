// SPDX-License-Identifier: GPL-3.0-or-later
// On a screen smaller than the natural window the table starts scaled: for this session only,
// the player's "Tisch anpassen" in the second file stays as it was until the player changes it.

#include <gtest/gtest.h>

#include <QAction>
#include <QScreen>

#include "store/second_file.h"
#include "support/gui.h"
#include "support/saves.h"

namespace morva {
namespace {

using namespace test;

class SmallScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    f.start();
    const QRect screen = f.window->screen()->availableGeometry();
    ASSERT_LT(screen.width(), 935) << "a screen smaller than the natural board";
  }
  TableOptions onFile() {
    f.window->flushSaves();
    return test::LoadTableOptions(SecondFilePath(f.window->settings().iniPath));
  }
  QAction* fit() { return f.window->action("mnutischanpassen"); }

  GuiFixture f;
};

TEST_F(SmallScreen, TheTableStartsScaledWithItsMarkSet) {
  EXPECT_TRUE(f.window->board()->fitTable());
  EXPECT_TRUE(fit()->isChecked());
  EXPECT_FALSE(f.window->tableOptions().fitTable) << "not the player's choice";
}

TEST_F(SmallScreen, AnotherOptionChangedSavesThePlayersOwnFit) {
  f.trigger("mnustatuszeile");
  EXPECT_EQ(onFile(), (TableOptions{false, false}));
  EXPECT_TRUE(f.window->board()->fitTable());
  EXPECT_TRUE(fit()->isChecked());
  f.trigger("mnuanimationen");
  EXPECT_EQ(onFile(), (TableOptions{false, false, true}));
}

TEST_F(SmallScreen, TheMarkClickedIsThePlayersChoiceFromThenOn) {
  f.trigger("mnutischanpassen");
  EXPECT_FALSE(fit()->isChecked());
  EXPECT_FALSE(f.window->board()->fitTable());
  EXPECT_EQ(onFile(), (TableOptions{false, true}));
  f.trigger("mnutischanpassen");
  EXPECT_TRUE(fit()->isChecked());
  EXPECT_TRUE(f.window->board()->fitTable());
  EXPECT_EQ(onFile(), (TableOptions{true, true}));
}

}  // namespace
}  // namespace morva
