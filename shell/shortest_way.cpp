// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/shortest_way.h"

#include <QMetaObject>
#include <atomic>

#include "assistant/shortest_way.h"

namespace morva {

std::optional<ShortestWay> FindShortestWay(const Position& start, std::stop_token stop) {
  // The proof "Lösbar?" gives, so the number after a win and the box's never disagree.
  const SolveResult r = ProveShortestWay(start, stop);
  if (r.verdict != SolveVerdict::Winnable || stop.stop_requested()) return std::nullopt;
  return ShortestWay{start.moves + r.cardMoves, r.shortest};
}

struct ShortestWayTask::Search {
  std::stop_source stop;
  std::atomic<bool> finished{false};
};

ShortestWayTask::ShortestWayTask(QObject* parent) : QObject(parent) {}

ShortestWayTask::~ShortestWayTask() {
  for (Worker& w : workers_) w.search->stop.request_stop();
  // A search looks at its stop every few hundred positions: these joins are short.
  workers_.clear();
}

void ShortestWayTask::start(const Position& start, Done done) {
  stop();
  // Only searches that have ended are joined here.
  std::erase_if(workers_, [](const Worker& w) { return w.search->finished.load(); });
  auto search = std::make_shared<Search>();
  current_ = search;
  // The destructor joins every worker, so `this` outlives them; a call posted to it and not yet
  // delivered is dropped with it.
  std::jthread worker([this, search, start, done = std::move(done)] {
    const std::optional<ShortestWay> way = FindShortestWay(start, search->stop.get_token());
    if (!search->stop.stop_requested()) {
      QMetaObject::invokeMethod(
          this,
          [this, search, way, done] {
            if (current_ != search) return;
            current_.reset();
            done(way);
          },
          Qt::QueuedConnection);
    }
    search->finished = true;
  });
  workers_.push_back(Worker{search, std::move(worker)});
}

void ShortestWayTask::stop() {
  if (current_) current_->stop.request_stop();
  current_.reset();
}

}  // namespace morva
