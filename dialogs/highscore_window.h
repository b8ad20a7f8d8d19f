// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Highscore Liste": the ten places in an 11 x 4 grid, filled once per opening.

#include <QWidget>
#include <cstdint>

#include "store/highscores.h"

class QTableWidget;

namespace morva {

class DateFormat;

class HighscoreWindow : public QWidget {
  Q_OBJECT

 public:
  // Dates that read are shown in `dates`' format, the others as they were stored.
  HighscoreWindow(const HighscoreList& entries, const DateFormat& dates, std::uint32_t background,
                  QWidget* owner);
  QTableWidget* grid() const { return grid_; }
  // The place (0..9) the game just won entered, marked so the player finds it.
  void markPlace(int place);

 private:
  void SetGridCell(int row, int column, const QString& text);

  QTableWidget* grid_ = nullptr;
};

}  // namespace morva
