// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Statistik": games played and won, streaks and best games, with a reset that asks first.

#include <QWidget>

class QLabel;

namespace morva {

struct Game;

class StatisticsWindow : public QWidget {
  Q_OBJECT

 public:
  StatisticsWindow(const Game& game, QWidget* owner);
  // The figures as shown, one "label: value" a line.
  QString text() const;
  void reset();  // asks first, then tells resetRequested
  void fill();

 signals:
  void resetRequested();

 private:
  const Game& game_;
  QLabel* figures_ = nullptr;
};

}  // namespace morva
