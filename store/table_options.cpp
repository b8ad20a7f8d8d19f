// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/table_options.h"

#include <array>

namespace morva {
namespace {

struct Key {
  const char* name;
  bool TableOptions::*value;
};

// Each key of section "Optionen" once, read and written as a switch; a missing or unreadable
// one keeps its default, TableOptions' own.
constexpr std::array<Key, 5> kKeys = {{
    {"Tisch_anpassen", &TableOptions::fitTable},
    {"Statuszeile", &TableOptions::statusLine},
    {"Animationen", &TableOptions::animations},
    {"Hilfe_ankuendigen", &TableOptions::announceHelp},
    {"Loesbarkeit_anzeigen", &TableOptions::showWinnable},
}};

// The card faces, a text: written once a deck was chosen, so a file without it stays so.
constexpr const char* kDeckKey = "Kartenbild";

}  // namespace

TableOptions GetTableOptions(const ProfileFile& file) {
  TableOptions options;
  for (const Key& k : kKeys) {
    if (const auto value = TrueOrFalse(file.get(kOptionsSection, k.name)))
      options.*k.value = *value;
  }
  options.cardDeck = file.get(kOptionsSection, kDeckKey).value_or("");
  return options;
}

void PutTableOptions(ProfileFile& f, const TableOptions& options) {
  for (const Key& k : kKeys) f.set(kOptionsSection, k.name, SwitchText(options.*k.value));
  if (!options.cardDeck.empty() || f.get(kOptionsSection, kDeckKey)) {
    f.set(kOptionsSection, kDeckKey, options.cardDeck);
  }
}

}  // namespace morva
