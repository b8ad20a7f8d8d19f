// SPDX-License-Identifier: GPL-3.0-or-later
// "Kartenbild": Morva's own card faces or one of the desktop's SVG decks. A deck that does not
// load, or lacks a face, leaves Morva's own faces on the table and says so once.

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMessageBox>
#include <QStandardPaths>
#include <algorithm>

#include "art/svg_deck.h"
#include "shell/main_window.h"

namespace morva {

namespace {

const char* const kOwnFaces = "mnukartenbild_morva";

QString DeckActionName(const QString& id) {
  return QStringLiteral("mnukartenbild_") + id;
}

}  // namespace

void MainWindow::buildDeckMenu() {
  auto* menu = findChild<QMenu*>(QStringLiteral("mnukartenbild"));
  auto* group = new QActionGroup(this);
  const auto add = [&](const QString& name, const QString& caption, const std::string& id) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    a->setCheckable(true);
    group->addAction(a);
    connect(a, &QAction::triggered, this, [this, id] {
      useDeck(id);
      tableOptionsChanged();
    });
  };
  add(QLatin1String(kOwnFaces), QStringLiteral("Morva"), "");
  decks_ = InstalledDecks(QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation));
  for (const DeckInfo& d : decks_) add(DeckActionName(d.id), d.name, d.id.toStdString());
  action(kOwnFaces)->setChecked(true);
}

void MainWindow::useDeck(const std::string& id) {
  std::shared_ptr<SvgDeck> deck;
  QString error;
  if (!id.empty()) {
    const QString wanted = QString::fromStdString(id);
    const auto it = std::find_if(decks_.begin(), decks_.end(),
                                 [&wanted](const DeckInfo& d) { return d.id == wanted; });
    if (it == decks_.end()) {
      error = QCoreApplication::translate("CardDecks", "Es ist nicht installiert.");
    } else {
      deck = SvgDeck::Load(it->file, &error);
    }
  }
  options_.cardDeck = deck ? id : std::string();
  art_.setDeck(deck);
  const QString shown = deck ? DeckActionName(QString::fromStdString(id)) : kOwnFaces;
  if (QAction* a = findChild<QAction*>(shown)) a->setChecked(true);
  board_->update();
  if (id.empty() || deck) return;
  // Told without waiting for an answer: the table goes on with Morva's own faces meanwhile.
  auto* box = new QMessageBox(
      QMessageBox::Warning, QStringLiteral("Morva"),
      QCoreApplication::translate("CardDecks",
                                  "Das Kartenbild „%1“ lässt sich nicht zeigen: %2\nMorva zeigt "
                                  "seine eigenen Karten.")
          .arg(QString::fromStdString(id), error),
      QMessageBox::Ok, this);
  box->setObjectName(QStringLiteral("DeckFailed"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

}  // namespace morva
