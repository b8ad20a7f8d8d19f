// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/writer.h"

#include <sys/stat.h>

#include <algorithm>

#include "store/file_hold.h"
#include "store/files.h"
#include "store/settings.h"

namespace morva {

namespace {

// The inode the path leads to: a replacement is a new one, and a job that found nothing to
// change left the old one, which needs no sync. 0 when there is none.
std::uint64_t InodeOf(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? static_cast<std::uint64_t>(st.st_ino) : 0;
}

}  // namespace

// The threads start here and use the other members at once. That works because writer_ and syncer_
// are declared last, after the mutex, the queue and the flags.
StoreWriter::StoreWriter(Done done, std::chrono::milliseconds gather)
    : done_(std::move(done)),
      gather_(gather),
      writer_([this] { writeJobs(); }),
      syncer_([this] { syncFiles(); }) {}

// With stopping_ set, the writer empties the queue before it returns, and the syncer stays until
// that last write is over and its file synced, each sync being due at once.
StoreWriter::~StoreWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  writer_.join();
  syncer_.join();
}

void StoreWriter::setGuard(Guard guard) {
  std::lock_guard lock(mutex_);
  guard_ = std::move(guard);
}

void StoreWriter::submit(const std::string& file, Job job) {
  {
    std::lock_guard lock(mutex_);
    // A job already running has left the queue and is not dropped. With jobs for A and B waiting,
    // a new one for A leaves B, then A.
    std::erase_if(queue_, [&](const Pending& p) { return p.file == file; });
    queue_.push_back({file, std::move(job)});
  }
  changed_.notify_all();
}

bool StoreWriter::unwritten() const {
  std::lock_guard lock(mutex_);
  return !queue_.empty() || inJob_;
}

void StoreWriter::awaitWritten() {
  std::unique_lock lock(mutex_);
  // Waits on writing_, not inJob_, so done_ has returned too. Called from done_ on the writer's
  // thread, this would wait for itself.
  changed_.wait(lock, [this] { return queue_.empty() && !writing_; });
}

void StoreWriter::sync(const std::string& file) {
  {
    std::lock_guard lock(mutex_);
    unsynced(file);
  }
  changed_.notify_all();
}

void StoreWriter::syncSoon() {
  {
    std::lock_guard lock(mutex_);
    // Set only while something waits: the flag is cleared when a sync empties the list, so setting
    // it on an empty one would rob the next file of its gathering time.
    urgent_ = !unsynced_.empty();
  }
  changed_.notify_all();
}

std::vector<std::string> StoreWriter::flush() {
  std::unique_lock lock(mutex_);
  // A count rather than a flag, as several threads may flush at once; while it is above 0, dueSync
  // treats every listed file as due.
  ++flushing_;
  changed_.notify_all();
  changed_.wait(lock,
                [this] { return queue_.empty() && unsynced_.empty() && !writing_ && !syncing_; });
  --flushing_;
  std::vector<std::string> errors;
  for (const auto& e : errors_) errors.push_back(e.second);
  return errors;
}

std::vector<std::string> StoreWriter::errors() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> errors;
  for (const auto& e : errors_) errors.push_back(e.second);
  return errors;
}

std::uint64_t StoreWriter::writes() const {
  std::lock_guard lock(mutex_);
  return writes_;
}

std::uint64_t StoreWriter::syncs() const {
  std::lock_guard lock(mutex_);
  return syncs_;
}

std::optional<std::string> StoreWriter::perform(const Pending& p) {
  Guard guard;
  {
    std::lock_guard lock(mutex_);
    // Copied so that the guard runs without the lock, and setGuard may replace it meanwhile.
    guard = guard_;
  }
  if (guard) {
    // The guard's reason becomes the error of this write, and the job is not run.
    if (auto why = guard()) return why;
  }
  return p.job();
}

void StoreWriter::record(const std::string& file, const std::optional<std::string>& error) {
  if (error) {
    errors_[file] = *error;
  } else {
    errors_.erase(file);
  }
}

void StoreWriter::unsynced(const std::string& file) {
  // A file already listed keeps its due time, so a run of writes can't put its sync off again and
  // again.
  if (std::any_of(unsynced_.begin(), unsynced_.end(),
                  [&](const Unsynced& u) { return u.file == file; })) {
    return;
  }
  const auto last = lastSync_.find(file);
  const Clock::time_point now = Clock::now();
  // With a gather_ of 1000 ms and a last sync at 0 ms, a write at 300 ms is due at 1000, and one
  // at 5000 ms at once.
  unsynced_.push_back(
      {file, last == lastSync_.end() ? now : std::max(now, last->second + gather_)});
}

std::optional<std::size_t> StoreWriter::dueSync(Clock::time_point now) const {
  for (std::size_t i = 0; i < unsynced_.size(); ++i) {
    if (urgent_ || stopping_ || flushing_ > 0 || unsynced_[i].due <= now) return i;
  }
  return std::nullopt;
}

void StoreWriter::writeJobs() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return !queue_.empty() || stopping_; });
    // Reached with an empty queue only when stopping, so jobs still waiting are run first.
    if (queue_.empty()) return;
    Pending next = std::move(queue_.front());
    queue_.pop_front();
    writing_ = true;
    inJob_ = true;
    lock.unlock();
    FileHold old(next.file);
    const std::optional<std::string> error = perform(next);
    lock.lock();
    inJob_ = false;
    lock.unlock();
    if (done_) done_(next.file, error);
    lock.lock();
    // Cleared under the same lock that lists the file for its sync, so flush never sees a finished
    // write whose sync is not yet listed.
    writing_ = false;
    ++writes_;
    record(next.file, error);
    if (!error && InodeOf(next.file) != old.inode()) unsynced(next.file);
    changed_.notify_all();
    // The replaced version goes once the picture that waited for this write is on its way.
    lock.unlock();
    old.release();
    lock.lock();
  }
}

void StoreWriter::syncFiles() {
  std::unique_lock lock(mutex_);
  for (;;) {
    if (const auto due = dueSync(Clock::now())) {
      const std::string file = unsynced_[*due].file;
      // Taken off before the sync starts, so a write that lands during it lists the file again.
      unsynced_.erase(unsynced_.begin() + static_cast<std::ptrdiff_t>(*due));
      if (unsynced_.empty()) urgent_ = false;
      syncing_ = true;
      lock.unlock();
      std::optional<std::string> error = SyncFile(file);
      if (error) error = SaveFailedText(file, *error);
      // A sync that works keeps a version that may be older than a write that failed since:
      // only a write that works mends the file.
      if (error && done_) done_(file, error);
      lock.lock();
      syncing_ = false;
      ++syncs_;
      // Noted after a failed sync too, which is not tried again until the file is next listed.
      lastSync_[file] = Clock::now();
      if (error) record(file, error);
      changed_.notify_all();
      continue;
    }
    // The last write may still leave a file to sync.
    if (stopping_ && queue_.empty() && !writing_) return;
    if (unsynced_.empty()) {
      changed_.wait(lock);
    } else {
      // A copy: the list may grow, and move, while the lock is let go.
      const Clock::time_point due =
          std::min_element(unsynced_.begin(), unsynced_.end(),
                           [](const Unsynced& a, const Unsynced& b) { return a.due < b.due; })
              ->due;
      // A notification ends this wait early; the loop then looks afresh at what is due.
      changed_.wait_until(lock, due);
    }
  }
}

}  // namespace morva
