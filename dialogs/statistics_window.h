// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Statistik": games played and won, streaks and best games, with a reset that asks first.

#include <QWidget>

#include "store/statistics.h"

class QLabel;

namespace morva {

class StatisticsWindow : public QWidget {
  Q_OBJECT

 public:
  StatisticsWindow(const Statistics& figures, QWidget* owner);
  // The figures as shown, one "label: value" a line.
  QString text() const;
  // Asks first, then tells resetRequested, whose receiver fills in the new figures.
  void reset();
  void fill(const Statistics& figures);

 signals:
  void resetRequested();

 private:
  QLabel* figures_ = nullptr;
};

}  // namespace morva
