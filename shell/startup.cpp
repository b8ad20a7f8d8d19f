#include "shell/startup.h"

#include <QDir>
#include <QMessageBox>
#include <stdexcept>

#include "shell/cardlib.h"
#include "store/settings.h"

namespace morva {

void ShowStartUpError(const QString& description) {
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Morva"), description, QMessageBox::Ok);
  box.exec();
}

std::unique_ptr<Morvamain> StartUp(const QString& appDir, const Platform& platform) {
  QString dir = QDir::fromNativeSeparators(appDir);
  if (!dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
  auto w = std::make_unique<Morvamain>(platform);
  Game& g = w->game();
  g.AppDir = dir.toStdString();
  g.IniPath = g.AppDir + "Morva.ini";
  // The help file is only registered; nothing opens it.
  w->setProperty("helpFile", dir + QStringLiteral("Morva.hlp"));
  try {
    if (!QDir::setCurrent(dir)) {
      throw std::runtime_error(
          QStringLiteral("Der Programmordner „%1“ ist nicht erreichbar.").arg(dir).toStdString());
    }
    int width = 0, height = 0;
    if (cdtInit(width, height) == 0) {
      QMessageBox::critical(nullptr, QStringLiteral("Schwerer Fehler!"),
                            QStringLiteral("Wo ist die Cards32.dll???"));
      return nullptr;
    }
    WriteDefaultIni(g);
  } catch (const std::exception& e) {
    cdtTerm();
    ShowStartUpError(QString::fromStdString(e.what()));
    return nullptr;
  }
  // The generator seeded itself from the clock when the window made it.
  w->resize(w->sizeHint());
  CenterForm(w.get());
  LoadSettings(g);
  w->setBackground(g.BackgroundColor);
  for (int i = 0; i < kCellCount; ++i) ShowCell(g.board, i, false);
  return w;
}

}  // namespace morva
