// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Spielername": the name a won game enters the high-score list under.

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace morva {

struct Game;

class frmname : public QWidget {
  Q_OBJECT

 public:
  frmname(const Game& game, QWidget* owner);

  QLabel* Label1 = nullptr;
  QLineEdit* Text1 = nullptr;
  QPushButton* Command1 = nullptr;

 signals:
  // OK: the name the player typed.
  void chosen(const QString& name);
};

}  // namespace morva
