// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu bar as one table: every menu, item and separator in its order, with its object name,
// caption, keys, whether it carries a check mark and the value it shows, when it is enabled and
// what it runs. The window builds its menus from it, and the tests read it too.

#include <optional>
#include <span>

#include "store/switches.h"
#include "store/table_options.h"

namespace morva {

class MainWindow;

struct MenuRow {
  enum class Kind { Menu, Item, Check, Separator };
  Kind kind;
  const char* name;     // the object name
  const char* parent;   // the object name of the menu it lies in; nullptr in the menu bar
  const char* caption;  // UTF-8, with its access letter; translated in context "Menu"
  int key = 0;          // a Qt key combination, 0 for none
  int otherKey = 0;
  void (MainWindow::*run)() = nullptr;
  bool (MainWindow::*enabled)() const = nullptr;  // nullptr: always enabled
  // The one value its check mark shows: a switch of the settings or a table option.
  std::optional<Switch> value = std::nullopt;
  bool TableOptions::*option = nullptr;
};

std::span<const MenuRow> MenuTable();

}  // namespace morva
