// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "support/patience.h"

// The high-score dates the real program writes on its first start, under the locale the system
// gives it: a first start fills the list with today's date.
namespace morva {
namespace {

struct LocaleCase {
  const char* lang;  // nullptr: no LANG at all
  const char* pattern;
};

// The first high-score date in Morva.ini after a first start of the program under `lang`.
std::string FirstStartDate(const char* lang) {
  QTemporaryDir dir;
  const QString program = dir.filePath(QStringLiteral("morva"));
  EXPECT_TRUE(
      QFile::copy(QDir(qEnvironmentVariable("MORVA_ASSET_DIR")).filePath("morva"), program));
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"LANG", "LC_ALL", "LC_TIME", "LC_NUMERIC", "LC_MESSAGES", "LANGUAGE"}) {
    env.remove(QLatin1String(name));
  }
  if (lang) env.insert(QStringLiteral("LANG"), QLatin1String(lang));
  env.insert(QStringLiteral("TMPDIR"), dir.path());  // the single-instance lock of this copy
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  QProcess p;
  p.setProcessEnvironment(env);
  p.start(program, {});
  EXPECT_TRUE(p.waitForStarted());
  // Written whole (beside, then renamed) before the window opens.
  QFile ini(dir.filePath(QStringLiteral("Morva.ini")));
  const bool written =
      QTest::qWaitFor([&] { return ini.exists() && ini.size() > 0; }, test::kPatienceMs);
  p.kill();
  p.waitForFinished();
  EXPECT_TRUE(written);
  if (!ini.open(QIODevice::ReadOnly)) return {};
  for (const QByteArray& line : ini.readAll().split('\n')) {
    if (line.startsWith("Hs0=")) return line.mid(line.lastIndexOf('#') + 1).trimmed().toStdString();
  }
  return {};
}

TEST(SystemDates, GermanWithoutASystemLocaleAndTheSystemsFormatWithOne) {
  const LocaleCase cases[] = {
      {"C.UTF-8", "dd.MM.yyyy"},     {"C", "dd.MM.yyyy"},           {"POSIX", "dd.MM.yyyy"},
      {nullptr, "dd.MM.yyyy"},       {"en_US.UTF-8", "M/d/yyyy"},   {"en_GB.UTF-8", "dd/MM/yyyy"},
      {"de_DE.UTF-8", "dd.MM.yyyy"}, {"fr_FR.UTF-8", "dd/MM/yyyy"},
  };
  for (const LocaleCase& c : cases) {
    SCOPED_TRACE(c.lang ? c.lang : "(no LANG)");
    const QDate before = QDate::currentDate();
    const std::string shown = FirstStartDate(c.lang);
    // A start across midnight may write either day.
    EXPECT_TRUE(shown == before.toString(QLatin1String(c.pattern)).toStdString() ||
                shown == QDate::currentDate().toString(QLatin1String(c.pattern)).toStdString())
        << shown;
  }
}

}  // namespace
}  // namespace morva
