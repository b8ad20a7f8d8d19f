// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/backs.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include "art/twips.h"
#include "cards/cards.h"
#include "dialogs/cell_surface.h"
#include "dialogs/placement.h"
#include "dialogs/window_keys.h"

namespace morva {

namespace {

// Lays out the card-back chooser on a grid measured in twips and reports the choice. One index k
// from 0 to 10 ties everything together: the picture on the surface, its radio button, the
// button's id in the group and the back number kFirstBack + k. A click on a picture checks the
// button of the same index, and OK reads the checked id, emits it and closes.
constexpr std::array<int, 5> kLefts = {120, 1320, 2520, 3720, 4920};
constexpr std::array<int, 3> kTops = {120, 2040, 4080};

}  // namespace

BackChooser::BackChooser(CardArt& art, int back, std::uint32_t background, std::uint32_t cardGround,
                         QWidget* owner)
    : QWidget(owner, Qt::Dialog) {
  setObjectName(QStringLiteral("frmBacks"));
  // The window deletes itself once closed, so it must be created with new and not used afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QCoreApplication::translate("CardBacks", "Rückseiten"));
  setFixedSize(6180 / kTwipsPerPixel, 6045 / kTwipsPerPixel);
  SetBackground(this, background);
  setFont(DialogFont());

  // Created before the buttons, because later siblings stack above earlier ones and this surface
  // fills the whole window.
  cells = new CellSurface(art, QColor(0x80, 0x80, 0x80), this);
  cells->setGeometry(rect());
  std::vector<PlacedPicture> pictures;
  group_ = new QButtonGroup(this);
  for (int k = 0; k < 11; ++k) {
    // k = 7 falls in column 2, row 1: left 2520, top 2040, with its button at 2880, 3600.
    pictures.push_back({kLefts[k % 5], kTops[k / 5], CardImage{PictureKind::Back, k, cardGround}});
    auto* option = new QRadioButton(this);
    option->setObjectName(QStringLiteral("Option1_%1").arg(k));
    option->setGeometry(Twips(pictures[k].left + 360, pictures[k].top + 1560, 255, 255));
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

  // Handed over only now, since the loop above still reads pictures[k] to place the buttons.
  cells->setPictures(std::move(pictures));
  // Back 65 lies outside the chooser, so it leaves every button unchecked.
  if (back >= kFirstBack && back <= kLastChooserBack) options[back - kFirstBack]->setChecked(true);
}

void BackChooser::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    // The press reaches the window because the surface lets mouse events through.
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
