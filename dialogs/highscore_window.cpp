// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/highscore_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include "art/twips.h"
#include "dialogs/placement.h"
#include "dialogs/window_keys.h"
#include "store/date.h"

namespace morva {

HighscoreWindow::HighscoreWindow(const HighscoreList& entries, const DateFormat& dates,
                                 std::uint32_t background, QWidget* owner)
    : QWidget(owner, Qt::Dialog) {
  setObjectName(QStringLiteral("Highscore"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QCoreApplication::translate("Highscore", "Highscore Liste"));
  setFixedSize(4260 / kTwipsPerPixel, 3720 / kTwipsPerPixel);
  SetBackground(this, background);

  grid_ = new QTableWidget(11, 4, this);
  grid_->setObjectName(QStringLiteral("MSFlexGrid1"));
  grid_->setGeometry(Twips(120, 120, 3975, 2775));
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  // The small font of a classic grid_, so the ten places fit without scrolling.
  grid_->setFont(DialogFont());
  grid_->verticalHeader()->setMinimumSectionSize(1);
  grid_->verticalHeader()->setDefaultSectionSize(QFontMetrics(DialogFont()).height() + 3);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The current cell is where the filling ended; it must not scroll the list away from the top.
  grid_->setAutoScroll(false);
  grid_->setSelectionMode(QAbstractItemView::NoSelection);
  // The grid shows the desktop's colours, not the table's the window is painted in.
  grid_->setPalette(QApplication::palette(grid_));

  const QStringList headings = {QCoreApplication::translate("Highscore", "Name"),
                                QCoreApplication::translate("Highscore", "Beweg."),
                                QCoreApplication::translate("Highscore", "Zeit"),
                                QCoreApplication::translate("Highscore", "Datum")};
  for (int c = 0; c < 4; ++c) SetGridCell(0, c, headings[c]);
  for (int i = 0; i < 10; ++i) {
    const HighscoreEntry& e = entries[i];
    SetGridCell(i + 1, 0, QString::fromStdString(e.name));
    SetGridCell(i + 1, 1, QString::number(e.moves));
    SetGridCell(i + 1, 2, QString::fromStdString(e.time));
    // Every date that reads shows in the current format, whatever the file holds.
    const std::string date = IsValidDate(e.date) ? dates.format(e.date) : e.storedDate;
    SetGridCell(i + 1, 3, QString::fromStdString(date));
  }
  // The heading row is fixed: button-face ground, not selectable.
  for (int c = 0; c < 4; ++c) {
    QTableWidgetItem* item = grid_->item(0, c);
    item->setBackground(grid_->palette().button());
    item->setFlags(Qt::ItemIsEnabled);
  }
  grid_->resizeColumnsToContents();

  auto* ok = new QPushButton(QCoreApplication::translate("Highscore", "OK"), this);
  ok->setObjectName(QStringLiteral("Command1"));
  ok->setGeometry(Twips(3000, 3120, 1095, 375));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QWidget::close);
  AddDialogKeys(this, ok);
}

void HighscoreWindow::markPlace(int place) {
  if (place < 0 || place >= 10) return;
  for (int c = 0; c < 4; ++c) {
    QTableWidgetItem* item = grid_->item(place + 1, c);
    QFont bold = item->font();
    bold.setBold(true);
    item->setFont(bold);
    item->setBackground(grid_->palette().highlight());
    item->setForeground(grid_->palette().highlightedText());
  }
  // A screen reader hears which entry is new.
  grid_->item(place + 1, 0)
      ->setData(Qt::AccessibleDescriptionRole,
                QCoreApplication::translate("Highscore", "das eben gewonnene Spiel"));
  grid_->resizeColumnsToContents();
}

void HighscoreWindow::SetGridCell(int row, int column, const QString& text) {
  grid_->setCurrentCell(row, column);
  auto* item = new QTableWidgetItem(text);
  grid_->setItem(row, column, item);
}

}  // namespace morva
