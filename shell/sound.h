// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's sound: the sound module (sound/), loaded on a thread of its own. The module
// brings the audio stack with it, whose libraries would cost every start several milliseconds
// before the first frame; loaded once that frame is out, they cost it nothing.

#include <QString>
#include <future>
#include <memory>
#include <string>

#include "board/seams.h"

namespace morva {

class ModuleSound : public Sound {
 public:
  // The module's file and the folder of the sounds it plays.
  ModuleSound(const QString& modulePath, const QString& folder);
  ~ModuleSound() override;

  // Starts loading the module in the background; once is enough, later calls do nothing.
  void load();
  // The first play waits for the load (starting it if need be); without a module, or with one
  // that will not load, nothing sounds.
  void playWave(const std::string& fileName) override;
  void playShuffle() override;

  // The module's output once loaded, or null; why it is null, after a load that failed.
  Sound* output();
  const QString& error() const { return error_; }

 private:
  using Make = Sound* (*)(const char* folderUtf8);

  QString modulePath_;
  QString folder_;
  std::future<Make> loading_;
  bool asked_ = false;
  std::unique_ptr<Sound> output_;
  QString error_;
};

}  // namespace morva
