// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/already_running.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStyle>

namespace morva {

void ShowAlreadyRunning() {
  QMessageBox box(
      QMessageBox::Warning, QCoreApplication::translate("AlreadyRunning", "Morva Läuft schon"),
      QCoreApplication::translate("AlreadyRunning", "Morva läuft bereits!"), QMessageBox::Ok);
  box.setObjectName(QStringLiteral("AlreadyRunning"));
  // The box sizes itself to its text alone; a window manager then cuts the longer title short.
  // A strut across the grid makes room for the title beside the title bar's icon and buttons.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    const int bar = box.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const int title = QFontMetrics(QApplication::font()).horizontalAdvance(box.windowTitle());
    grid->addItem(new QSpacerItem(title + 5 * bar, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
  box.exec();
}

}  // namespace morva
