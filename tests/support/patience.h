// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How long a test waits for a window, a file or a process before it gives up. The test command
// runs on loaded machines (a sanitized build on two busy cores); every wait ends as soon as its
// condition holds, so a generous limit costs a passing test nothing.

namespace morva::test {

constexpr int kPatienceMs = 120000;
constexpr int kPatienceSeconds = kPatienceMs / 1000;

}  // namespace morva::test
