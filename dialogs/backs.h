// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Rückseiten": the eleven card backs 54..64 to choose from; OK hands the choice back.

#include <QWidget>
#include <array>
#include <cstdint>

class QButtonGroup;
class QPushButton;
class QRadioButton;

namespace morva {

class CardArt;
class CellSurface;

class BackChooser : public QWidget {
  Q_OBJECT

 public:
  // `back` is the design in use (54..65); the window's colours: its ground and the cards'.
  BackChooser(CardArt& art, int back, std::uint32_t background, std::uint32_t cardGround,
              QWidget* owner);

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

  QButtonGroup* group_ = nullptr;
};

}  // namespace morva
