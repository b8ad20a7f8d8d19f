#pragma once
// From launch until the main window is ready.

#include <QString>
#include <memory>

#include "shell/morvamain.h"

namespace morva {

// Runs start-up for the program in appDir. Returns the window ready to show, or nothing after
// the start-up error box has been shown (the program then ends, writing no settings).
std::unique_ptr<Morvamain> StartUp(const QString& appDir, const Platform& platform = {});

// The text of a start-up failure, shown with no icon and the program title.
void ShowStartUpError(const QString& description);

}  // namespace morva
