// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/deal_number.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "game/deal_number.h"

namespace morva {

std::optional<std::uint32_t> ReadDealNumber(const QString& text) {
  if (text.isEmpty() || text.size() > 10) return std::nullopt;
  for (const QChar c : text) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
  }
  const qulonglong n = text.toULongLong();
  if (n < 1 || n > kLastDealNumber) return std::nullopt;
  return static_cast<std::uint32_t>(n);
}

frmspielnr::frmspielnr(std::uint32_t current, QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("frmspielnr"));
  setWindowTitle(QStringLiteral("Spiel Nr."));
  lblnummer = new QLabel(QStringLiteral("Spielnummer (1 bis 4294967295):"), this);
  lblnummer->setObjectName(QStringLiteral("lblnummer"));
  txtnummer = new QLineEdit(current ? QString::number(current) : QString(), this);
  txtnummer->setObjectName(QStringLiteral("txtnummer"));
  // Ten digits at most; the range itself is checked by ReadDealNumber.
  txtnummer->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,10}")), this));
  lblnummer->setBuddy(txtnummer);
  lblhinweis = new QLabel(QStringLiteral("Nur Zahlen von 1 bis 4294967295"), this);
  lblhinweis->setObjectName(QStringLiteral("lblhinweis"));
  // Shown or not, the hint keeps its room, so the dialog does not jump while typing.
  QSizePolicy keepRoom = lblhinweis->sizePolicy();
  keepRoom.setRetainSizeWhenHidden(true);
  lblhinweis->setSizePolicy(keepRoom);
  cmdOK = new QPushButton(QStringLiteral("OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setDefault(true);
  cmdCancel = new QPushButton(QStringLiteral("Abbrechen"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblnummer);
  layout->addWidget(txtnummer);
  layout->addWidget(lblhinweis);
  layout->addLayout(buttons);

  const auto check = [this] {
    const bool valid = number().has_value();
    cmdOK->setEnabled(valid);
    lblhinweis->setVisible(!valid);
    // A screen reader hears the reason with the greyed-out button.
    cmdOK->setAccessibleDescription(valid ? QString() : lblhinweis->text());
  };
  connect(txtnummer, &QLineEdit::textChanged, this, check);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  check();
  txtnummer->selectAll();
  txtnummer->setFocus();
}

std::optional<std::uint32_t> frmspielnr::number() const {
  return ReadDealNumber(txtnummer->text());
}

std::optional<std::uint32_t> AskDealNumber(QWidget* owner, std::uint32_t current) {
  // A dialog opens over its owner, within the screen, by itself.
  frmspielnr dialog(current, owner);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.number();
}

}  // namespace morva
