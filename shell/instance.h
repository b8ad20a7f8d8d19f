// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Refuses a second running copy that shares the settings folder.

#include <QObject>
#include <QString>
#include <optional>
#include <string>

namespace morva {

class SingleInstance : public QObject {
  Q_OBJECT

 public:
  enum class State { First, AlreadyRunning, Failed };

  // An advisory lock (flock) on the folder that holds Morva.ini: the kernel drops it when the
  // copy that holds it ends in any way, so no lock is ever left behind.
  explicit SingleInstance(const QString& settingsDir, QObject* parent = nullptr);
  ~SingleInstance() override;
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  State state() const { return state_; }
  bool isFirst() const { return state_ == State::First; }
  // Why the lock could not be taken when state() is Failed, in German.
  const QString& error() const { return error_; }
  // Nothing while the folder's name still leads to the locked folder; else (it was renamed,
  // moved or deleted, and another copy may hold the lock of a new folder of that name) why
  // nothing may be saved there any more. Safe on any thread.
  std::optional<std::string> lost() const;

 private:
  std::string folder_;
  int fd_ = -1;
  State state_ = State::Failed;
  QString error_;
};

}  // namespace morva
