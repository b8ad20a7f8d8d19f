// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/startup.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTimer>
#include <cstdint>
#include <stdexcept>

#include "dialogs/already_running.h"
#include "dialogs/data_dir.h"
#include "shell/instance.h"
#include "shell/save_notice.h"
#include "store/files.h"
#include "store/game_file.h"
#include "store/location.h"
#include "store/second_file.h"
#include "store/settings.h"
#include "store/statistics.h"
#include "store/table_options.h"

namespace morva {

namespace {

QString WithSlash(const QString& folder) {
  QString dir = QDir::fromNativeSeparators(folder);
  if (!dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
  return dir;
}

// The settings folder, or nothing after the error box.
std::optional<QString> SettingsFolder(const QString& appDir, const Platform& platform) {
  const QString config = platform.configDir.isEmpty()
                             ? QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
                             : platform.configDir;
  const auto chosen =
      ChooseSettingsFolder(appDir.toStdString(), config.toStdString(),
                           IsInstalledCopy(appDir) ? ProgramCopy::Installed : ProgramCopy::Built);
  if (const auto* none = std::get_if<NoSettingsFolder>(&chosen)) {
    ShowStartUpError(QString::fromStdString(none->description));
    return std::nullopt;
  }
  return QString::fromStdString(std::get<std::string>(chosen));
}

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

// What the player is told of a file read at start-up that the program does not take as it is:
// one too large to be read at all, or values refused and replaced by their defaults (the file is
// then copied aside whole first, as its next save will change it). Empty when all is well.
QStringList Notices(const std::string& path, std::size_t most, const Refusals& refused) {
  QStringList told;
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && static_cast<std::uintmax_t>(st.st_size) > most) {
    told << QCoreApplication::translate(
                "StartUp",
                "„%1“ ist mit %2 Bytes zu groß, um Morvas eigene Datei zu sein, und wird nicht "
                "gelesen; an ihrer Stelle gelten die Vorgaben. Beim ersten Speichern wird sie "
                "unverändert als „%3“ beiseitegelegt.")
                .arg(Q(path))
                .arg(static_cast<qulonglong>(st.st_size))
                .arg(Q(path + kKeptAsideSuffix));
    return told;
  }
  if (refused.empty()) return told;
  QStringList values;
  for (const Refusal& r : refused) values << QStringLiteral("  %1=%2").arg(Q(r.key), Q(r.text));
  std::string why;
  const auto copy = KeepCopy(path, kRefusedSuffix, why);
  told << QCoreApplication::translate("StartUp",
                                      "In „%1“ stehen Werte, die Morva nicht annimmt; an ihrer "
                                      "Stelle gelten die Vorgaben:")
                  .arg(Q(path)) +
              QLatin1Char('\n') + values.join(QLatin1Char('\n')) + QLatin1Char('\n') +
              (copy ? QCoreApplication::translate("StartUp",
                                                  "Die Datei ist unverändert als „%1“ aufbewahrt.")
                          .arg(Q(*copy))
                    : QCoreApplication::translate("StartUp",
                                                  "Die Datei ließ sich nicht aufbewahren: %1")
                          .arg(Q(why)));
  return told;
}

}  // namespace

void ShowStartUpError(const QString& description) {
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Morva"), description, QMessageBox::Ok);
  box.exec();
}

std::unique_ptr<MainWindow> StartUp(const QString& appDir, const Platform& platform,
                                    StartUpEnd* end) {
  StartUpEnd ignored;
  StartUpEnd& how = end ? *end : ignored;
  how = StartUpEnd::Failed;
  const QString dir = WithSlash(appDir);
  const auto folder = SettingsFolder(dir, platform);
  if (!folder) return nullptr;
  auto lock = std::make_unique<SingleInstance>(*folder);
  if (lock->state() == SingleInstance::State::AlreadyRunning) {
    ShowAlreadyRunning();
    how = StartUpEnd::AlreadyRunning;
    return nullptr;
  }
  if (!lock->isFirst()) {
    ShowStartUpError(lock->error());
    return nullptr;
  }
  const std::string iniPath = folder->toStdString() + "Morva.ini";
  // Saves cut short by a kill left these; only the holder of the lock may remove them.
  RemoveSaveLeftovers(iniPath);
  RemoveSaveLeftovers(SecondFilePath(iniPath));

  auto w = std::make_unique<MainWindow>(platform);
  // A folder renamed or deleted under the running game takes its lock with it: no save may go
  // where a second copy may now hold the lock.
  w->writer().setGuard([held = lock.get()] { return held->lost(); });
  lock.release()->setParent(w.get());
  Settings& settings = w->settings();
  settings.appDir = dir.toStdString();
  settings.iniPath = iniPath;
  try {
    if (!QDir::setCurrent(dir)) {
      throw std::runtime_error(
          QCoreApplication::translate("StartUp", "Der Programmordner „%1“ ist nicht erreichbar.")
              .arg(dir)
              .toStdString());
    }
    // The card pictures are drawn here, not loaded from a library that could be missing.
    // A first start makes the file at once, so that a folder it cannot be written to is told
    // now; its flush to the disk (file and folder) is the writer's, off the first frame's way.
    if (WriteDefaultIni(settings, w->dates(), w->clock().today(), Flush::Later)) {
      w->writer().sync(iniPath);
    }
  } catch (const std::exception& e) {
    ShowStartUpError(QString::fromStdString(e.what()));
    return nullptr;
  }
  // The second file is read once, before any save can change it: the options, the statistics
  // and the game offered all come from the same reading.
  const ProfileFile second = ReadSecondFile(SecondFilePath(iniPath));
  w->useTableOptions(GetTableOptions(second));
  // The generator seeded itself from the clock when the window made it.
  w->resize(w->sizeHint());
  CenterForm(w.get());
  // Read once, with what was refused, before any save can change the files.
  Refusals refusedSettings, refusedStatistics;
  LoadSettings(settings, w->dates(), w->clock().today(), &refusedSettings);
  w->session().restoreStatistics(GetStatistics(second, &refusedStatistics));
  const QStringList notices =
      Notices(iniPath, kMaxSettingsBytes, refusedSettings) +
      Notices(SecondFilePath(iniPath), kMaxSecondFileBytes, refusedStatistics);
  if (!notices.isEmpty()) {
    QTimer::singleShot(0, w.get(), [window = w.get(), notices] {
      TellSettingsNotice(window, notices.join(QStringLiteral("\n\n")));
    });
  }
  w->showSwitches();
  w->setBackground(settings.tableColour);
  how = StartUpEnd::Ready;
  w->lookForSavedGame(GetSavedGame(second));
  return w;
}

}  // namespace morva
