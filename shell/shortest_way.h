// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A deal's shortest way: the fewest card moves its start can be won in, searched off the
// user-interface thread while the game is played, so that a win is never kept waiting for it.

#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

#include "game/position.h"

namespace morva {

struct ShortestWay {
  int moves = 0;        // card moves from the deal, as the game counts them
  bool proven = false;  // none is shorter; otherwise the fewest found, an upper bound
  bool operator==(const ShortestWay&) const = default;
};

// The proof behind it, the one "&Lösbar?" gives (ProveShortestWay), on the caller's thread;
// nothing when it found no way or was stopped.
std::optional<ShortestWay> FindShortestWay(const Position& start, std::stop_token stop);

// One search at a time; starting another stops the one before, and the event loop never waits
// for one to end.
class ShortestWayTask : public QObject {
  Q_OBJECT

 public:
  using Done = std::function<void(const std::optional<ShortestWay>&)>;

  explicit ShortestWayTask(QObject* parent = nullptr);
  ~ShortestWayTask() override;

  // `done` runs on this object's thread, unless the search was stopped or replaced first.
  void start(const Position& start, Done done);
  void stop();

 private:
  struct Search;
  struct Worker {
    std::shared_ptr<Search> search;
    std::jthread thread;
  };
  std::vector<Worker> workers_;
  std::shared_ptr<Search> current_;
};

}  // namespace morva
