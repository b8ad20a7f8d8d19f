// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Rückseiten": the eleven card backs 54..64 to choose from, applied to the board by OK.

#include <QWidget>
#include <array>

#include "board/cell.h"

class QButtonGroup;
class QPushButton;
class QRadioButton;

namespace morva {

class CellSurface;
struct Game;

class BackChooser : public QWidget {
  Q_OBJECT

 public:
  BackChooser(Game& game, QWidget* owner);

  CellArray bd{11};
  std::array<QRadioButton*, 11> options{};
  QPushButton* okButton = nullptr;
  QPushButton* cancelButton = nullptr;
  CellSurface* cells = nullptr;

 signals:
  // OK: the back chosen (54..64), or 0 when no button is checked.
  void chosen(int back);

 protected:
  // A click on a picture chooses it, as one on its button does.
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void onOk();

  Game& game_;  // draws the chooser's own cells with the game's colours and switches
  QButtonGroup* group_ = nullptr;
};

}  // namespace morva
