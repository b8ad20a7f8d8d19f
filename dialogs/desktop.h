// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program asks of the desktop: the mail program and the help viewer.

#include <QString>
#include <QStringList>

namespace morva {

class Desktop {
 public:
  virtual ~Desktop() = default;
  // Hands a URL (e.g. "mailto:...") to the desktop; false when nothing takes it.
  virtual bool openUrl(const QString& url) = 0;
  // The full path of a program on PATH, or empty.
  virtual QString findProgram(const QString& name) = 0;
  // Starts a program without waiting for it; false when it cannot start.
  virtual bool startDetached(const QString& program, const QStringList& arguments,
                             const QString& workingFolder) = 0;
};

class QtDesktop : public Desktop {
 public:
  bool openUrl(const QString& url) override;
  QString findProgram(const QString& name) override;
  bool startDetached(const QString& program, const QStringList& arguments,
                     const QString& workingFolder) override;
};

}  // namespace morva
