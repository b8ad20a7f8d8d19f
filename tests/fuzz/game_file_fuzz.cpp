// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer over the game in progress as the second file holds it: the section read and written
// back, the cheap check of every start-up against the full replay of "&Fortsetzen", and a
// resumed game saved and read again.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "board/resume.h"
#include "fuzz/fuzz_support.h"
#include "game/rules.h"
#include "store/second_file.h"
#include "support/fakes.h"

namespace {

using namespace morva;
using fuzz::Require;

const std::string& ProgramFolder() {
  return fuzz::ScratchFolder();
}

struct Resuming : test::Fixture {
  Resuming() {
    settings().appDir = ProgramFolder();
    settings().iniPath = settings().appDir + "Morva.ini";
    settings().switches.sound = false;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  morva::fuzz::gTarget = "game_file_fuzz";
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const ProfileFile file = ProfileFile::parse(bytes);
  const auto saved = GetSavedGame(file);
  if (saved) {
    ProfileFile again;
    PutSavedGame(again, *saved);
    Require(GetSavedGame(ProfileFile::parse(again.serialize())) == saved,
            "the section does not read back as written");
  }
  const auto rebuilt = saved ? Rebuild(*saved) : std::nullopt;
  if (rebuilt) {
    Require(IsWhole(rebuilt->pos) && !IsWon(rebuilt->pos), "a rebuilt game is not a game");
    Require(rebuilt->history.done <= rebuilt->history.steps.size(), "history past its end");
  }

  const std::string second = SecondFilePath(ProgramFolder() + "Morva.ini");
  std::ofstream(second, std::ios::binary | std::ios::trunc) << bytes;
  Resuming t;
  const bool offered = test::CanResume(t.settings());
  Require(!rebuilt || offered, "a game that replays is not offered");
  const bool resumed = ResumeGame(t.session(), t.settings());
  Require(resumed == rebuilt.has_value(), "resumed what does not replay, or not what does");
  if (!resumed) return 0;
  Require(t.session().position() == rebuilt->pos, "resumed another position");

  // Time passes and the game goes on by one move; then it is saved and comes back as it is.
  t.clock.seconds += 1 + (size % 1000);
  const MoveList legal = LegalMoves(t.session().position());
  if (!legal.empty()) t.session().play(legal.items[size % legal.size()], false);
  Require(test::SaveGame(t.saver(), t.session(), t.settings().iniPath) == std::nullopt,
          "the resumed game cannot be saved");
  if (IsWon(t.session().position())) return 0;
  const auto back = ReadSavedGame(second);
  Require(back && *back == SavedGameOf(t.session(), t.settings().cardBack),
          "the saved game does not read back");
  // A game kept past its bounds is no longer offered, so that check is left to the bounds.
  if (back->steps.size() > kMaxSavedSteps || back->moves > kMaxSavedMoves) return 0;
  const auto next = Rebuild(*back);
  Require(next && next->pos == t.session().position(),
          "the saved game does not replay to the table");
  return 0;
}
