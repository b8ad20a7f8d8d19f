// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/writer.h"

#include <algorithm>

namespace morva {

// worker_ is the last member, so the mutex, the queue and the flags exist before run() first
// touches them.
StoreWriter::StoreWriter(Done done) : done_(std::move(done)), worker_([this] { run(); }) {}

StoreWriter::~StoreWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  worker_.join();
}

void StoreWriter::submit(const std::string& file, Job job) {
  {
    std::lock_guard lock(mutex_);
    const auto waiting = std::find_if(queue_.begin(), queue_.end(),
                                      [&](const Pending& p) { return p.file == file; });
    if (waiting != queue_.end()) {
      // The new job takes over the old one's place in the queue. A job already running has left
      // the queue, so a save for its file is queued anew.
      waiting->job = std::move(job);
    } else {
      queue_.push_back({file, std::move(job)});
    }
  }
  // The worker and flush() wait on the same condition, so waking just one could wake the wrong
  // one.
  changed_.notify_all();
}

std::vector<std::string> StoreWriter::flush() {
  std::unique_lock lock(mutex_);
  // run() takes a job off the queue before running it, so an empty queue alone could still mean a
  // write in progress.
  changed_.wait(lock, [this] { return queue_.empty() && !busy_; });
  std::vector<std::string> errors;
  for (const auto& e : errors_) errors.push_back(e.second);
  return errors;
}

std::uint64_t StoreWriter::writes() const {
  std::lock_guard lock(mutex_);
  return writes_;
}

void StoreWriter::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping, and everything is written
    Pending next = std::move(queue_.front());
    queue_.pop_front();
    busy_ = true;
    lock.unlock();
    // The lock is open here, so submit() need not wait for a running job. done_ may call submit()
    // but not flush(), which would wait for busy_ to clear on this very thread.
    const std::optional<std::string> error = next.job();
    if (done_) done_(next.file, error);
    lock.lock();
    busy_ = false;
    // Failed jobs count too.
    ++writes_;
    const auto known = std::find_if(errors_.begin(), errors_.end(),
                                    [&](const auto& e) { return e.first == next.file; });
    if (error) {
      if (known != errors_.end()) {
        known->second = *error;
      } else {
        errors_.emplace_back(next.file, *error);
      }
    } else if (known != errors_.end()) {
      errors_.erase(known);
    }
    changed_.notify_all();
  }
}

}  // namespace morva
