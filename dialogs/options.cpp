// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/options.h"

#include <QColorDialog>

#include "art/card_art.h"

namespace morva {

namespace {

// Runs a colour dialog on 32-bit colour references, which hold red in the lowest byte, then green,
// then blue: red 255, green 128, blue 0 becomes 0x000080FF.
std::uint32_t ToColorRef(const QColor& c) {
  return static_cast<std::uint32_t>(c.red()) | static_cast<std::uint32_t>(c.green()) << 8 |
         static_cast<std::uint32_t>(c.blue()) << 16;
}

}  // namespace

std::optional<std::uint32_t> PickColor(QWidget* owner, std::uint32_t initial) {
  // The custom colours are not kept from one call to the next.
  for (int i = 0; i < QColorDialog::customCount(); ++i) QColorDialog::setCustomColor(i, Qt::black);
  QColorDialog dialog(FromColorRef(initial), owner);
  dialog.setObjectName(QStringLiteral("PickColor"));
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  dialog.setWindowModality(Qt::WindowModal);
  // Cancelling gives no value rather than 0, since 0 is black and a valid choice.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return ToColorRef(dialog.selectedColor());
}

}  // namespace morva
