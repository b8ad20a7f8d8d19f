// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/play.h"

namespace morva {

void CollectNow(Game& g) {
  g.session.collect();
}

}  // namespace morva
