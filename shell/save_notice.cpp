// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/save_notice.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace morva {

namespace {

// Lines broken here, at spaces, and none by the box: a path is one long word, and Qt's word
// wrap of such a text in a message box can fail to settle on a size.
QString Wrapped(const QString& text, int width = 64) {
  QStringList lines;
  // Breaks already in the text are kept: the empty paragraph inside "\n\n" comes out as an empty
  // line.
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    QString line;
    for (const QString& word : paragraph.split(QLatin1Char(' '))) {
      // The 1 is the joining space: at width 64 a line of 60 takes a word of 3 (64) but not one of
      // 4 (65). A word longer than the width stays whole on its own line, and the isEmpty test
      // keeps a blank line from going in before it.
      if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
        lines << line;
        line.clear();
      }
      line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    // The loop stores a line only when the next word overflows it, so the last one is still to be
    // added.
    lines << line;
  }
  return lines.join(QLatin1Char('\n'));
}

// Finds the text label by the object name Qt gives it; a box without such a label is left as it
// is.
void Unwrapped(QMessageBox& box) {
  if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
    label->setWordWrap(false);
  }
}

}  // namespace

// Returns only once the box is closed; exec() runs its own event loop meanwhile.
void WarnSaveFailed(QWidget* parent, const QString& description) {
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Morva"),
                  Wrapped(description + QCoreApplication::translate(
                                            "SaveNotice",
                                            "\n\nDas Spiel geht weiter; bei der "
                                            "nächsten Änderung wird wieder gespeichert.")),
                  QMessageBox::Ok, parent);
  Unwrapped(box);
  box.setObjectName(QStringLiteral("SaveFailed"));
  box.exec();
}

bool AskRetrySave(QWidget* parent, const QString& description) {
  QMessageBox box(
      QMessageBox::Warning, QStringLiteral("Morva"),
      Wrapped(description + QCoreApplication::translate("SaveNotice",
                                                        "\n\n„Wiederholen“ versucht es noch "
                                                        "einmal, „Verwerfen“ beendet Morva, ohne "
                                                        "die Änderungen zu speichern.")),
      QMessageBox::NoButton, parent);
  Unwrapped(box);
  box.setObjectName(QStringLiteral("SaveAtExitFailed"));
  QPushButton* retry = box.addButton(QCoreApplication::translate("SaveNotice", "Wiederholen"),
                                     QMessageBox::AcceptRole);
  QPushButton* discard = box.addButton(QCoreApplication::translate("SaveNotice", "Verwerfen"),
                                       QMessageBox::DestructiveRole);
  // Fixed names, whatever language the captions are in.
  retry->setObjectName(QStringLiteral("Wiederholen"));
  discard->setObjectName(QStringLiteral("Verwerfen"));
  box.setDefaultButton(retry);
  // Escape or the close box must not drop the changes: they ask again.
  box.setEscapeButton(retry);
  box.exec();
  // Anything but a click on "Verwerfen" counts as trying again.
  return box.clickedButton() != discard;
}

void TellSettingsNotice(QWidget* parent, const QString& description) {
  // On the heap, because the box outlives this call: it deletes itself when closed, or goes with
  // its parent.
  auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Morva"),
                              Wrapped(description), QMessageBox::Ok, parent);
  Unwrapped(*box);
  box->setObjectName(QStringLiteral("SettingsNotice"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setModal(false);
  box->show();
}

}  // namespace morva
