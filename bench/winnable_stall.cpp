// SPDX-License-Identifier: GPL-3.0-or-later
// Does "Lösbarkeit anzeigen" stall play? The real main window, offscreen, in a temporary
// program folder, plays solved games move by move, one action every 20 ms as a quick player
// makes them; a 1 ms precise timer on the user-interface thread records the gap between each
// two of its ticks. Two phases over the same moves: the option off, then on (a search after
// every action on its own solver thread).
//
//   winnable_stall [DEALS]   the deals played, from 1, default 10

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/gap_meter.h"
#include "board/deal.h"
#include "game/deal_number.h"
#include "game/rules.h"
#include "shell/main_window.h"
#include "shell/startup.h"

namespace {

using namespace morva;
using bench::Wait;

struct Game1 {
  std::uint32_t deal;
  std::vector<Move> moves;
};

// Plays every game's moves, one action per 20 ms; the number of actions, and of those after
// which the line had its verdict within the 20 ms.
std::pair<int, int> Play(MainWindow& w, const std::vector<Game1>& games) {
  MainWindow& g = w;
  int actions = 0, answers = 0;
  for (const Game1& game : games) {
    DealFromDeck(g.session(), g.settings(), g.random(), DealDeck(game.deal), game.deal);
    for (const Move& m : game.moves) {
      m.kind == MoveKind::Card ? (void)g.actions().playMove(m) : g.actions().stockClick();
      ++actions;
      Wait(20);
      if (w.board()->statusNotes().winnable != QStringLiteral("?") &&
          !w.board()->statusNotes().winnable.isEmpty())
        ++answers;
    }
    g.victory().stopFirst();
  }
  return {actions, answers};
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int deals = argc > 1 ? std::atoi(argv[1]) : 10;
  std::vector<Game1> games;
  for (int d = 1; d <= deals; ++d) {
    const auto deal = static_cast<std::uint32_t>(d);
    const SolveResult r =
        Solve(DealPosition(DealDeck(deal)), SolveGoal::AnySolution, SolveBudget{3000});
    if (r.verdict == SolveVerdict::Winnable) games.push_back(Game1{deal, r.moves});
  }
  QTemporaryDir dir;
  auto window = StartUp(dir.path());
  if (!window) return 1;
  window->show();
  window->set(Switch::Sound, false);
  window->settings().playerName = "Bench";
  bench::GapMeter meter;
  for (const bool on : {false, true}) {
    if (window->action("mnuloesbarkeit")->isChecked() != on)
      window->action("mnuloesbarkeit")->trigger();
    Wait(100);
    meter.begin();
    const auto [actions, answers] = Play(*window, games);
    const bench::Gaps g = meter.end();
    std::printf(
        "%-4s actions %5d, answers %5d, ticks %6zu, gap median %.3f ms, 99th %.3f ms, 99.9th "
        "%.3f ms, longest %.3f ms (%.3f ms on this thread)\n",
        on ? "on" : "off", actions, answers, g.ticks, g.median, g.p99, g.p999, g.longest,
        g.longestCpu);
    std::fflush(stdout);
  }
  window->close();
  return 0;
}
