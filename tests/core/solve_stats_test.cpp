// SPDX-License-Identifier: GPL-3.0-or-later
// morva-solve --stats over ranges: the checkpoint file it resumes from, and its worker processes,
// which end with it.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/solve_tool_run.h"

extern char** environ;

namespace morva {
namespace {

namespace fs = std::filesystem;

class Checkpoint : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("morva-checkpoint-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_);
    file_ = (folder_ / "deals.txt").string();
  }
  void TearDown() override { fs::remove_all(folder_); }

  // The lines but the comments; the blocks of one run come in the order their processes end
  // them, so the block lines come last, sorted by their first number.
  std::vector<std::string> lines() const {
    std::ifstream in(file_);
    std::vector<std::string> all;
    for (std::string line; std::getline(in, line);) {
      if (!line.starts_with("#")) all.push_back(line);
    }
    const auto blocks = std::stable_partition(
        all.begin(), all.end(), [](const std::string& l) { return !l.starts_with("block "); });
    std::stable_sort(blocks, all.end(), [](const std::string& a, const std::string& b) {
      return std::stoull(a.substr(6)) < std::stoull(b.substr(6));
    });
    return all;
  }
  Output stats(const std::string& range, const std::string& nodes = "20000") const {
    return Solve("--stats " + range + " --jobs 2 --nodes " + nodes + " --checkpoint " + file_);
  }

  fs::path folder_;
  std::string file_;
};

bool Has(const Output& run, const std::string& prefix) {
  for (const std::string& line : run.lines) {
    if (line.rfind(prefix, 0) == 0) return true;
  }
  return false;
}

// Blocks follow the grid of a million numbers: 999998..1000003 is two of them.
TEST_F(Checkpoint, CountsEachBlockOnceOverRuns) {
  const Output first = stats("999998 1000003");
  ASSERT_EQ(first.status, 0);
  EXPECT_EQ(first.lines.at(1), "winnable 6, lost 0, unknown 0");
  EXPECT_TRUE(Has(first, "time (the 6 deals of this run): "));
  const std::vector<std::string> kept = lines();
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_EQ(kept[0], "search any nodes 20000");
  EXPECT_EQ(kept[1].rfind("block 999998 1000000 winnable 3 lost 0 unknown 0 nodes ", 0), 0u)
      << kept[1];
  EXPECT_EQ(kept[2].rfind("block 1000001 1000003 winnable 3 lost 0 unknown 0 nodes ", 0), 0u)
      << kept[2];

  // A run stopped while it wrote leaves half a line; the next run drops it and counts nothing
  // twice.
  { std::ofstream(file_, std::ios::app) << "block 1000004 1000009 winnable 4 lo"; }
  const Output again = stats("1000001 1000003");
  ASSERT_EQ(again.status, 0);
  EXPECT_EQ(again.lines.at(0).rfind("deals 1000001..1000003: 3 (checkpoint ", 0), 0u)
      << again.lines.at(0);
  EXPECT_FALSE(Has(again, "time")) << "nothing was left to count";
  EXPECT_EQ(lines(), kept);

  // The summary covers the whole range, counted before and now.
  const Output more = stats("999998 1000005");
  ASSERT_EQ(more.status, 0);
  EXPECT_EQ(more.lines.at(1), "winnable 8, lost 0, unknown 0");
  EXPECT_TRUE(Has(more, "time (the 5 deals of this run): ")) << "the second block again, longer";
  ASSERT_EQ(lines().size(), 4u);
  EXPECT_EQ(lines()[1], kept[1]);
}

TEST_F(Checkpoint, ListsEveryDealNotWon) {
  // Too few nodes to win most deals.
  const Output run = stats("1 6", "8");
  ASSERT_EQ(run.status, 0);
  std::vector<std::string> notWon;
  for (const std::string& line : lines()) {
    if (line.starts_with("unknown ")) notWon.push_back(line);
  }
  ASSERT_GT(notWon.size(), 1u);
  EXPECT_EQ(notWon[0].rfind("unknown ", 0), 0u);
  EXPECT_TRUE(notWon[0].ends_with(" nodes 8")) << notWon[0];
  EXPECT_EQ(run.lines.at(1).rfind("winnable " + std::to_string(6 - notWon.size()) +
                                      ", lost 0, unknown " + std::to_string(notWon.size()),
                                  0),
            0u)
      << run.lines.at(1);
  EXPECT_TRUE(Has(run, "not won: ")) << run.lines.back();
  EXPECT_NE(run.lines.back().find(" (unknown)"), std::string::npos) << run.lines.back();
}

TEST_F(Checkpoint, RefusesAFileCountedWithAnotherSearch) {
  ASSERT_EQ(stats("1 2").status, 0);
  // Another node budget, or more memory, which can decide a deal the first could not.
  const std::pair<const char*, const char*> others[] = {
      {"--nodes 30000", "search any nodes 30000"},
      {"--nodes 20000 --memory-mb 512", "search any nodes 20000 memory-mb 512"},
  };
  for (const auto& [options, search] : others) {
    const Output other =
        Solve(std::string("--stats 1 2 ") + options + " --checkpoint " + file_ + " 2>&1");
    ASSERT_TRUE(WIFEXITED(other.status));
    EXPECT_EQ(WEXITSTATUS(other.status), 1) << options;
    ASSERT_FALSE(other.lines.empty());
    EXPECT_EQ(other.lines[0], "morva-solve: " + file_ +
                                  ": counted with \"search any nodes 20000\", not with \"" +
                                  search + "\"");
  }
}

std::vector<pid_t> Children(pid_t parent) {
  std::ifstream in("/proc/" + std::to_string(parent) + "/task/" + std::to_string(parent) +
                   "/children");
  std::vector<pid_t> pids;
  for (pid_t pid; in >> pid;) pids.push_back(pid);
  return pids;
}

// Gone, or dead and not yet reaped by whoever took it over.
bool Ended(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(in, line)) return true;
  const std::size_t close = line.rfind(')');
  return close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'Z';
}

TEST(SolveStats, WorkersEndWithTheirParent) {
  std::string program = MORVA_SOLVE;
  std::vector<std::string> words = {program, "--stats", "1", "4294967295", "--jobs", "3"};
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  pid_t parent = 0;
  ASSERT_EQ(posix_spawn(&parent, program.c_str(), nullptr, nullptr, argv.data(), environ), 0);
  std::vector<pid_t> workers;
  for (int i = 0; i < 600 && workers.size() < 3; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    workers = Children(parent);
  }
  ASSERT_EQ(workers.size(), 3u);
  ASSERT_EQ(kill(parent, SIGKILL), 0);
  int status = 0;
  ASSERT_EQ(waitpid(parent, &status, 0), parent);
  for (const pid_t w : workers) {
    bool ended = false;
    for (int i = 0; i < 1200 && !ended; ++i) {
      ended = Ended(w);
      if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(ended) << "worker " << w << " still runs";
    if (!ended) kill(w, SIGKILL);
  }
}

}  // namespace
}  // namespace morva
