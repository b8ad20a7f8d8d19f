// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/menu_table.h"

#include <Qt>

#include "shell/morvamain.h"

namespace morva {

namespace {

using K = MenuRow::Kind;
using M = Morvamain;

constexpr int kCtrl = static_cast<int>(Qt::CTRL);
constexpr int kShift = static_cast<int>(Qt::SHIFT);

const MenuRow kRows[] = {
    {K::Menu, "mnuSpiel", nullptr, "Spiel"},
    {K::Item, "mnuneuesspiel", "mnuSpiel", "&Neues Spiel", Qt::Key_F2, 0, &M::onNewGame},
    {K::Item, "mnuneustart", "mnuSpiel", "Spiel neu &starten", Qt::Key_F5, 0, &M::onRestart,
     &M::canRestart},
    {K::Separator, "mnutr3", "mnuSpiel", ""},
    {K::Item, "mnurueckgaengig", "mnuSpiel", "&Rückgängig", kCtrl | Qt::Key_Z, 0, &M::onUndo,
     &M::canUndo},
    {K::Item, "mnuwiederholen", "mnuSpiel", "&Wiederholen", kCtrl | Qt::Key_Y,
     kCtrl | kShift | Qt::Key_Z, &M::onRedo, &M::canRedo},
    {K::Separator, "mnutr5", "mnuSpiel", ""},
    {K::Item, "mnutipp", "mnuSpiel", "&Tipp", Qt::Key_H, 0, &M::onHint, &M::canHelp},
    {K::Item, "mnuloesbar", "mnuSpiel", "&Lösbar?", 0, 0, &M::onSolvable, &M::canHelp},
    {K::Item, "mnuvorfuehren", "mnuSpiel", "&Vorführen", 0, 0, &M::onDemonstrate, &M::canHelp},
    {K::Separator, "mnutr4", "mnuSpiel", ""},
    {K::Item, "mnufortsetzen", "mnuSpiel", "&Fortsetzen", Qt::Key_F3, 0, &M::onResume,
     &M::canResume},
    {K::Item, "mnuspielnr", "mnuSpiel", "S&piel Nr. …", 0, 0, &M::onDealNumber},
    {K::Separator, "mnutr0", "mnuSpiel", ""},
    {K::Item, "mnuexit", "mnuSpiel", "&Benden", kCtrl | Qt::Key_Q, 0, &M::onExit},

    {K::Menu, "mnuoptionen", nullptr, "Optionen"},
    {K::Item, "mnuspielername", "mnuoptionen", "&Spielername", 0, 0, &M::onPlayerName},
    {K::Menu, "mnuoptik", "mnuoptionen", "&Optik"},
    {K::Check, "mnurndback", "mnuoptik", "Zufällige Rückseite", 0, 0, &M::onRandomBack, nullptr,
     Switch::RandomBack},
    {K::Item, "mnurückseite", "mnuoptik", "&Rückseite", 0, 0, &M::onCardBack},
    {K::Menu, "mnuFarbe", "mnuoptik", "&Farbe"},
    {K::Item, "mnuhintergrund", "mnuFarbe", "&Hintergrundfarbe", 0, 0, &M::onTableColour},
    {K::Item, "mnuleefeld", "mnuFarbe", "&Leerfeldfarbe", 0, 0, &M::onEmptyColour},
    {K::Check, "mnutischanpassen", "mnuoptik", "Tisch &anpassen", 0, 0, &M::onFitTable},
    {K::Check, "mnustatuszeile", "mnuoptik", "&Statuszeile", 0, 0, &M::onStatusLine},
    {K::Check, "mnuanimationen", "mnuoptik", "A&nimationen", 0, 0, &M::onAnimations},
    {K::Check, "mnuloesbarkeit", "mnuoptik", "&Lösbarkeit anzeigen", 0, 0, &M::onShowWinnable},
    {K::Check, "mnuvollbild", "mnuoptik", "&Vollbild", Qt::Key_F11, 0, &M::onFullScreen},
    {K::Check, "mnusound", "mnuoptionen", "&Sound", 0, 0, &M::onSound, nullptr, Switch::Sound},
    {K::Check, "mnushwcrd", "mnuoptionen", "&Zeige Karte", 0, 0, &M::onShowCards, nullptr,
     Switch::ShowCards},
    {K::Check, "mnusammler", "mnuoptionen", "Auto. Sammler", 0, 0, &M::onCollector, nullptr,
     Switch::Collector},
    {K::Separator, "mnutr2", "mnuoptionen", ""},
    {K::Item, "mnuhighscore", "mnuoptionen", "&Highscore", 0, 0, &M::onHighscore},
    {K::Item, "mnustatistik", "mnuoptionen", "S&tatistik", 0, 0, &M::onStatistics},

    {K::Menu, "mnuhilfe", nullptr, "&Hilfe"},
    {K::Item, "mnuspielhilfe", "mnuhilfe", "&Hilfe zum Spiel", Qt::Key_F1, 0, &M::onHelp},
    {K::Separator, "mnutr1", "mnuhilfe", ""},
    {K::Item, "mnuüber", "mnuhilfe", "&Über", 0, 0, &M::onAbout},
};

}  // namespace

std::span<const MenuRow> MenuTable() {
  return kRows;
}

}  // namespace morva
