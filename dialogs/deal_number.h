// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Spiel Nr.": asks for the number of a deal, 1 to 4294967295, to deal it again.

#include <QDialog>
#include <cstdint>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace morva {

// The deal number a text names: digits only, 1..4294967295.
std::optional<std::uint32_t> ReadDealNumber(const QString& text);

class DealNumberDialog : public QDialog {
  Q_OBJECT

 public:
  // Prefilled with `current`; empty when no game was dealt yet (0).
  DealNumberDialog(std::uint32_t current, QWidget* owner);
  std::optional<std::uint32_t> number() const;

  QLabel* numberLabel = nullptr;
  QLabel* hintLabel = nullptr;  // why OK is greyed out
  QLineEdit* numberEdit = nullptr;
  QPushButton* okButton = nullptr;
  QPushButton* cancelButton = nullptr;
};

// Modal; nothing when the player cancels.
std::optional<std::uint32_t> AskDealNumber(QWidget* owner, std::uint32_t current);

}  // namespace morva
