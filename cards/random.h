// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's one random generator (a seam: tests script it).

namespace morva {

class Random {
 public:
  virtual ~Random() = default;
  // Uniform in [0, 1); never 1.0, also as a float.
  virtual float next() = 0;
};

// floor(n * r) for the next draw, always in 0..n-1.
int DrawIndex(Random& random, int n);

}  // namespace morva
