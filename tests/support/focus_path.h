// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The arrows that take the keyboard's frame from one place to another, found by searching.

#include <map>
#include <queue>
#include <vector>

#include "game/position.h"
#include "input/keys.h"

namespace morva::test {

inline std::vector<Direction> FocusPath(const Position& p, int from, int to) {
  std::map<int, std::vector<Direction>> seen{{from, {}}};
  std::queue<int> todo;
  todo.push(from);
  while (!todo.empty()) {
    const int at = todo.front();
    todo.pop();
    if (at == to) return seen[at];
    for (const Direction d : {Direction::Left, Direction::Right, Direction::Up, Direction::Down}) {
      const int next = NextFocus(p, at, d);
      if (seen.count(next)) continue;
      seen[next] = seen[at];
      seen[next].push_back(d);
      todo.push(next);
    }
  }
  return {};
}

}  // namespace morva::test
