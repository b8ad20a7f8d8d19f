// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a win tells the player: the status line says it in words once the board is back, with
// how close it came to the deal's shortest way, and the list marks the entry it made. The
// shortest way is searched from the deal's start while the game is played; an own win counts
// it in the statistics once it is proven.

#include <QObject>
#include <optional>

#include "board/saver.h"
#include "session/session.h"
#include "shell/shortest_way.h"
#include "store/settings.h"

namespace morva {

class BoardWidget;
class PaintGate;

class WinReport : public QObject, public SessionListener {
  Q_OBJECT

 public:
  // Listens to the game's session from now on; the session must not outlive this object's use.
  WinReport(Session& session, const Settings& settings, Saver& saver, BoardWidget& board,
            PaintGate& gate, QObject* parent);

  void outcome(const Session& session, const Outcome& o) override;
  // The list's place the win on the table entered, if it entered one.
  std::optional<int> markedPlace() const { return marked_; }

 private:
  struct Win {
    int moves = 0;
    std::int64_t seconds = 0;
    bool counted = false;  // its shortest way is in the statistics
  };
  void search(const Position& start);
  void found(const std::optional<ShortestWay>& way);
  void countAndSay();

  Session& session_;
  const Settings& settings_;
  Saver& saver_;
  BoardWidget& board_;
  PaintGate& gate_;
  ShortestWayTask task_;
  std::optional<Position> start_;    // the start of the game on the table
  std::optional<Position> waiting_;  // a start whose search waits for the deal's picture
  std::optional<ShortestWay> way_;
  std::optional<Win> win_;
  std::optional<int> marked_;
};

}  // namespace morva
