// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Spielername": the name a won game enters the high-score list under.

#include <QWidget>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

namespace morva {

class NameDialog : public QWidget {
  Q_OBJECT

 public:
  NameDialog(const QString& name, std::uint32_t background, QWidget* owner);

  QLabel* label = nullptr;
  QLineEdit* nameEdit = nullptr;
  QPushButton* okButton = nullptr;

 signals:
  // OK: the name the player typed.
  void chosen(const QString& name);
};

}  // namespace morva
