// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/backs.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include "board/play.h"
#include "dialogs/cell_surface.h"
#include "dialogs/placement.h"
#include "dialogs/window_keys.h"
#include "shell/twips.h"

namespace morva {

namespace {

// Lets the player choose one of eleven card backs in a small window laid out in twips. The
// constructor places the cells in rows of five with a radio button under each, draws the backs and
// checks the current one. Button ids, cell indexes and back numbers run in step, so index k stands
// for back kFirstBack + k throughout. OK reports the choice through the chosen signal and closes
// the window.
constexpr std::array<int, 5> kLefts = {120, 1320, 2520, 3720, 4920};
constexpr std::array<int, 3> kTops = {120, 2040, 4080};

}  // namespace

BackChooser::BackChooser(Game& game, QWidget* owner) : QWidget(owner, Qt::Dialog), game_(game) {
  setObjectName(QStringLiteral("frmBacks"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QCoreApplication::translate("CardBacks", "Rückseiten"));
  setFixedSize(6180 / kTwipsPerPixel, 6045 / kTwipsPerPixel);
  Game& g = game_;
  SetBackground(this, g.BackgroundColor);
  setFont(DialogFont());

  cells = new CellSurface(bd, QColor(0x80, 0x80, 0x80), this);
  cells->setGeometry(rect());
  group_ = new QButtonGroup(this);
  for (int k = 0; k < 11; ++k) {
    // Column is k % 5 and row k / 5: k = 7 lands at left 2520, top 2040, and k = 10 stands alone
    // in the third row.
    bd[k].left = kLefts[k % 5];
    bd[k].top = kTops[k / 5];
    auto* option = new QRadioButton(this);
    option->setObjectName(QStringLiteral("Option1_%1").arg(k));
    option->setGeometry(Twips(bd[k].left + 360, bd[k].top + 1560, 255, 255));
    group_->addButton(option, k);
    options[k] = option;
  }
  okButton = new QPushButton(QCoreApplication::translate("CardBacks", "&OK"), this);
  okButton->setObjectName(QStringLiteral("cmdOK"));
  okButton->setGeometry(Twips(4920, 4680, 1095, 495));
  okButton->setDefault(true);
  connect(okButton, &QPushButton::clicked, this, &BackChooser::onOk);
  cancelButton = new QPushButton(QCoreApplication::translate("CardBacks", "&Abbruch"), this);
  cancelButton->setObjectName(QStringLiteral("cmdCancel"));
  cancelButton->setGeometry(Twips(4920, 5400, 1095, 495));
  connect(cancelButton, &QPushButton::clicked, this, &QWidget::close);
  AddDialogKeys(this, okButton);

  for (int k = 0; k < 11; ++k) DrawCell(g, bd, k, kFirstBack + k, kFaceDown);
  // The range test guards the index: 54..64 map to options 0..10, and with another design no
  // button starts out checked.
  if (g.BackDesign > 53 && g.BackDesign < 65) options[g.BackDesign - kFirstBack]->setChecked(true);
}

void BackChooser::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    // The surface lets mouse events through, so clicks arrive here in window coordinates, while
    // cellRect answers in the surface's.
    const QPoint at = cells->mapFrom(this, event->position().toPoint());
    for (int k = 0; k < 11; ++k) {
      if (!cells->cellRect(k).contains(at)) continue;
      options[k]->setChecked(true);
      options[k]->setFocus();
      return;
    }
  }
  QWidget::mousePressEvent(event);
}

void BackChooser::onOk() {
  // A back outside the chooser's range and nothing chosen: there is no design to take.
  const int k = group_->checkedId();
  emit chosen(k < 0 ? 0 : kFirstBack + k);
  close();
}

}  // namespace morva
