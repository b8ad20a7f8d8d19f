// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cerrno>

#include "store/files.h"

namespace morva {

// Locks the settings folder itself without waiting, and holds the lock through the open descriptor
// for as long as the object lives.
SingleInstance::SingleInstance(const QString& settingsDir, QObject* parent) : QObject(parent) {
  const QByteArray path = settingsDir.toLocal8Bit();
  // Close-on-exec: a help viewer started from the game must not keep the lock.
  fd_ = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  int error = errno;
  if (fd_ >= 0) {
    int rc = 0;
    while ((rc = ::flock(fd_, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (rc == 0) {
      // fd_ stays open from here on: closing it would release the lock.
      state_ = State::First;
      return;
    }
    // Taken before close, which may overwrite errno.
    error = errno;
    ::close(fd_);
    fd_ = -1;
    if (error == EWOULDBLOCK) {
      state_ = State::AlreadyRunning;
      return;
    }
  }
  // Reached when open failed, or flock failed for a reason other than a held lock; state_ keeps
  // its initial Failed.
  error_ = QCoreApplication::translate("SingleInstance",
                                       "Der Einstellungsordner „%1“ kann nicht gesperrt werden: %2")
               .arg(settingsDir, QString::fromStdString(GermanErrorText(error)));
}

SingleInstance::~SingleInstance() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace morva
