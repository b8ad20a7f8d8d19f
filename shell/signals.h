// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A logout, a shutdown or Ctrl+C in a terminal ends the game as its close box does, but asks
// nothing: there may be nobody to answer.

#include <functional>

class QObject;

namespace morva {

// SIGTERM, SIGHUP, SIGINT, SIGUSR1 and SIGUSR2 call `close` from the event loop (the handler
// only writes a byte into a pipe), so the shut-down saves the files. SIGPIPE is ignored.
void CloseOnSignals(QObject* owner, std::function<void()> close);

}  // namespace morva
