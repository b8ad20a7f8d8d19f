#include <QApplication>
#include <QIcon>
#include <QMessageBox>

#include "dialogs/translations.h"
#include "shell/instance.h"
#include "shell/startup.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  app.setWindowIcon(QIcon(QStringLiteral(":/morva.svg")));
  morva::LoadQtTranslations(app);
  const QString appDir = QCoreApplication::applicationDirPath();
  const morva::SingleInstance instance(appDir);
  if (!instance.isFirst()) {
    QMessageBox::warning(nullptr, QStringLiteral("Morva Läuft schon"),
                         QStringLiteral("Morva läuft bereits!"));
    return 0;
  }
  auto window = morva::StartUp(appDir);
  if (!window) return 1;
  window->show();
  return app.exec();
}
