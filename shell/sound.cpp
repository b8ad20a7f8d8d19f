// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/sound.h"

#include <QLibrary>
#include <QtGlobal>

#include "sound/module.h"

namespace morva {

ModuleSound::ModuleSound(const QString& modulePath, const QString& folder)
    : modulePath_(modulePath), folder_(folder) {}

// The output's effects go first; the module itself stays loaded to the end of the process.
ModuleSound::~ModuleSound() {
  output_.reset();
  if (loading_.valid()) loading_.wait();
}

void ModuleSound::load() {
  if (loading_.valid() || asked_) return;
  loading_ = std::async(std::launch::async, [path = modulePath_, this]() -> Make {
    QLibrary library(path);
    const auto make = reinterpret_cast<Make>(library.resolve(kMakeSoundSymbol));
    if (!make) error_ = library.errorString();
    return make;
  });
}

Sound* ModuleSound::output() {
  if (asked_) return output_.get();
  load();
  asked_ = true;
  // Made here, in the window's thread: the effects live in its event loop.
  if (const Make make = loading_.get()) {
    output_.reset(make(folder_.toUtf8().constData()));
  } else {
    qWarning("Morva plays no sound: %s", qUtf8Printable(error_));
  }
  return output_.get();
}

void ModuleSound::playWave(const std::string& fileName) {
  if (Sound* out = output()) out->playWave(fileName);
}

void ModuleSound::playShuffle() {
  if (Sound* out = output()) out->playShuffle();
}

}  // namespace morva
