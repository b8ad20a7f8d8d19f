// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/effects.h"

#include <QDir>
#include <QSoundEffect>
#include <QUrl>

namespace morva {

QtSound::QtSound(const QString& folder) : folder_(folder) {}
QtSound::~QtSound() = default;

void QtSound::playWave(const std::string& fileName) {
  const QString name = QString::fromStdString(fileName);
  // A deal plays dozens: the file's address is made once, with its effect.
  if (const auto found = effects_.find(name); found != effects_.end()) {
    found->second->play();
    return;
  }
  play(name, QUrl::fromLocalFile(QDir(folder_).absoluteFilePath(name)));
}

void QtSound::playShuffle() {
  const QString url = QString::fromLatin1(kShuffle);
  play(url, QUrl(url));
}

const QSoundEffect* QtSound::effectFor(const std::string& name) const {
  const auto found = effects_.find(QString::fromStdString(name));
  return found == effects_.end() ? nullptr : found->second.get();
}

// Loading runs in the background; a play asked for meanwhile starts once the sound is in. A file
// that is missing or unreadable leaves the effect in error, and playing it does nothing.
void QtSound::play(const QString& key, const QUrl& source) {
  auto& effect = effects_[key];
  if (!effect) {
    effect = std::make_unique<QSoundEffect>();
    effect->setSource(source);
  }
  effect->play();
}

}  // namespace morva
