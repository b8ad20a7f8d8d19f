// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every fuzz target shares: a broken promise aborts (so libFuzzer keeps the input), and one
// scratch folder per run under TMPDIR.

#include <cstdio>
#include <cstdlib>
#include <string>

#include <stdlib.h>

namespace morva::fuzz {

inline const char* gTarget = "fuzz";

inline void Require(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "%s: %s\n", gTarget, what);
  std::abort();
}

// Ends in a slash.
inline const std::string& ScratchFolder() {
  static const std::string dir = [] {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/morva-fuzz-XXXXXX";
    Require(::mkdtemp(pattern.data()) != nullptr, "no temp folder");
    return pattern + "/";
  }();
  return dir;
}

}  // namespace morva::fuzz
