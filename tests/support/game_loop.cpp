// SPDX-License-Identifier: GPL-3.0-or-later
// Helper of the game kill test: plays a game through the core and saves it after every action,
// as the window does, until it is killed.
//   game_loop <Morva.ini> deal <number>   deals the number and saves its start
//   game_loop <Morva.ini> loop            resumes the saved game, then acts and saves forever,
//                                         writing one byte to stdout after each save

#include <unistd.h>

#include <cstdio>
#include <string>

#include "board/resume.h"
#include "support/actions.h"
#include "support/fakes.h"

namespace {

bool Save(const morva::test::Fixture& g) {
  if (const auto error = morva::test::SaveGame(g.saver(), g.session(), g.settings().iniPath)) {
    std::fprintf(stderr, "%s\n", error->c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc >= 3 ? argv[2] : "";
  if ((mode != "deal" || argc != 4) && (mode != "loop" || argc != 3)) {
    std::fprintf(stderr, "usage: game_loop <Morva.ini> deal <number> | loop\n");
    return 2;
  }
  morva::test::Fixture f;
  f.settings().iniPath = argv[1];
  f.settings().switches.set(morva::Switch::Sound, false);
  if (mode == "deal") {
    morva::NewGame(f.session(), f.settings(), f.random,
                   static_cast<std::uint32_t>(std::stoul(argv[3])));
    return Save(f) ? 0 : 1;
  }
  if (!morva::ResumeGame(f.session(), f.settings())) {
    std::fprintf(stderr, "no saved game to resume\n");
    return 1;
  }
  for (;;) {
    morva::test::NextAction(f.actions(), f.session(), f.settings(), f.random);
    if (!Save(f)) return 1;
    if (write(STDOUT_FILENO, "s", 1) != 1) return 1;
  }
}
