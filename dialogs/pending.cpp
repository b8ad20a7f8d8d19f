/*
 * Gives the menu handlers empty bodies and the desktop and registry calls fixed negative answers,
 * whatever the arguments.
 */
#include "shell/morvamain.h"
#include "dialogs/desktop.h"
#include "dialogs/registry.h"
namespace morva {
void Morvamain::mnuspielername_Click() {}
void Morvamain::mnurückseite_Click() {}
void Morvamain::mnuhintergrund_Click() {}
void Morvamain::mnuleefeld_Click() {}
void Morvamain::mnuspielhilfe_Click() {}
void Morvamain::mnuüber_Click() {}
bool QtDesktop::openUrl(const QString&) { return false; }
QString QtDesktop::findProgram(const QString&) { return {}; }
bool QtDesktop::startDetached(const QString&, const QStringList&, const QString&) { return false; }
// An empty optional means that the value does not exist; GetStringValue() turns it into
// "Unbekannt".
std::optional<std::string> SystemRegistry::value(std::uint32_t, const std::string&, const std::string&) const { return {}; }
}  // namespace morva
