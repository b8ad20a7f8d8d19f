// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QStandardPaths>
#include <stdexcept>

#include "dialogs/already_running.h"
#include "dialogs/data_dir.h"
#include "shell/instance.h"
#include "store/files.h"
#include "store/location.h"
#include "store/second_file.h"
#include "store/settings.h"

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
  lock.release()->setParent(w.get());
  Game& g = w->game();
  g.AppDir = dir.toStdString();
  g.IniPath = iniPath;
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
    if (WriteDefaultIni(g, *g.seams.dates, g.seams.clock->today(), Flush::Later)) {
      w->writer().submit(iniPath, [iniPath]() -> std::optional<std::string> {
        const auto error = SyncFile(iniPath);
        if (!error) return std::nullopt;
        return SettingsNotSaved(iniPath, *error);
      });
    }
  } catch (const std::exception& e) {
    ShowStartUpError(QString::fromStdString(e.what()));
    return nullptr;
  }
  w->loadTableOptions();
  // The generator seeded itself from the clock when the window made it.
  w->resize(w->sizeHint());
  CenterForm(w.get());
  LoadSettings(g);
  w->showSwitches();
  w->setBackground(g.BackgroundColor);
  how = StartUpEnd::Ready;
  w->lookForSavedGame();
  return w;
}

}  // namespace morva
