#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <memory>

#include "dialogs/translations.h"
#include "shell/instance.h"
#include "shell/startup.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  app.setWindowIcon(QIcon(QStringLiteral(":/morva.svg")));
  morva::LoadQtTranslations(app);
  const QString appDir = QCoreApplication::applicationDirPath();
  auto instance = std::make_unique<morva::SingleInstance>(appDir);
  if (!instance->isFirst()) {
    QMessageBox::warning(nullptr, QStringLiteral("Morva Läuft schon"),
                         QStringLiteral("Morva läuft bereits!"));
    return 0;
  }
  auto window = morva::StartUp(appDir);
  if (!window) return 1;
  // When the loop ends, shut-down has saved everything: a new start need not wait while this
  // one tears down its windows, sounds and libraries.
  QObject::connect(&app, &QCoreApplication::aboutToQuit, [&instance] { instance.reset(); });
  window->show();
  return app.exec();
}
