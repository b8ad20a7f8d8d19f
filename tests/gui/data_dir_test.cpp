// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program finds its sounds and help, and how an installed copy is told from a build:
// real folders laid out as the build and as the installation leave them.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <ostream>

#include "dialogs/data_dir.h"
#include "dialogs/help.h"
#include "shell/startup.h"
#include "sound/module.h"
#include "support/gui.h"

namespace morva {
namespace {

using namespace test;

void Write(const QString& path) {
  WriteFile(path, "x\n");
}

struct LayoutCase {
  const char* name;
  const char* mark;  // under the prefix: the install step's mark, or nothing
  bool markIsFolder;
  bool installed;
};

void PrintTo(const LayoutCase& c, std::ostream* out) {
  *out << c.name;
}

class Layout : public testing::TestWithParam<LayoutCase> {};

// Debian's games layout: the program in <prefix>/games, its data in <prefix>/share/morva, its
// sound module in <prefix>/lib/games/morva.
TEST_P(Layout, TheMarkAloneMakesAnInstalledCopy) {
  const LayoutCase& c = GetParam();
  QTemporaryDir prefix;
  const QString games = prefix.filePath(QStringLiteral("games"));
  ASSERT_TRUE(QDir().mkpath(games));
  Write(games + QStringLiteral("/turn.wav"));
  Write(prefix.filePath(QStringLiteral("share/morva/turn.wav")));
  if (c.mark) {
    const QString mark = prefix.filePath(QString::fromLatin1(c.mark));
    if (c.markIsFolder) {
      ASSERT_TRUE(QDir().mkpath(mark));
    } else {
      Write(mark);
    }
  }
  // Wherever the player starts it from: the current folder plays no part.
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(prefix.filePath(QStringLiteral("share/morva"))));
  const bool installed = IsInstalledCopy(games);
  const QString data = DataFolder(games);
  const QString module = ModuleFile(games, QLatin1String(kSoundModuleFile));
  QDir::setCurrent(before);
  EXPECT_EQ(installed, c.installed);
  EXPECT_EQ(data, c.installed ? prefix.filePath(QStringLiteral("share/morva/")) : games + '/');
  EXPECT_EQ(module, c.installed ? prefix.filePath(QStringLiteral("lib/games/morva/morva-sound.so"))
                                : games + QStringLiteral("/morva-sound.so"));
}

INSTANTIATE_TEST_SUITE_P(
    Folders, Layout,
    testing::Values(LayoutCase{"BuildFolder", nullptr, false, false},
                    LayoutCase{"Installed", "share/morva/installed", false, true},
                    LayoutCase{"MarkInTheProgramFolder", "games/installed", false, false},
                    LayoutCase{"MarkIsAFolder", "share/morva/installed", true, false}),
    [](const testing::TestParamInfo<LayoutCase>& tested) {
      return std::string(tested.param.name);
    });

// An installed copy started by whoever may write its folder (root) keeps its settings in the
// configuration folder, and finds its help in the data folder.
TEST(InstalledCopy, KeepsSettingsInTheConfigurationFolderAndHelpInItsDataFolder) {
  QTemporaryDir prefix;
  const QString games = prefix.filePath(QStringLiteral("games"));
  const QString data = prefix.filePath(QStringLiteral("share/morva"));
  const QString config = prefix.filePath(QStringLiteral("home/.config/morva"));
  ASSERT_TRUE(QDir().mkpath(games));
  const QDir assets(qEnvironmentVariable("MORVA_ASSET_DIR"));
  ASSERT_TRUE(QDir().mkpath(data + QStringLiteral("/help")));
  for (const char* name : {"help/index.html", "help/help.css"}) {
    ASSERT_TRUE(
        QFile::copy(assets.filePath(QLatin1String(name)), data + '/' + QLatin1String(name)));
  }
  Write(data + '/' + QLatin1String(kInstalledMark));

  RecordingSound sound;
  FakeClock clock;
  GermanDates dates;
  RecordingDesktop desktop;
  Platform p;
  p.sound = &sound;
  p.clock = &clock;
  p.dates = &dates;
  p.desktop = &desktop;
  p.configDir = config;
  StartUpEnd end = StartUpEnd::Failed;
  auto window = StartUp(games, p, &end);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(QString::fromStdString((*window).settings().iniPath),
            config + QStringLiteral("/Morva.ini"));
  EXPECT_TRUE(QFile::exists(config + QStringLiteral("/Morva.ini")));
  EXPECT_EQ(QDir(games).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList());

  window->onHelp();
  auto* help = qobject_cast<HelpWindow*>(window->helpWindow.data());
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->browser()->source().toLocalFile(), data + QStringLiteral("/help/index.html"));
  EXPECT_TRUE(help->browser()->toPlainText().contains(QStringLiteral("Gewonnen")));
}

}  // namespace
}  // namespace morva
