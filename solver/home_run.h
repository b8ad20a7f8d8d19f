// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What moves home alone can still do from a layout, with no card moved onto a row: whether
// they win, and otherwise how many moves onto rows any solution needs before a foundation
// grows past where they stop.

#include <vector>

#include "solver/layout.h"

namespace morva::solver {

struct HomeRun {
  bool won = false;  // every card home: the steps are a solution
  int blocked = 0;   // not won: the moves onto rows needed at the least
  // Not won: the faces whose move off a row could alone let a foundation grow past the run; all
  // of them when that is not known.
  std::uint64_t freeing = ~std::uint64_t{0};
};

// The steps of the run are appended to `steps` when it wins.
HomeRun RunHome(const Layout& l, std::vector<Step>& steps);

}  // namespace morva::solver
