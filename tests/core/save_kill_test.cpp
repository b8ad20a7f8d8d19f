// A save killed at any moment leaves the old settings file or the new one, never a mix.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "board/play.h"
#include "store/settings.h"
#include "support/fakes.h"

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
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, MORVA_SAVE_LOOP, &actions, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  *out = fds[0];
  return pid;
}

int RunToEnd(const std::vector<std::string>& args) {
  int out = -1;
  const pid_t pid = Spawn(args, &out);
  close(out);
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct TempFolder {
  TempFolder() {
    std::string templ = (fs::temp_directory_path() / "morva-kill-XXXXXX").string();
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

  std::string versions[2];
  const char* names[2] = {"Anna Ährlich", "Bernd #2 mit dem viel längeren Namen"};
  for (int v = 0; v < 2; ++v) {
    const std::string path = (dir / (v ? "b" : "a") / "Morva.ini").string();
    ASSERT_EQ(RunToEnd({"save_loop", path, std::to_string(v)}), 0);
    versions[v] = test::Slurp(path);
  }
  ASSERT_NE(versions[0], versions[1]);
  ASSERT_NE(versions[0].size(), versions[1].size());
  fs::copy_file(dir / "a" / "Morva.ini", ini);

  std::mt19937 rng(20261218);
  int seen[2] = {0, 0};
  for (int round = 0; round < 50; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int out = -1;
    const pid_t pid = Spawn({"save_loop", ini, "loop"}, &out);
    ASSERT_GT(pid, 0);
    // Let it finish a few saves, then kill it somewhere inside a later one.
    const int saves = 1 + static_cast<int>(rng() % 4);
    char byte = 0;
    for (int k = 0; k < saves; ++k) ASSERT_EQ(read(out, &byte, 1), 1);
    usleep(static_cast<useconds_t>(rng() % 3000));
    ASSERT_EQ(kill(pid, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    close(out);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the helper ended by itself: " << status;

    const std::string now = test::Slurp(ini);
    const int v = now == versions[0] ? 0 : now == versions[1] ? 1 : -1;
    ASSERT_NE(v, -1) << "Morva.ini is neither version (" << now.size() << " bytes)";
    ++seen[v];
    // Left-over temporary files beside it are not what the game reads.
    test::Fixture f;
    f.game.IniPath = ini;
    LoadSettings(f.game);
    EXPECT_EQ(f.game.PlayerName, names[v]);
    for (const auto& entry : fs::directory_iterator(dir / "work")) {
      const std::string name = entry.path().filename().string();
      EXPECT_TRUE(name == "Morva.ini" || name.starts_with("Morva.ini.")) << name;
    }
  }
  RecordProperty("version_a", seen[0]);
  RecordProperty("version_b", seen[1]);
}

}  // namespace
}  // namespace morva
