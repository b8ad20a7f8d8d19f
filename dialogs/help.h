// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's own help: HTML beside the program, shown in a window of its own when no help
// viewer can show morva.chm.

#include <QWidget>

class QTextBrowser;

namespace morva {

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  HelpWindow(const QString& appDir, QWidget* owner);
  QTextBrowser* browser() const { return browser_; }

 private:
  QTextBrowser* browser_ = nullptr;
};

}  // namespace morva
