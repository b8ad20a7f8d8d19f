// SPDX-License-Identifier: GPL-3.0-or-later
// Helper of the write-step kill test, with real files:
//   write_step_child <Morva.ini> prepare <scenario>   writes the files of the moment before the
//                                                     action (see support/write_steps.h)
//   write_step_child <Morva.ini> act <scenario> <n>   resumes that game, makes the action with
//                                                     its saves on a StoreWriter, and kills
//                                                     itself (SIGKILL) as the n-th step of a file
//                                                     write begins; n = 0 kills never. Prints the
//                                                     steps made, the files written and the
//                                                     syncs, and ends when all is synced.

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <string>

#include "store/files.h"
#include "store/writer.h"
#include "support/write_steps.h"

int main(int argc, char** argv) {
  using namespace morva;
  using namespace morva::test;
  const std::string mode = argc >= 3 ? argv[2] : "";
  if ((mode != "prepare" || argc != 4) && (mode != "act" || argc != 5)) {
    std::fprintf(stderr, "usage: write_step_child <Morva.ini> prepare|act <scenario> [<n>]\n");
    return 2;
  }
  try {
    const Scenario scenario = ScenarioNamed(argv[3]);
    if (mode == "prepare") {
      Fixture f;
      OpenFiles(f, argv[1]);
      {
        // The writer keeps only the newest state of each file: a long game is written quickly.
        StoreWriter writer;
        f.saver().setWriter(&writer);
        Prepare(f, scenario);
        if (!writer.flush().empty()) return 1;
        f.saver().setWriter(nullptr);
      }
      // The files as a resume leaves them, so that the resume of `act` writes the same again.
      Fixture again;
      OpenFiles(again, argv[1]);
      return ResumeGame(again.session(), again.settings()) ? 0 : 1;
    }
    const long killAt = std::stol(argv[4]);
    Fixture f;
    OpenFiles(f, argv[1]);
    if (!ResumeGame(f.session(), f.settings())) {
      std::fprintf(stderr, "no game to resume\n");
      return 1;
    }
    static std::atomic<long> steps{0}, writes{0}, syncs{0};
    // The writer meets the steps; SIGKILL ends the whole process there and then.
    SetFileFault([killAt](FileStep step) {
      if (++steps == killAt) raise(SIGKILL);
      if (step == FileStep::Create) ++writes;
      if (step == FileStep::Sync) ++syncs;
      return 0;
    });
    std::vector<std::string> errors;
    {
      StoreWriter writer;
      f.saver().setWriter(&writer);
      Perform(f, scenario);
      errors = writer.flush();
      f.saver().setWriter(nullptr);
    }
    for (const std::string& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
    std::printf("%ld %ld %ld\n", steps.load(), writes.load(), syncs.load());
    return errors.empty() ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
