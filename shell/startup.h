// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// From launch until the main window is ready.

#include <QString>
#include <memory>

#include "shell/main_window.h"

namespace morva {

// How a start-up ended when it gave no window.
enum class StartUpEnd { Ready, AlreadyRunning, Failed };

// Runs start-up for the program in appDir: finds the settings folder, takes its lock, and makes
// the window, which then holds the lock. Returns the window ready to show, or nothing after the
// "läuft bereits" warning or the start-up error box (the program then ends, writing no
// settings); end tells which.
std::unique_ptr<MainWindow> StartUp(const QString& appDir, const Platform& platform = {},
                                    StartUpEnd* end = nullptr);

// The text of a start-up failure, shown with no icon and the program title.
void ShowStartUpError(const QString& description);

}  // namespace morva
