// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Highscore Liste": the ten places in an 11 x 4 grid, filled once per opening.

#include <QWidget>

class QTableWidget;

namespace morva {

struct Game;

class Highscore : public QWidget {
  Q_OBJECT

 public:
  Highscore(const Game& game, QWidget* owner);
  QTableWidget* grid() const { return MSFlexGrid1; }

 private:
  void SetGridCell(int row, int column, const QString& text);

  QTableWidget* MSFlexGrid1 = nullptr;
};

}  // namespace morva
