// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/play.h"

namespace morva {

void StockClick(Game& g) {
  Act(g, g.session.stock());
}

}  // namespace morva
