// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/deal_number.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <algorithm>

#include "game/deal_number.h"

namespace morva {

std::optional<std::uint32_t> ReadDealNumber(const QString& text) {
  if (text.isEmpty()) return std::nullopt;
  std::uint64_t n = 0;
  for (const QChar c : text) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    // Past the last number it stays out of range, however many digits follow.
    n = std::min<std::uint64_t>(n * 10 + (c.unicode() - u'0'), std::uint64_t{kLastDealNumber} + 1);
  }
  if (n < 1 || n > kLastDealNumber) return std::nullopt;
  return static_cast<std::uint32_t>(n);
}

DealNumberDialog::DealNumberDialog(std::uint32_t current, QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("frmspielnr"));
  setWindowTitle(QCoreApplication::translate("DealNumber", "Spiel Nr."));
  numberLabel = new QLabel(
      QCoreApplication::translate("DealNumber", "Spielnummer (1 bis 4294967295):"), this);
  numberLabel->setObjectName(QStringLiteral("lblnummer"));
  numberEdit = new QLineEdit(current ? QString::number(current) : QString(), this);
  numberEdit->setObjectName(QStringLiteral("txtnummer"));
  // Digits only, as many as typed: a number too long is refused with the others out of range
  // (ReadDealNumber), never cut to a number the player did not type.
  numberEdit->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
  numberLabel->setBuddy(numberEdit);
  hintLabel = new QLabel(
      QCoreApplication::translate("DealNumber", "Nur Zahlen von 1 bis 4294967295"), this);
  hintLabel->setObjectName(QStringLiteral("lblhinweis"));
  // Shown or not, the hint keeps its room, so the dialog does not jump while typing.
  QSizePolicy keepRoom = hintLabel->sizePolicy();
  keepRoom.setRetainSizeWhenHidden(true);
  hintLabel->setSizePolicy(keepRoom);
  okButton = new QPushButton(QCoreApplication::translate("DealNumber", "OK"), this);
  okButton->setObjectName(QStringLiteral("cmdOK"));
  okButton->setDefault(true);
  cancelButton = new QPushButton(QCoreApplication::translate("DealNumber", "Abbrechen"), this);
  cancelButton->setObjectName(QStringLiteral("cmdCancel"));

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(okButton);
  buttons->addWidget(cancelButton);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(numberLabel);
  layout->addWidget(numberEdit);
  layout->addWidget(hintLabel);
  layout->addLayout(buttons);

  const auto check = [this] {
    const bool valid = number().has_value();
    okButton->setEnabled(valid);
    hintLabel->setVisible(!valid);
    // A screen reader hears the reason with the greyed-out button.
    okButton->setAccessibleDescription(valid ? QString() : hintLabel->text());
  };
  connect(numberEdit, &QLineEdit::textChanged, this, check);
  connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
  check();
  numberEdit->selectAll();
  numberEdit->setFocus();
}

std::optional<std::uint32_t> DealNumberDialog::number() const {
  return ReadDealNumber(numberEdit->text());
}

std::optional<std::uint32_t> AskDealNumber(QWidget* owner, std::uint32_t current) {
  // A dialog opens over its owner, within the screen, by itself.
  DealNumberDialog dialog(current, owner);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.number();
}

}  // namespace morva
