// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starting helper programs and the real program from a test, and killing them.

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace morva::test {

// Starts a program with the test's environment plus `env` ("NAME=value"). With `out`, its
// stdout is a pipe whose reading end is returned there. -1 when it cannot be started.
inline pid_t Spawn(const std::string& program, const std::vector<std::string>& args,
                   int* out = nullptr, const std::vector<std::string>& env = {}) {
  int fds[2] = {-1, -1};
  if (out && pipe(fds) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (out) {
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
  }
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<std::string> vars(env);
  for (char** e = environ; *e; ++e) vars.emplace_back(*e);
  std::vector<char*> envp;
  for (auto& v : vars) envp.push_back(v.data());
  envp.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) {
    pid = -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  if (out) {
    close(fds[1]);
    *out = fds[0];
  }
  return pid;
}

inline int RunToEnd(const std::string& program, const std::vector<std::string>& args) {
  const pid_t pid = Spawn(program, args);
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// SIGKILL, and the child reaped; true when it was the kill that ended it.
inline bool KillNow(pid_t pid) {
  if (kill(pid, SIGKILL) != 0) return false;
  int status = 0;
  return waitpid(pid, &status, 0) == pid && WIFSIGNALED(status);
}

}  // namespace morva::test
