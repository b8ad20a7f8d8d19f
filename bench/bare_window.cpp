// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for Morva's start-up: a plain QMainWindow with Morva's menu (the same captions,
// shortcuts, check marks and submenus) over an empty widget of the table's size, and nothing else.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Morva"));
  auto* table = new QWidget(&window);
  table->setFixedSize(935, 582);
  window.setCentralWidget(table);

  QMenuBar* bar = window.menuBar();
  QMenu* spiel = bar->addMenu(QStringLiteral("Spiel"));
  spiel->addAction(QStringLiteral("&Neues Spiel"))->setShortcut(QKeySequence(Qt::Key_F2));
  spiel->addSeparator();
  spiel->addAction(QStringLiteral("&Benden"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

  QMenu* optionen = bar->addMenu(QStringLiteral("Optionen"));
  optionen->addAction(QStringLiteral("&Spielername"));
  QMenu* optik = optionen->addMenu(QStringLiteral("&Optik"));
  optik->addAction(QString::fromUtf8("Zufällige Rückseite"))->setCheckable(true);
  optik->addAction(QString::fromUtf8("&Rückseite"));
  QMenu* farbe = optik->addMenu(QStringLiteral("&Farbe"));
  farbe->addAction(QStringLiteral("&Hintergrundfarbe"));
  farbe->addAction(QStringLiteral("&Leerfeldfarbe"));
  QAction* sound = optionen->addAction(QStringLiteral("&Sound"));
  sound->setCheckable(true);
  sound->setChecked(true);
  optionen->addAction(QStringLiteral("&Zeige Karte"))->setCheckable(true);
  optionen->addAction(QStringLiteral("Auto. Sammler"))->setCheckable(true);
  optionen->addSeparator();
  optionen->addAction(QStringLiteral("&Highscore"));

  QMenu* hilfe = bar->addMenu(QStringLiteral("&Hilfe"));
  hilfe->addAction(QStringLiteral("&Hilfe zum Spiel"))->setShortcut(QKeySequence(Qt::Key_F1));
  hilfe->addSeparator();
  hilfe->addAction(QString::fromUtf8("&Über"));

  window.show();
  return app.exec();
}
