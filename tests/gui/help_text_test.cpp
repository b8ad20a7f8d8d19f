// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextBrowser>

#include "dialogs/help.h"
#include "support/gui.h"

// The help as the player reads it in the help window, set against the game itself.
namespace morva {
namespace {

using namespace test;

class HelpText : public ::testing::Test {
 protected:
  void SetUp() override {
    const QDir assets(qEnvironmentVariable("MORVA_ASSET_DIR"));
    ASSERT_TRUE(QDir().mkpath(f.dir.filePath(QStringLiteral("help"))));
    for (const char* name : {"help/index.html", "help/help.css"}) {
      ASSERT_TRUE(
          QFile::copy(assets.filePath(QLatin1String(name)), f.dir.filePath(QLatin1String(name))));
    }
    f.start();
    f.trigger("mnuspielhilfe");
    auto* h = qobject_cast<HelpWindow*>(f.window->helpWindow.data());
    ASSERT_NE(h, nullptr);
    text = h->browser()->toPlainText();
    ASSERT_TRUE(text.contains(QStringLiteral("Gewonnen")));
  }
  // The text from one heading to the next one named.
  QString section(const QString& from, const QString& to) {
    const auto start = text.indexOf(from);
    return text.mid(start, text.indexOf(to, start) - start);
  }
  GuiFixture f;
  QString text;
};

// The bouncing card is any face of the fifty the victory draws from, not a king.
TEST_F(HelpText, TheVictoryIsNotSaidToBeKingsOnly) {
  const QString victory = section(QStringLiteral("Gewonnen"), QStringLiteral("Optionen"));
  ASSERT_FALSE(victory.isEmpty());
  EXPECT_FALSE(victory.contains(QString::fromUtf8("König"))) << victory.toStdString();
}

// Every Alt key the help names opens a menu that has that access letter, and the help claims
// no access letters in general.
TEST_F(HelpText, AltKeysAreOnlyTheMenusAccessLetters) {
  QStringList letters;
  for (QAction* menu : f.window->menuBar()->actions()) {
    const QKeySequence mnemonic = QKeySequence::mnemonic(menu->text());
    if (!mnemonic.isEmpty()) letters << mnemonic.toString().remove(QStringLiteral("Alt+"));
  }
  ASSERT_EQ(letters, QStringList(QStringLiteral("H")));
  const QRegularExpression altKey(QStringLiteral("Alt\\s*\\+\\s*(\\S+)"));
  int named = 0;
  for (auto it = altKey.globalMatch(text); it.hasNext(); ++named) {
    const QString key = it.next().captured(1);
    EXPECT_TRUE(letters.contains(key)) << "Alt+" << key.toStdString();
  }
  EXPECT_EQ(named, 1);
  EXPECT_TRUE(text.contains(QStringLiteral("Alt+H")));
}

}  // namespace
}  // namespace morva
