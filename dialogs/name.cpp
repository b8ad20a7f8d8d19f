// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/name.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "art/twips.h"
#include "dialogs/placement.h"
#include "dialogs/window_keys.h"

namespace morva {

// Shows a field prefilled with the current name and reports the result through the chosen signal,
// since the constructor neither waits nor returns a name. Closing the window without OK emits
// nothing. The text goes out as it stands in the field, possibly empty, so the receiver has to
// cope with that.
NameDialog::NameDialog(const QString& name, std::uint32_t background, QWidget* owner)
    : QWidget(owner, Qt::Dialog) {
  setObjectName(QStringLiteral("frmname"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QCoreApplication::translate("PlayerName", "Spielername"));
  setFixedSize(4680 / kTwipsPerPixel, 1830 / kTwipsPerPixel);
  SetBackground(this, background);
  setFont(DialogFont());

  label = new QLabel(QCoreApplication::translate("PlayerName", "Spielername"), this);
  label->setObjectName(QStringLiteral("Label1"));
  label->setGeometry(Twips(240, 360, 975, 255));
  nameEdit = new QLineEdit(name, this);
  nameEdit->setObjectName(QStringLiteral("Text1"));
  nameEdit->setGeometry(Twips(1320, 240, 3135, 375));
  okButton = new QPushButton(QCoreApplication::translate("PlayerName", "Ok"), this);
  okButton->setObjectName(QStringLiteral("Command1"));
  okButton->setGeometry(Twips(1560, 840, 1095, 495));
  okButton->setDefault(true);
  connect(okButton, &QPushButton::clicked, this, [this] {
    // Emitted while the window is still open; close() then schedules its deletion.
    emit chosen(nameEdit->text());
    close();
  });
  AddDialogKeys(this, okButton);
  // Focus given to the window itself lands in the name field.
  setFocusProxy(nameEdit);
  nameEdit->setFocus();
}

}  // namespace morva
