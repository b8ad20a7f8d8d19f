// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/backs.h"

#include <QButtonGroup>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include "dialogs/cell_surface.h"
#include "dialogs/placement.h"
#include "dialogs/window_keys.h"
#include "shell/morvamain.h"
#include "shell/twips.h"

namespace morva {

namespace {

constexpr std::array<int, 5> kLefts = {120, 1320, 2520, 3720, 4920};
constexpr std::array<int, 3> kTops = {120, 2040, 4080};

}  // namespace

frmBacks::frmBacks(Morvamain& owner) : QWidget(&owner, Qt::Dialog), owner_(owner) {
  setObjectName(QStringLiteral("frmBacks"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QString::fromUtf8("Rückseiten"));
  setFixedSize(6180 / kTwipsPerPixel, 6045 / kTwipsPerPixel);
  Game& g = owner.game();
  SetBackground(this, g.BackgroundColor);
  setFont(DialogFont());

  cells = new CellSurface(bd, QColor(0x80, 0x80, 0x80), this);
  cells->setGeometry(rect());
  group_ = new QButtonGroup(this);
  for (int k = 0; k < 11; ++k) {
    bd[k].left = kLefts[k % 5];
    bd[k].top = kTops[k / 5];
    auto* option = new QRadioButton(this);
    option->setObjectName(QStringLiteral("Option1_%1").arg(k));
    option->setGeometry(Twips(bd[k].left + 360, bd[k].top + 1560, 255, 255));
    group_->addButton(option, k);
    Option1[k] = option;
  }
  cmdOK = new QPushButton(QStringLiteral("&OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setGeometry(Twips(4920, 4680, 1095, 495));
  cmdOK->setDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, &frmBacks::cmdOK_Click);
  cmdCancel = new QPushButton(QStringLiteral("&Abbruch"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  cmdCancel->setGeometry(Twips(4920, 5400, 1095, 495));
  connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
  AddDialogKeys(this, cmdOK);

  for (int k = 0; k < 11; ++k) DrawCell(g, bd, k, kFirstBack + k, kFaceDown);
  if (g.BackDesign > 53 && g.BackDesign < 65) Option1[g.BackDesign - kFirstBack]->setChecked(true);
}

void frmBacks::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    const QPoint at = cells->mapFrom(this, event->position().toPoint());
    for (int k = 0; k < 11; ++k) {
      if (!cells->cellRect(k).contains(at)) continue;
      Option1[k]->setChecked(true);
      Option1[k]->setFocus();
      return;
    }
  }
  QWidget::mousePressEvent(event);
}

void frmBacks::cmdOK_Click() {
  // The redraw below would show the cells under a running victory's trail.
  StopVictoryFirst(owner_.game());
  const int k = group_->checkedId();
  // A back outside the chooser's range and nothing chosen: there is no design to take.
  if (k < 0) {
    close();
    return;
  }
  Game& g = owner_.game();
  g.BackDesign = kFirstBack + k;
  const Position& p = g.session.pos;
  for (int j = 0; j < 104; ++j) {
    const CardId card = CellCard(p, j);
    if (card == kNoCard) continue;
    if (CellOpen(p, j)) {
      DrawCell(g, j, card, kFaceUp);
    } else {
      DrawCell(g, j, g.BackDesign, kFaceDown);
    }
  }
  if (g.session.pos.stockCount > 0) DrawCell(g, kStockCell, g.BackDesign, kFaceDown);
  owner_.repaint();
  SaveNow(g);
  close();
}

void Morvamain::mnurückseite_Click() {
  StopVictoryFirst(game());
  if (RaiseIfOpen(backsWindow)) return;
  backsWindow = new frmBacks(*this);
  PlaceOverOwner(backsWindow);
  backsWindow->show();
  // Again now that the frame's size is known.
  PlaceOverOwner(backsWindow);
}

}  // namespace morva
