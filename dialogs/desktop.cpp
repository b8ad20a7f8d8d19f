// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/desktop.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace morva {

// Carries out the Desktop requests by handing each straight to Qt. It keeps no state, and success
// or failure is whatever Qt reports, so callers must look at the results.
bool QtDesktop::openUrl(const QString& url) {
  return QDesktopServices::openUrl(QUrl(url));
}

QString QtDesktop::findProgram(const QString& name) {
  return QStandardPaths::findExecutable(name);
}

bool QtDesktop::startDetached(const QString& program, const QStringList& arguments,
                              const QString& workingFolder) {
  return QProcess::startDetached(program, arguments, workingFolder);
}

}  // namespace morva
