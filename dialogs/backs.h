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
class Morvamain;

class frmBacks : public QWidget {
  Q_OBJECT

 public:
  explicit frmBacks(Morvamain& owner);

  CellArray bd{11};
  std::array<QRadioButton*, 11> Option1{};
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdCancel = nullptr;
  CellSurface* cells = nullptr;

 protected:
  // A click on a picture chooses it, as one on its button does.
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void cmdOK_Click();

  Morvamain& owner_;
  QButtonGroup* group_ = nullptr;
};

}  // namespace morva
