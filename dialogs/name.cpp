// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/name.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "board/game.h"
#include "dialogs/placement.h"
#include "dialogs/window_keys.h"
#include "shell/twips.h"

namespace morva {

frmname::frmname(const Game& game, QWidget* owner) : QWidget(owner, Qt::Dialog) {
  setObjectName(QStringLiteral("frmname"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Spielername"));
  setFixedSize(4680 / kTwipsPerPixel, 1830 / kTwipsPerPixel);
  SetBackground(this, game.BackgroundColor);
  setFont(DialogFont());

  Label1 = new QLabel(QStringLiteral("Spielername"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(Twips(240, 360, 975, 255));
  Text1 = new QLineEdit(QString::fromStdString(game.PlayerName), this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setGeometry(Twips(1320, 240, 3135, 375));
  Command1 = new QPushButton(QStringLiteral("Ok"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setGeometry(Twips(1560, 840, 1095, 495));
  Command1->setDefault(true);
  connect(Command1, &QPushButton::clicked, this, [this] {
    emit chosen(Text1->text());
    close();
  });
  AddDialogKeys(this, Command1);
  setFocusProxy(Text1);
  Text1->setFocus();
}

}  // namespace morva
