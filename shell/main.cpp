// SPDX-License-Identifier: GPL-3.0-or-later
#include <signal.h>

#include <cstdio>
#include <cstring>

#include <QApplication>
#include <QIcon>

#include "dialogs/translations.h"
#include "shell/instance.h"
#include "shell/signals.h"
#include "shell/startup.h"

namespace {

// Without a display Qt ends in its platform plugin's own error, which tells a player nothing.
bool NoDesktop(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "-platform", 9) == 0) return false;
  }
  return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
         qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char* argv[]) {
  // Before anything is written: a write past the file-size limit fails instead of killing us.
  ::signal(SIGXFSZ, SIG_IGN);
  if (NoDesktop(argc, argv)) {
    QCoreApplication core(argc, argv);
    morva::LoadQtTranslations(core);
    std::fprintf(stderr, "%s\n",
                 qPrintable(QCoreApplication::translate(
                     "Desktop",
                     "Morva braucht eine grafische Oberfläche, und hier ist keine gesetzt (weder "
                     "DISPLAY noch WAYLAND_DISPLAY).\nStarten Sie Morva in einem Terminal Ihrer "
                     "Desktop-Sitzung (X11 oder Wayland), über ssh mit ssh -X, oder nennen Sie die "
                     "Anzeige: DISPLAY=:0 morva")));
    return 1;
  }
  QApplication app(argc, argv);
  // The settings folder of an installed game is named after this, whatever the file is called.
  QCoreApplication::setApplicationName(QStringLiteral("morva"));
  QGuiApplication::setDesktopFileName(QStringLiteral("morva"));
  app.setWindowIcon(QIcon(QStringLiteral(":/morva.png")));
  morva::LoadQtTranslations(app);
  morva::StartUpEnd end = morva::StartUpEnd::Failed;
  auto window = morva::StartUp(QCoreApplication::applicationDirPath(), {}, &end);
  if (!window) return end == morva::StartUpEnd::AlreadyRunning ? 0 : 1;
  morva::CloseOnSignals(window.get(), [w = window.get()] { w->closeOnSignal(); });
  // When the loop ends, shut-down has saved everything: a new start need not wait while this
  // one tears down its windows, sounds and libraries.
  QObject::connect(&app, &QCoreApplication::aboutToQuit,
                   [&window] { delete window->findChild<morva::SingleInstance*>(); });
  window->show();
  const int code = app.exec();
  return code != 0 ? code : window->exitCode();
}
