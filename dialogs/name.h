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
  frmname(Game& game, QWidget* owner);

  QLabel* Label1 = nullptr;
  QLineEdit* Text1 = nullptr;
  QPushButton* Command1 = nullptr;

 private:
  Game& game_;
};

}  // namespace morva
