// SPDX-License-Identifier: GPL-3.0-or-later
// A save killed at any moment leaves the old version of each file or the new one, never a mix,
// and the next start removes the temporary files the killed saves left.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "store/files.h"
#include "store/second_file.h"
#include "store/settings.h"
#include "support/fakes.h"

// Saves through a helper process that is killed with SIGKILL at a varying moment, then compares
// both files byte for byte with reference copies. The references come first: one complete helper
// run per version, in folders a and b, supplies the only two contents accepted later. The work
// folder starts with version 0, and each round goes on from whatever the previous kill left. Spawn
// hands over the helper's pid and the read end of its output, and its caller has to close the one
// and reap the other.
extern char** environ;

namespace morva {
namespace {

namespace fs = std::filesystem;

// Starts the helper; its stdout is the returned pipe end.
pid_t Spawn(const std::vector<std::string>& args, int* out) {
  int fds[2] = {-1, -1};
  if (pipe(fds) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  std::vector<char*> argv;
  // The pointers lead into args, which outlives the call.
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  // posix_spawn returns an error number, and pid is not to be relied on after a failure, so it is
  // set back to -1.
  if (posix_spawn(&pid, MORVA_SAVE_LOOP, &actions, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  // With the write end still open here, a read would block forever after the helper's death
  // instead of returning 0.
  close(fds[1]);
  *out = fds[0];
  return pid;
}

int RunToEnd(const std::vector<std::string>& args) {
  int out = -1;
  const pid_t pid = Spawn(args, &out);
  close(out);
  int status = 0;
  // -1 stands for no start, a failed wait or death by a signal, so comparing with 0 accepts only a
  // normal, successful exit.
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct TempFolder {
  TempFolder() {
    std::string templ = (fs::temp_directory_path() / "morva-kill-XXXXXX").string();
    // mkdtemp writes the final name over the X's, hence the writable string.
    path = mkdtemp(templ.data());
  }
  ~TempFolder() { fs::remove_all(path); }
  fs::path path;
};

TEST(SaveKill, KilledSavesLeaveOneWholeVersion) {
  const TempFolder temp;
  const fs::path& dir = temp.path;
  fs::create_directory(dir / "a");
  fs::create_directory(dir / "b");
  fs::create_directory(dir / "work");
  const std::string ini = (dir / "work" / "Morva.ini").string();

  const std::string second = SecondFilePath(ini);

  std::string versions[2], secondVersions[2];
  // Indexed by version, these have to match the player names the helper saves.
  const char* names[2] = {"Anna Ährlich", "Bernd #2 mit dem viel längeren Namen"};
  for (int v = 0; v < 2; ++v) {
    const fs::path folder = dir / (v ? "b" : "a");
    ASSERT_EQ(RunToEnd({"save_loop", (folder / "Morva.ini").string(), std::to_string(v)}), 0);
    versions[v] = test::Slurp((folder / "Morva.ini").string());
    secondVersions[v] = test::Slurp((folder / kSecondFileName).string());
  }
  ASSERT_NE(versions[0].size(), versions[1].size());
  ASSERT_NE(secondVersions[0].size(), secondVersions[1].size());
  fs::copy_file(dir / "a" / "Morva.ini", ini);
  fs::copy_file(dir / "a" / kSecondFileName, second);

  // The seed repeats the drawn counts and delays, but scheduling still shifts where a kill lands.
  std::mt19937 rng(20261218);
  int seen[2] = {0, 0}, secondSeen[2] = {0, 0}, leftovers = 0;
  constexpr int kRounds = 300;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int out = -1;
    const pid_t pid = Spawn({"save_loop", ini, "loop"}, &out);
    ASSERT_GT(pid, 0);
    // Let it finish a few saves, then kill it somewhere inside a later one.
    const int saves = 1 + static_cast<int>(rng() % 4);
    char byte = 0;
    // Each read blocks until the helper reports; a draw of 7 gives 1 + 7 % 4 = 4 reads.
    for (int k = 0; k < saves; ++k) ASSERT_EQ(read(out, &byte, 1), 1);
    usleep(static_cast<useconds_t>(rng() % 3000));
    ASSERT_EQ(kill(pid, SIGKILL), 0);
    int status = 0;
    // Once reaped, the helper can no longer change the files compared below.
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    close(out);
    // kill also succeeds on a process that has exited but is not yet reaped, so only the status
    // proves the signal ended it.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the helper ended by itself: " << status;

    const std::string now = test::Slurp(ini);
    const int v = now == versions[0] ? 0 : now == versions[1] ? 1 : -1;
    ASSERT_NE(v, -1) << "Morva.ini is neither version (" << now.size() << " bytes)";
    ++seen[v];
    const std::string nowSecond = test::Slurp(second);
    // Judged apart from v, since a kill between the two saves may leave the files at different
    // versions.
    const int w = nowSecond == secondVersions[0] ? 0 : nowSecond == secondVersions[1] ? 1 : -1;
    ASSERT_NE(w, -1) << "the second file is neither version (" << nowSecond.size() << " bytes)";
    ++secondSeen[w];
    // Every value of the version on disk is there to read.
    test::Fixture f;
    f.settings().iniPath = ini;
    test::LoadFiles(f);
    EXPECT_EQ(f.settings().playerName, names[v]);
    EXPECT_EQ(f.settings().cardBack, v ? 64 : 55);
    EXPECT_EQ(f.settings().highscores[9].moves, v ? 1009 : 90);
    EXPECT_EQ(ReadSecondFile(second).get("Spielstand", "Wert39"),
              w ? "langer Wert Nummer 1039" : "39");

    // The next start removes what the killed save left, and nothing else.
    leftovers += RemoveSaveLeftovers(ini) + RemoveSaveLeftovers(second);
    std::vector<std::string> names_now;
    for (const auto& entry : fs::directory_iterator(dir / "work")) {
      names_now.push_back(entry.path().filename().string());
    }
    // Directory order is unspecified; the expected list relies on kSecondFileName sorting before
    // Morva.ini.
    std::sort(names_now.begin(), names_now.end());
    EXPECT_EQ(names_now, (std::vector<std::string>{kSecondFileName, "Morva.ini"}));
  }
  RecordProperty("kills", kRounds);
  RecordProperty("morva_ini_a", seen[0]);
  RecordProperty("morva_ini_b", seen[1]);
  RecordProperty("second_file_a", secondSeen[0]);
  RecordProperty("second_file_b", secondSeen[1]);
  RecordProperty("leftovers_removed", leftovers);
  std::printf("kills %d: Morva.ini %d/%d, %s %d/%d, temp files removed at the next start %d\n",
              kRounds, seen[0], seen[1], kSecondFileName, secondSeen[0], secondSeen[1], leftovers);
}

}  // namespace
}  // namespace morva
