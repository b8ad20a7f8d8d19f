// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one writer of the settings files. Saves are handed over as jobs that write a snapshot
// taken when they were made; a worker thread runs them in the order given, so the syncs never
// hold up play. A job for a file replaces that file's job still waiting: only the newest state
// of each file is written.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace morva {

class StoreWriter {
 public:
  // A write of one file: nothing when it worked, else what went wrong, in German.
  using Job = std::function<std::optional<std::string>()>;
  // Told on the worker thread after each write, with the file and its error or nothing.
  using Done = std::function<void(const std::string& file, const std::optional<std::string>&)>;

  explicit StoreWriter(Done done = {});
  ~StoreWriter();  // runs what is still waiting
  StoreWriter(const StoreWriter&) = delete;
  StoreWriter& operator=(const StoreWriter&) = delete;

  void submit(const std::string& file, Job job);
  // Waits until everything handed over is written; the last error of each file that failed.
  std::vector<std::string> flush();
  // Writes made so far, for the benchmarks.
  std::uint64_t writes() const;

 private:
  void run();

  struct Pending {
    std::string file;
    Job job;
  };
  Done done_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Pending> queue_;
  std::vector<std::pair<std::string, std::string>> errors_;  // file, its last error
  bool busy_ = false;
  bool stopping_ = false;
  std::uint64_t writes_ = 0;
  std::thread worker_;
};

}  // namespace morva
