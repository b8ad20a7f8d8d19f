#include "shell/instance.h"

#include <QCryptographicHash>
#include <QDir>

namespace morva {

SingleInstance::SingleInstance(const QString& appDir) {
  const QByteArray key =
      QCryptographicHash::hash(QDir(appDir).canonicalPath().toUtf8(), QCryptographicHash::Sha1)
          .toHex()
          .left(16);
  // The lock lives outside the program folder, which may be read-only.
  const QString path =
      QDir::temp().filePath(QStringLiteral("morva-%1.lock").arg(QString::fromLatin1(key)));
  lock_ = std::make_unique<QLockFile>(path);
  lock_->setStaleLockTime(0);
  first_ = lock_->tryLock(0);
}

}  // namespace morva
