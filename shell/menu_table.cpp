// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/menu_table.h"

#include <Qt>
#include <QtGlobal>

#include "shell/main_window.h"

namespace morva {

namespace {

using K = MenuRow::Kind;
using M = MainWindow;

// Cast to int first, so that a row can join it with a key by plain integer `|` and put the result
// in the table's int columns; Qt's own modifier and key enums need not combine to an int. Ctrl+Z
// is 0x04000000 | 0x5A = 0x0400005A.
constexpr int kCtrl = static_cast<int>(Qt::CTRL);
// Joined with kCtrl for the second key combination of "mnuwiederholen": 0x04000000 | 0x02000000 |
// 0x5A = 0x0600005A.
constexpr int kShift = static_cast<int>(Qt::SHIFT);

// Nesting goes by the parent's name, not by the row above: "mnutischanpassen" follows "mnuleefeld"
// but lies in "mnuoptik". The compiler does not check these strings, so a renamed menu needs the
// same spelling in each row that names it. Each menu stands above its own rows, so one pass from
// the top meets a parent before its children. Fields are filled by position: a check row for a
// table option passes nullptr for `enabled` and std::nullopt for `value` to reach `option`.
// QT_TRANSLATE_NOOP only marks a caption for the translation tools and leaves the German text
// here; whoever shows it translates it, in the same context.
const MenuRow kRows[] = {
    {K::Menu, "mnuSpiel", nullptr, QT_TRANSLATE_NOOP("Menu", "Spiel")},
    {K::Item, "mnuneuesspiel", "mnuSpiel", QT_TRANSLATE_NOOP("Menu", "&Neues Spiel"), Qt::Key_F2, 0,
     &M::onNewGame},
    {K::Item, "mnuneustart", "mnuSpiel", QT_TRANSLATE_NOOP("Menu", "Spiel neu &starten"),
     Qt::Key_F5, 0, &M::onRestart, &M::canRestart},
    {K::Separator, "mnutr3", "mnuSpiel", ""},
    {K::Item, "mnurueckgaengig", "mnuSpiel", QT_TRANSLATE_NOOP("Menu", "&Rückgängig"),
     kCtrl | Qt::Key_Z, 0, &M::onUndo, &M::canUndo},
    {K::Item, "mnuwiederholen", "mnuSpiel", QT_TRANSLATE_NOOP("Menu", "&Wiederholen"),
     kCtrl | Qt::Key_Y, kCtrl | kShift | Qt::Key_Z, &M::onRedo, &M::canRedo},
    {K::Separator, "mnutr5", "mnuSpiel", ""},
    {K::Item, "mnutipp", "mnuSpiel", QT_TRANSLATE_NOOP("Menu", "&Tipp"), Qt::Key_H, 0, &M::onHint,
     &M::canHelp},
    {K::Item, "mnuloesbar", "mnuSpiel", QT_TRANSLATE_NOOP("Menu", "&Lösbar?"), 0, 0, &M::onSolvable,
     &M::canHelp},
    {K::Item, "mnuvorfuehren", "mnuSpiel", QT_TRANSLATE_NOOP("Menu", "&Vorführen"), 0, 0,
     &M::onDemonstrate, &M::canHelp},
    {K::Separator, "mnutr4", "mnuSpiel", ""},
    {K::Item, "mnufortsetzen", "mnuSpiel", QT_TRANSLATE_NOOP("Menu", "&Fortsetzen"), Qt::Key_F3, 0,
     &M::onResume, &M::canResume},
    {K::Item, "mnuspielnr", "mnuSpiel", QT_TRANSLATE_NOOP("Menu", "S&piel Nr. …"), 0, 0,
     &M::onDealNumber},
    {K::Separator, "mnutr0", "mnuSpiel", ""},
    {K::Item, "mnuexit", "mnuSpiel", QT_TRANSLATE_NOOP("Menu", "&Benden"), kCtrl | Qt::Key_Q, 0,
     &M::onExit},

    {K::Menu, "mnuoptionen", nullptr, QT_TRANSLATE_NOOP("Menu", "Optionen")},
    {K::Item, "mnuspielername", "mnuoptionen", QT_TRANSLATE_NOOP("Menu", "&Spielername"), 0, 0,
     &M::onPlayerName},
    {K::Menu, "mnuoptik", "mnuoptionen", QT_TRANSLATE_NOOP("Menu", "&Optik")},
    {K::Check, "mnurndback", "mnuoptik", QT_TRANSLATE_NOOP("Menu", "Zufällige Rückseite"), 0, 0,
     &M::onRandomBack, nullptr, Switch::RandomBack},
    {K::Item, "mnurückseite", "mnuoptik", QT_TRANSLATE_NOOP("Menu", "&Rückseite"), 0, 0,
     &M::onCardBack},
    {K::Menu, "mnuFarbe", "mnuoptik", QT_TRANSLATE_NOOP("Menu", "&Farbe")},
    {K::Item, "mnuhintergrund", "mnuFarbe", QT_TRANSLATE_NOOP("Menu", "&Hintergrundfarbe"), 0, 0,
     &M::onTableColour},
    {K::Item, "mnuleefeld", "mnuFarbe", QT_TRANSLATE_NOOP("Menu", "&Leerfeldfarbe"), 0, 0,
     &M::onEmptyColour},
    {K::Check, "mnutischanpassen", "mnuoptik", QT_TRANSLATE_NOOP("Menu", "Tisch &anpassen"), 0, 0,
     &M::onFitTable, nullptr, std::nullopt, &TableOptions::fitTable},
    {K::Check, "mnustatuszeile", "mnuoptik", QT_TRANSLATE_NOOP("Menu", "&Statuszeile"), 0, 0,
     &M::onStatusLine, nullptr, std::nullopt, &TableOptions::statusLine},
    {K::Check, "mnuanimationen", "mnuoptik", QT_TRANSLATE_NOOP("Menu", "A&nimationen"), 0, 0,
     &M::onAnimations, nullptr, std::nullopt, &TableOptions::animations},
    {K::Check, "mnuloesbarkeit", "mnuoptik", QT_TRANSLATE_NOOP("Menu", "&Lösbarkeit anzeigen"), 0,
     0, &M::onShowWinnable, nullptr, std::nullopt, &TableOptions::showWinnable},
    {K::Check, "mnuvollbild", "mnuoptik", QT_TRANSLATE_NOOP("Menu", "&Vollbild"), Qt::Key_F11, 0,
     &M::onFullScreen},
    {K::Menu, "mnukartenbild", "mnuoptik", QT_TRANSLATE_NOOP("Menu", "&Kartenbild")},
    {K::Check, "mnusound", "mnuoptionen", QT_TRANSLATE_NOOP("Menu", "&Sound"), 0, 0, &M::onSound,
     nullptr, Switch::Sound},
    {K::Check, "mnushwcrd", "mnuoptionen", QT_TRANSLATE_NOOP("Menu", "&Zeige Karte"), 0, 0,
     &M::onShowCards, nullptr, Switch::ShowCards},
    {K::Check, "mnusammler", "mnuoptionen", QT_TRANSLATE_NOOP("Menu", "Auto. Sammler"), 0, 0,
     &M::onCollector, nullptr, Switch::Collector},
    {K::Separator, "mnutr2", "mnuoptionen", ""},
    {K::Item, "mnuhighscore", "mnuoptionen", QT_TRANSLATE_NOOP("Menu", "&Highscore"), 0, 0,
     &M::onHighscore},
    {K::Item, "mnustatistik", "mnuoptionen", QT_TRANSLATE_NOOP("Menu", "S&tatistik"), 0, 0,
     &M::onStatistics},

    {K::Menu, "mnuhilfe", nullptr, QT_TRANSLATE_NOOP("Menu", "&Hilfe")},
    {K::Item, "mnuspielhilfe", "mnuhilfe", QT_TRANSLATE_NOOP("Menu", "&Hilfe zum Spiel"),
     Qt::Key_F1, 0, &M::onHelp},
    {K::Separator, "mnutr1", "mnuhilfe", ""},
    {K::Item, "mnuüber", "mnuhilfe", QT_TRANSLATE_NOOP("Menu", "&Über"), 0, 0, &M::onAbout},
};

}  // namespace

// A view of the table itself, not a copy: the rows and their strings have static storage, so the
// span and pointers into it stay good for the whole run. Its length comes from the array type, so
// a new row needs no count changed elsewhere.
std::span<const MenuRow> MenuTable() {
  return kRows;
}

}  // namespace morva
