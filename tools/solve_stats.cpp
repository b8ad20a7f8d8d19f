// SPDX-License-Identifier: GPL-3.0-or-later
#include "solve_stats.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

#include "game/deal_number.h"
#include "game/rules.h"
#include "solve_language.h"
#include "solve_summary.h"
#include "solve_tally.h"

namespace morva::tools {

namespace {

using Chunk = std::pair<std::uint64_t, std::uint64_t>;

// "search any nodes 3000000": what the blocks of a checkpoint were counted with. The memory, which
// can decide a deal too, is named when it is not the default.
std::string SearchLine(const StatsRun& run) {
  std::string line = std::string("search ") +
                     (run.goal == SolveGoal::FewestMoves ? "fewest" : "any") + " nodes " +
                     std::to_string(run.budget.nodes);
  if (run.budget.memoryBytes != kDefaultSolverMemory)
    line += " memory-mb " + std::to_string(run.budget.memoryBytes >> 20);
  return line;
}

// The blocks a checkpoint holds, by their first number.
using Blocks = std::map<std::uint64_t, Tally>;

Blocks LoadCheckpoint(const StatsRun& run) {
  Blocks blocks;
  std::ifstream in(run.checkpoint);
  if (!in) return blocks;
  std::string line;
  while (in.peek() == '#' && std::getline(in, line)) {
  }
  if (!std::getline(in, line)) return blocks;
  if (line != SearchLine(run)) {
    throw CheckpointError(run.checkpoint + Say(": gezählt mit „", ": counted with \"") + line +
                          Say("“, nicht mit „", "\", not with \"") + SearchLine(run) +
                          Say("“", "\""));
  }
  while (in.peek() != std::char_traits<char>::eof()) {
    if (std::optional<Tally> t = ReadBlock(in)) blocks[t->first] = std::move(*t);
  }
  return blocks;
}

// The file rewritten whole, its blocks in order, beside and then renamed over it, so that a
// block read twice or half written is gone and an interrupted rewrite loses nothing.
void SaveCheckpoint(const StatsRun& run, const Blocks& blocks) {
  const std::string beside = run.checkpoint + ".new";
  {
    std::ofstream out(beside, std::ios::trunc);
    out << "# The deal numbers of Morva counted by morva-solve --stats --checkpoint, a block of\n"
           "# numbers a line, each deal not won listed below its block.\n"
        << SearchLine(run) << '\n';
    for (const auto& [first, t] : blocks) out << BlockText(t);
    out.flush();
    if (!out) throw CheckpointError(beside + Say(": nicht geschrieben", ": not written"));
  }
  if (std::rename(beside.c_str(), run.checkpoint.c_str()) != 0) {
    throw CheckpointError(run.checkpoint + Say(": nicht ersetzt", ": not replaced"));
  }
}

// The blocks of the range: on the checkpoint's grid and not counted yet, or, without one, about
// sixteen a process, so that the processes end together.
std::vector<Chunk> Chunks(const StatsRun& run, const Blocks& done) {
  std::vector<Chunk> chunks;
  const std::uint64_t n = std::uint64_t{run.last} - run.first + 1;
  const std::uint64_t size =
      run.checkpoint.empty()
          ? std::clamp<std::uint64_t>((n + run.jobs * 16 - 1) / (run.jobs * 16), 1, kBlockDeals)
          : kBlockDeals;
  for (std::uint64_t a = run.first; a <= run.last;) {
    std::uint64_t b = run.checkpoint.empty() ? a + size - 1 : ((a - 1) / size + 1) * size;
    b = std::min<std::uint64_t>(b, run.last);
    const auto it = done.find(a);
    if (it == done.end() || it->second.last != b) chunks.emplace_back(a, b);
    a = b + 1;
  }
  return chunks;
}

void WriteAll(int fd, const std::string& text) {
  for (std::size_t at = 0; at < text.size();) {
    const ssize_t n = write(fd, text.data() + at, text.size() - at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) _exit(1);
    at += static_cast<std::size_t>(n);
  }
}

// A worker: claims the next chunk until none is left, and hands on each chunk's tallies.
[[noreturn]] void Work(const StatsRun& run, const std::vector<Chunk>& chunks,
                       std::atomic<std::size_t>& next, int out) {
  // The blocks of a checkpoint are all counted by the one search its search line names.
  SolveBudget budget = run.budget;
  budget.asCounted = true;
  for (std::size_t i; (i = next.fetch_add(1)) < chunks.size();) {
    Tally t;
    t.first = chunks[i].first;
    t.last = chunks[i].second;
    TimeTally times;
    for (std::uint64_t deal = t.first; deal <= t.last; ++deal) {
      const Position p = DealPosition(DealDeck(static_cast<std::uint32_t>(deal)));
      const auto t0 = std::chrono::steady_clock::now();
      const SolveResult r = Solve(p, run.goal, budget);
      const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - t0;
      t.add(static_cast<std::uint32_t>(deal), r, run.goal);
      times.add(took.count());
    }
    WriteAll(out, BlockText(t) + times.text() + "\nend\n");
  }
  _exit(0);
}

struct Worker {
  pid_t pid = -1;
  int fd = -1;
  std::string pending;
};

// One message of a worker: a block's lines, its times, "end".
bool Take(const std::string& message, Tally& block, TimeTally& times) {
  const std::size_t timesAt = message.rfind("times ");
  if (timesAt == std::string::npos) return false;
  std::istringstream lines(message.substr(0, timesAt));
  std::optional<Tally> t = ReadBlock(lines);
  std::optional<TimeTally> s =
      TimeTally::Parse(message.substr(timesAt, message.find('\n', timesAt) - timesAt));
  if (!t || !s) return false;
  block = std::move(*t);
  times = *s;
  return true;
}

}  // namespace

int RunStats(const StatsRun& run) {
  Blocks blocks = run.checkpoint.empty() ? Blocks{} : LoadCheckpoint(run);
  const std::vector<Chunk> chunks = Chunks(run, blocks);
  std::FILE* appended = nullptr;
  if (!run.checkpoint.empty()) {
    SaveCheckpoint(run, blocks);
    appended = std::fopen(run.checkpoint.c_str(), "a");
    if (!appended) throw CheckpointError(run.checkpoint + Say(": nicht offen", ": not open"));
  }
  void* shared = mmap(nullptr, sizeof(std::atomic<std::size_t>), PROT_READ | PROT_WRITE,
                      MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) throw CheckpointError("mmap");
  auto* next = new (shared) std::atomic<std::size_t>(0);
  std::fflush(stdout);
  const pid_t parent = getpid();
  std::vector<Worker> workers;
  for (unsigned k = 0; k < run.jobs && k < chunks.size(); ++k) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) throw CheckpointError("pipe");
    const pid_t pid = fork();
    if (pid < 0) throw CheckpointError("fork");
    if (pid == 0) {
      // A worker ends with its parent, however the parent ends.
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      if (getppid() != parent) _exit(1);
      close(fds[0]);
      for (const Worker& w : workers) close(w.fd);
      Work(run, chunks, *next, fds[1]);
    }
    close(fds[1]);
    workers.push_back(Worker{pid, fds[0], {}});
  }
  Tally total;
  TimeTally times;
  std::size_t open = workers.size();
  bool failed = false;
  while (open > 0) {
    std::vector<pollfd> polls;
    for (const Worker& w : workers) polls.push_back(pollfd{w.fd, POLLIN, 0});
    if (poll(polls.data(), polls.size(), -1) < 0 && errno != EINTR) break;
    for (std::size_t i = 0; i < workers.size(); ++i) {
      Worker& w = workers[i];
      if (w.fd < 0 || polls[i].revents == 0) continue;
      char buffer[65536];
      const ssize_t n = read(w.fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        close(w.fd);
        w.fd = -1;
        --open;
        failed = failed || !w.pending.empty();
        continue;
      }
      w.pending.append(buffer, static_cast<std::size_t>(n));
      for (std::size_t end; (end = w.pending.find("\nend\n")) != std::string::npos;) {
        Tally block;
        TimeTally blockTimes;
        if (!Take(w.pending.substr(0, end + 1), block, blockTimes)) {
          failed = true;
        } else {
          if (appended) {
            std::fputs(BlockText(block).c_str(), appended);
            std::fflush(appended);
          }
          times.merge(blockTimes);
          total.merge(block);
          if (appended) blocks[block.first] = std::move(block);
        }
        w.pending.erase(0, end + 5);
      }
    }
  }
  for (const Worker& w : workers) {
    int status = 0;
    waitpid(w.pid, &status, 0);
    failed = failed || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
  }
  if (appended) std::fclose(appended);
  munmap(shared, sizeof(std::atomic<std::size_t>));
  if (failed) {
    std::fputs(Say("morva-solve: ein Prozess von --jobs ist gescheitert\n",
                   "morva-solve: a process of --jobs failed\n"),
               stderr);
    return 1;
  }
  if (!run.checkpoint.empty()) {
    // The summary covers what the file holds of the range, counted by this run or before.
    total = Tally{};
    for (const auto& [first, t] : blocks) {
      if (first >= run.first && t.last <= run.last) total.merge(t);
    }
  }
  PrintSummary(run, total, times);
  return 0;
}

}  // namespace morva::tools
