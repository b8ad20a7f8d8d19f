// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cerrno>

#include "store/files.h"

namespace morva {

// `state_` begins as Failed, so only the two early returns change it. `fd_` stays open only for
// First: there, holding the descriptor is holding the lock.
SingleInstance::SingleInstance(const QString& settingsDir, QObject* parent)
    : QObject(parent), folder_(settingsDir.toLocal8Bit().toStdString()) {
  const QByteArray path = settingsDir.toLocal8Bit();
  // Close-on-exec: a help viewer started from the game must not keep the lock.
  fd_ = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  int error = errno;
  if (fd_ >= 0) {
    int rc = 0;
    // LOCK_NB answers at once instead of waiting for the other copy; only a call interrupted by a
    // signal is repeated.
    while ((rc = ::flock(fd_, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (rc == 0) {
      state_ = State::First;
      return;
    }
    // Kept before close(), which may overwrite errno.
    error = errno;
    ::close(fd_);
    // The number may be reused after close(), so neither lost() nor the destructor may see it.
    fd_ = -1;
    if (error == EWOULDBLOCK) {
      state_ = State::AlreadyRunning;
      return;
    }
  }
  error_ = QCoreApplication::translate("SingleInstance",
                                       "Der Einstellungsordner „%1“ kann nicht gesperrt werden: %2")
               .arg(settingsDir, QString::fromStdString(GermanErrorText(error)));
}

std::optional<std::string> SingleInstance::lost() const {
  struct stat held {
  }, named{};
  // A deleted folder fails stat(); one replaced under the same name passes it but differs in inode
  // or device. Without a lock the text below is returned too.
  if (fd_ >= 0 && ::fstat(fd_, &held) == 0 && ::stat(folder_.c_str(), &named) == 0 &&
      held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
    return std::nullopt;
  }
  return QCoreApplication::translate("SingleInstance",
                                     "Der Einstellungsordner „%1“ ist verschoben oder gelöscht "
                                     "worden, während Morva lief. Damit keine andere Kopie von "
                                     "Morva überschrieben wird, wird nichts gespeichert, solange "
                                     "der Ordner fehlt.")
      .arg(QString::fromLocal8Bit(folder_.c_str()))
      .toStdString();
}

SingleInstance::~SingleInstance() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace morva
