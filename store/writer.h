// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one writer of the settings files. A job replaces its file (written beside, renamed over
// it) on the writer's thread without flushing it to the disk; a second thread syncs the files,
// gathered: a file is synced at once when it was not synced for a while, else once that while
// is over, so a fast game costs a sync a second, not one an action. Jobs run in the order they were
// asked for, whichever file they write: a newer job of a file drops that file's job still waiting
// and takes its turn at the end.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace morva {

class StoreWriter {
 public:
  // A write of one file: nothing when it worked, else what went wrong, in the player's language.
  using Job = std::function<std::optional<std::string>()>;
  // Told after each write, with the file and its error or nothing, and after each sync that
  // failed; on the thread that made it.
  using Done = std::function<void(const std::string& file, const std::optional<std::string>&)>;
  // Asked before every write and sync: nothing to go on, else why no file may be written now.
  using Guard = std::function<std::optional<std::string>()>;

  explicit StoreWriter(Done done = {},
                       std::chrono::milliseconds gather = std::chrono::milliseconds(1000));
  ~StoreWriter();  // writes and syncs what is still waiting
  StoreWriter(const StoreWriter&) = delete;
  StoreWriter& operator=(const StoreWriter&) = delete;

  void setGuard(Guard guard);

  // Written on the writer's thread, after every job asked for before it.
  void submit(const std::string& file, Job job);
  // A job handed over is still waiting or being written. It is over before done_ is told of it,
  // so a report of the last job finds nothing unwritten.
  bool unwritten() const;
  // Waits until every job handed over is written (or failed), not for the syncs.
  void awaitWritten();
  // The file, replaced by someone else, is to be synced as the writer's own are.
  void sync(const std::string& file);
  // The syncs waiting to be gathered are made now (a won game), without waiting for them.
  void syncSoon();
  // Waits until everything handed over is written and synced; the last error of each file that
  // failed and has not been written since.
  std::vector<std::string> flush();
  // The same, as things stand, without waiting.
  std::vector<std::string> errors() const;
  // Writes and syncs made so far, for the benchmarks.
  std::uint64_t writes() const;
  std::uint64_t syncs() const;

 private:
  using Clock = std::chrono::steady_clock;
  struct Pending {
    std::string file;
    Job job;
  };
  struct Unsynced {
    std::string file;
    Clock::time_point due;
  };

  // The two worker threads: a sync that hangs on a busy disk holds up no write.
  void writeJobs();
  void syncFiles();
  std::optional<std::string> perform(const Pending& p);
  // Under the lock: the outcome of a write or sync of the file, told to done_ before.
  void record(const std::string& file, const std::optional<std::string>& error);
  void unsynced(const std::string& file);
  std::optional<std::size_t> dueSync(Clock::time_point now) const;

  Done done_;
  Guard guard_;
  const Clock::duration gather_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Pending> queue_;
  std::vector<Unsynced> unsynced_;
  std::map<std::string, Clock::time_point> lastSync_;
  std::map<std::string, std::string> errors_;  // file, its last error
  bool writing_ = false;                       // until done_ has been told
  bool inJob_ = false;                         // until the job has run
  bool syncing_ = false;
  bool urgent_ = false;
  bool stopping_ = false;
  int flushing_ = 0;
  std::uint64_t writes_ = 0;
  std::uint64_t syncs_ = 0;
  std::thread writer_;
  std::thread syncer_;
};

}  // namespace morva
