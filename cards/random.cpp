// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/random.h"

namespace morva {

int DrawIndex(Random& random, int n) {
  const int k = static_cast<int>(static_cast<double>(random.next()) * n);
  // A generator that breaks its promise must still not index outside.
  if (k < 0) return 0;
  return k >= n ? n - 1 : k;
}

}  // namespace morva
