// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/window_keys.h"

#include <QPointer>
#include <QPushButton>
#include <QShortcut>

namespace morva {

// Hangs QShortcut objects on a window, which owns them as their parent, and decides which button
// to press only when the key arrives.
void AddDialogKeys(QWidget* window, QPushButton* defaultButton) {
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
  QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
  if (!defaultButton) return;
  // A QPointer turns null when its button is destroyed, so a shortcut that outlives the button
  // does nothing instead of clicking it.
  const QPointer<QPushButton> button = defaultButton;
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    auto* press = new QShortcut(QKeySequence(key), window);
    QObject::connect(press, &QShortcut::activated, window, [window, button] {
      auto* focused = qobject_cast<QPushButton*>(window->focusWidget());
      if (focused) {
        focused->click();
      } else if (button) {
        button->click();
      }
    });
  }
}

}  // namespace morva
