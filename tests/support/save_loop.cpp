// SPDX-License-Identifier: GPL-3.0-or-later
// Helper of the kill test: saves one of two full settings sets, with the second file beside
// Morva.ini, or both in turn until killed.
//   save_loop <Morva.ini> 0|1   save that set once
//   save_loop <Morva.ini> loop  save 0, 1, 0, ... and write one byte to stdout after each save

#include <unistd.h>

#include <cstdio>
#include <string>

#include "store/second_file.h"
#include "store/settings.h"
#include "support/fakes.h"
#include "support/saves.h"

namespace {

void Apply(morva::test::Fixture& f, int version) {
  using morva::Switch;
  morva::test::Fixture& g = f;
  const bool a = version == 0;
  // The two sets differ in length too, so a half-written file could not pass for either.
  g.settings().playerName = a ? "Anna Ährlich" : "Bernd #2 mit dem viel längeren Namen";
  g.settings().tableColour = a ? 111u : 0xABCDEFu;
  g.settings().emptyColour = a ? 222u : 0x123456u;
  g.settings().cardBack = a ? 55 : 64;
  f.settings().switches.set(Switch::Sound, a);
  f.settings().switches.set(Switch::ShowCards, !a);
  f.settings().switches.set(Switch::Collector, a);
  f.settings().switches.set(Switch::RandomBack, !a);
  for (int i = 0; i < 10; ++i) {
    auto& e = g.settings().highscores[i];
    e.name = morva::FixName((a ? "A" : "Bertha ") + std::to_string(i));
    e.moves = a ? 10 * i : 1000 + i;
    e.time = std::to_string(a ? i : 99999 - i);
    e.date = morva::Date{a ? 2025 : 1999, i + 1, a ? 1 : 28};
  }
}

bool Save(morva::test::Fixture& f, int version) {
  Apply(f, version);
  if (const auto error = morva::test::SaveSettings(f.settings(), f.dates)) {
    std::fprintf(stderr, "%s\n", error->c_str());
    return false;
  }
  const bool a = version == 0;
  const auto error = morva::UpdateSecondFile(
      morva::SecondFilePath(f.settings().iniPath), [a](morva::ProfileFile& p) {
        for (int i = 0; i < 40; ++i) {
          p.set("Spielstand", "Wert" + std::to_string(i),
                a ? std::to_string(i) : "langer Wert Nummer " + std::to_string(1000 + i));
        }
      });
  if (error) {
    std::fprintf(stderr, "%s\n", error->c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: save_loop <Morva.ini> 0|1|loop\n");
    return 2;
  }
  morva::test::Fixture f;
  f.settings().iniPath = argv[1];
  const std::string mode = argv[2];
  if (mode != "loop") return Save(f, mode == "1" ? 1 : 0) ? 0 : 1;
  for (int version = 0;; version ^= 1) {
    if (!Save(f, version)) return 1;
    if (write(STDOUT_FILENO, "s", 1) != 1) return 1;
  }
}
