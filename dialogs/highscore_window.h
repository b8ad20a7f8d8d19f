// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Highscore Liste": the ten places in an 11 x 4 grid, filled once per opening.

#include <QWidget>

class QTableWidget;

namespace morva {

struct Game;

class HighscoreWindow : public QWidget {
  Q_OBJECT

 public:
  HighscoreWindow(const Game& game, QWidget* owner);
  QTableWidget* grid() const { return grid_; }

 private:
  void SetGridCell(int row, int column, const QString& text);

  QTableWidget* grid_ = nullptr;
};

}  // namespace morva
