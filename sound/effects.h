// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sound output through QSoundEffect. Effects are made on first use and kept, so a card painted
// again while its snap still sounds just restarts the snap. This lives in the sound module
// (sound/module.cpp), which the program loads once its first frame is out.

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "board/seams.h"

class QSoundEffect;
class QUrl;

namespace morva {

class QtSound : public Sound {
 public:
  // Plays the files of the folder given (the program's data folder).
  explicit QtSound(const QString& folder);
  ~QtSound() override;
  void playWave(const std::string& fileName) override;
  void playShuffle() override;

  static constexpr const char* kShuffle = "qrc:/sounds/shuffle.wav";
  // The effect made for a file name (or kShuffle), null before its first play.
  const QSoundEffect* effectFor(const std::string& name) const;

 private:
  void play(const QString& key, const std::function<QUrl()>& source);

  QString folder_;
  std::map<QString, std::unique_ptr<QSoundEffect>> effects_;
};

}  // namespace morva
