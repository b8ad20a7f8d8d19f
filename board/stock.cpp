// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/play.h"

namespace morva {

void StockClick(Game& g) {
  g.session.stock();
}

}  // namespace morva
