// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/statistics_window.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

#include "dialogs/placement.h"
#include "dialogs/translations.h"
#include "dialogs/window_keys.h"
#include "store/statistics.h"

namespace morva {

namespace {

// Shows the statistics as one block of translated lines in a single label, with a button to reset
// them and one to close. The constructor builds the widgets and then hands the figures to fill(),
// which puts together the whole text; the small helpers before it turn raw numbers into the forms
// shown. The window keeps no copy of the figures, only their text. A confirmed reset changes
// nothing here: it emits a signal, and the old figures stay on show until fill() is called again.
QString Decimal(double v) {
  return QLocale(GameLanguage()).toString(v, 'f', 1);
}

// Minutes are not folded into hours, and the seconds are padded to two digits: 3725 gives "62:05",
// 59 gives "0:59".
QString Duration(std::int64_t seconds) {
  return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// The sign carries the kind of streak: 3 gives "3 Siege", -1 gives "1 Niederlage", and 0 gives a
// dash. Singular and plural are separate source texts, so each needs its own translation.
QString Streak(std::int32_t streak) {
  if (streak == 1) return QCoreApplication::translate("Statistics", "%1 Sieg").arg(streak);
  if (streak > 1) return QCoreApplication::translate("Statistics", "%1 Siege").arg(streak);
  if (streak == -1) return QCoreApplication::translate("Statistics", "%1 Niederlage").arg(-streak);
  if (streak < -1) return QCoreApplication::translate("Statistics", "%1 Niederlagen").arg(-streak);
  return QStringLiteral("–");
}

}  // namespace

// The Qt::Dialog flag gives the widget a window of its own; without it, a widget with an owner
// would be drawn inside that owner.
StatisticsWindow::StatisticsWindow(const Statistics& figures, QWidget* owner)
    : QWidget(owner, Qt::Dialog) {
  setObjectName(QStringLiteral("Statistik"));
  // Closing destroys the window, whether by OK or by the close box, so a pointer kept to it is
  // dangling afterwards unless it is a guarded one such as QPointer.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QCoreApplication::translate("Statistics", "Statistik"));
  auto* layout = new QGridLayout(this);
  figures_ = new QLabel(this);
  figures_->setObjectName(QStringLiteral("lblFigures"));
  // Plain text keeps the line breaks that fill() puts in and stops Qt from guessing whether a
  // translated text is rich text.
  figures_->setTextFormat(Qt::PlainText);
  layout->addWidget(figures_, 0, 0, 1, 3);
  auto* resetButton =
      new QPushButton(QCoreApplication::translate("Statistics", "Zurücksetzen"), this);
  resetButton->setObjectName(QStringLiteral("cmdReset"));
  auto* ok = new QPushButton(QCoreApplication::translate("Statistics", "OK"), this);
  ok->setObjectName(QStringLiteral("cmdOK"));
  ok->setDefault(true);
  layout->addWidget(resetButton, 1, 1);
  layout->addWidget(ok, 1, 2);
  connect(resetButton, &QPushButton::clicked, this, &StatisticsWindow::reset);
  connect(ok, &QPushButton::clicked, this, &QWidget::close);
  // This window is no QDialog, so setDefault() alone would not make Return press OK.
  AddDialogKeys(this, ok);
  // Return presses the focused button: at the opening that is OK, never the reset.
  setTabOrder(ok, resetButton);
  ok->setFocus();
  // Needs the label made above, since fill() writes straight into it.
  fill(figures);
}

// Replaces the whole text, so it can be called again at any time with new figures. Each value that
// would need a missing basis shows a dash instead: the share without a played game, the records
// and mean moves without an own win, the mean above the shortest way without a proven deal. With 5
// wins, all 5 helped, the records stay dashes; with 5 wins, 4 helped, they appear.
void StatisticsWindow::fill(const Statistics& s) {
  // Wins with help set no record: without an own win there is none to show.
  const bool records = s.won > s.wonHelped;
  QStringList lines;
  lines
      << QCoreApplication::translate("Statistics", "Gespielte Spiele: %1").arg(s.played)
      << QCoreApplication::translate("Statistics", "Gewonnen: %1 (davon mit Hilfe: %2)")
             .arg(s.won)
             .arg(s.wonHelped)
      << QCoreApplication::translate("Statistics", "Anteil gewonnen: %1")
             .arg(s.played
                      ? QCoreApplication::translate("Statistics", "%1 %").arg(Decimal(ShareWon(s)))
                      : QStringLiteral("–"))
      << QCoreApplication::translate("Statistics", "Aktuelle Serie: %1").arg(Streak(s.streak))
      << QCoreApplication::translate("Statistics", "Längste Gewinnserie: %1").arg(s.longestWins)
      << QCoreApplication::translate("Statistics", "Längste Verlustserie: %1").arg(s.longestLosses)
      << QCoreApplication::translate("Statistics", "Wenigste Züge: %1")
             .arg(records ? QString::number(s.fewestMoves) : QStringLiteral("–"))
      << QCoreApplication::translate("Statistics", "Kürzeste Zeit: %1")
             .arg(records ? Duration(s.shortestSeconds) : QStringLiteral("–"))
      << QCoreApplication::translate("Statistics", "Mittlere Züge gewonnener Spiele: %1")
             .arg(records ? Decimal(MeanMoves(s)) : QStringLiteral("–"))
      // Of the own wins whose deal's shortest way is proven.
      << QCoreApplication::translate("Statistics", "Mittlere Züge über dem kürzesten Weg: %1")
             .arg(s.shortestKnown ? Decimal(MeanAboveShortest(s)) : QStringLiteral("–"))
      << QCoreApplication::translate("Statistics", "In den wenigsten Zügen gewonnen: %1")
             .arg(s.inShortest);
  figures_->setText(lines.join(QLatin1Char('\n')));
}

QString StatisticsWindow::text() const {
  return figures_->text();
}

// Blocks in exec() until the question is answered.
void StatisticsWindow::reset() {
  QMessageBox ask(QMessageBox::Question, QCoreApplication::translate("Statistics", "Statistik"),
                  QCoreApplication::translate(
                      "Statistics", "Soll die Statistik wirklich auf null gesetzt werden?"),
                  QMessageBox::NoButton, this);
  QPushButton* yes = ask.addButton(QCoreApplication::translate("Statistics", "Zurücksetzen"),
                                   QMessageBox::AcceptRole);
  // Return must not wipe the figures: the harmless answer is the default.
  QPushButton* cancel = ask.addButton(QCoreApplication::translate("Statistics", "Abbrechen"),
                                      QMessageBox::RejectRole);
  ask.setDefaultButton(cancel);
  ask.exec();
  // Compares with the one button that agrees, so Escape or closing the box counts as a refusal
  // too.
  if (ask.clickedButton() != yes) return;
  emit resetRequested();
}

}  // namespace morva
