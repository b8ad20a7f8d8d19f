// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/save_notice.h"

#include <QMessageBox>
#include <QPushButton>

namespace morva {

void WarnSaveFailed(QWidget* parent, const QString& description) {
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Morva"),
                  description + QStringLiteral("\n\nDas Spiel geht weiter; die Einstellungen "
                                               "werden bei der nächsten Änderung wieder "
                                               "gespeichert."),
                  QMessageBox::Ok, parent);
  box.setObjectName(QStringLiteral("SaveFailed"));
  box.exec();
}

bool AskRetrySave(QWidget* parent, const QString& description) {
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Morva"),
                  description + QStringLiteral("\n\n„Wiederholen“ versucht es noch einmal, "
                                               "„Verwerfen“ beendet Morva, ohne die Änderungen "
                                               "zu speichern."),
                  QMessageBox::NoButton, parent);
  box.setObjectName(QStringLiteral("SaveAtExitFailed"));
  QPushButton* retry = box.addButton(QStringLiteral("Wiederholen"), QMessageBox::AcceptRole);
  QPushButton* discard = box.addButton(QStringLiteral("Verwerfen"), QMessageBox::DestructiveRole);
  retry->setObjectName(QStringLiteral("Wiederholen"));
  discard->setObjectName(QStringLiteral("Verwerfen"));
  box.setDefaultButton(retry);
  // Escape or the close box must not drop the changes: they ask again.
  box.setEscapeButton(retry);
  box.exec();
  return box.clickedButton() != discard;
}

}  // namespace morva
