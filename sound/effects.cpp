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
  play(name, [&] { return QUrl::fromLocalFile(QDir(folder_).absoluteFilePath(name)); });
}

void QtSound::playShuffle() {
  const QString url = QString::fromLatin1(kShuffle);
  play(url, [&] { return QUrl(url); });
}

const QSoundEffect* QtSound::effectFor(const std::string& name) const {
  const auto found = effects_.find(QString::fromStdString(name));
  return found == effects_.end() ? nullptr : found->second.get();
}

// Loading runs in the background; a play asked for meanwhile starts once the sound is in. A file
// that is missing or unreadable leaves the effect in error, and playing it does nothing. A deal
// plays dozens, so a file's address is made only with its effect.
void QtSound::play(const QString& key, const std::function<QUrl()>& source) {
  auto& effect = effects_[key];
  if (!effect) {
    effect = std::make_unique<QSoundEffect>();
    effect->setSource(source());
  }
  effect->play();
}

}  // namespace morva
