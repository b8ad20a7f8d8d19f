#pragma once
// A logout, a shutdown or Ctrl+C in a terminal ends the game the way its close box does.

class QWidget;

namespace morva {

// SIGTERM, SIGHUP and SIGINT close the window from the event loop (the handler only writes a
// byte into a pipe), so its shut-down saves the settings.
void CloseOnSignals(QWidget* window);

}  // namespace morva
