// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/data_dir.h"

#include <QDir>
#include <QFileInfo>

// The build puts the installed data folder's place relative to the installed program here.
#ifndef MORVA_DATA_FROM_PROGRAM
#error "MORVA_DATA_FROM_PROGRAM is set by cmake/packaging.cmake"
#endif
#ifndef MORVA_MODULE_FROM_PROGRAM
#error "MORVA_MODULE_FROM_PROGRAM is set by cmake/packaging.cmake"
#endif

namespace morva {

namespace {

// Every lookup starts at the program's folder and asks whether the data folder, reached from there
// by a path fixed at build time, holds the mark file. With the mark, data and modules come from
// the installed layout; without it, from the program's own folder. Nothing is cached, so each call
// looks at the disk again.
QString WithSlash(const QString& dir) {
  return dir.endsWith(QLatin1Char('/')) ? dir : dir + QLatin1Char('/');
}

QString InstalledFolder(const QString& programDir) {
  return QDir::cleanPath(
      QDir(programDir).absoluteFilePath(QStringLiteral(MORVA_DATA_FROM_PROGRAM)));
}

}  // namespace

bool IsInstalledCopy(const QString& programDir) {
  if (programDir.isEmpty()) return false;
  // isFile() is false for a missing mark and also for a folder of that name.
  return QFileInfo(QDir(InstalledFolder(programDir)).filePath(QLatin1String(kInstalledMark)))
      .isFile();
}

QString DataFolder(const QString& programDir) {
  if (IsInstalledCopy(programDir)) return WithSlash(InstalledFolder(programDir));
  return WithSlash(QDir(programDir).absolutePath());
}

QString ModuleFile(const QString& programDir, const QString& fileName) {
  const QString folder =
      IsInstalledCopy(programDir)
          ? QDir(programDir).absoluteFilePath(QStringLiteral(MORVA_MODULE_FROM_PROGRAM))
          : QDir(programDir).absolutePath();
  return QDir::cleanPath(QDir(folder).filePath(fileName));
}

}  // namespace morva
