// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer over the statistics section (and the table options beside it): whatever the file
// holds reads within range, any run of games counted on top of it keeps the figures together
// without an overflow, and a save reads back as it was.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "fuzz/fuzz_support.h"
#include "store/files.h"
#include "store/second_file.h"
#include "store/statistics.h"
#include "store/table_options.h"
#include "support/saves.h"

namespace {

using namespace morva;
using fuzz::Require;

const std::string& SecondFile() {
  static const std::string path = fuzz::ScratchFolder() + kSecondFileName;
  return path;
}

bool InRange(const Statistics& s) {
  return s.played >= 0 && s.won >= 0 && s.wonHelped >= 0 && s.longestWins >= 0 &&
         s.longestLosses >= 0 && s.fewestMoves >= 0 && s.shortestSeconds >= 0 && s.wonMoves >= 0 &&
         s.streak > INT32_MIN && s.won <= s.played && s.wonHelped <= s.won;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  morva::fuzz::gTarget = "statistics_fuzz";
  // The first bytes choose the games counted on top; all of them are the file.
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string& path = SecondFile();
  ::unlink(path.c_str());
  Require(WriteFileAtomic(path, bytes) == std::nullopt, "cannot write the input");
  Statistics s = test::LoadStatistics(path);
  Require(InRange(s), "a value read out of its range");
  const TableOptions options = test::LoadTableOptions(path);

  for (std::size_t i = 0; i < size && i < 64; ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    switch (b % 4) {
      case 0:
        CountPlayed(s);
        break;
      case 1:
        CountAbandoned(s);
        break;
      default: {
        CountWon(s, static_cast<std::int32_t>(b) * 997, static_cast<std::int64_t>(b) << 40,
                 b % 8 == 3);
        Require(s.longestWins >= s.streak, "a streak longer than the longest");
        break;
      }
    }
    Require(InRange(s), "a count left its range");
    Require(ShareWon(s) >= 0.0 && ShareWon(s) <= 100.0, "a share outside 0..100");
  }

  Require(test::SaveStatistics(path, s) == std::nullopt, "save failed");
  Require(test::LoadStatistics(path) == s, "the figures do not read back as saved");
  Require(test::LoadTableOptions(path) == options, "a statistics save changed the table options");
  return 0;
}
