// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/help.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "dialogs/data_dir.h"
#include "dialogs/desktop.h"
#include "dialogs/placement.h"
#include "dialogs/translations.h"
#include "dialogs/window_keys.h"

namespace morva {

// Builds a help window around one text browser and picks its page once, during construction, so a
// later change of language does not reach an open window. If no page is found, the window still
// opens and names the path it looked for. It deletes itself on close, so a plain pointer to it
// goes stale then.
HelpWindow::HelpWindow(const QString& appDir, QWidget* owner) : QWidget(owner, Qt::Window) {
  setObjectName(QStringLiteral("HelpWindow"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QCoreApplication::translate("Help", "Morva – Hilfe"));
  resize(720, 600);
  browser_ = new QTextBrowser(this);
  browser_->setObjectName(QStringLiteral("browser"));
  browser_->setOpenExternalLinks(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  AddDialogKeys(this, nullptr);
  // German lies in help/ itself, another language's page in help/<code>/ when there is one.
  const QDir help(DataFolder(appDir) + QStringLiteral("help"));
  const QString own = help.filePath(GameLanguage() + QStringLiteral("/index.html"));
  // With the language "fr", help/fr/index.html is taken if it exists, else help/index.html; "de"
  // goes straight to help/index.html.
  const QString index = GameLanguage() != QLatin1String("de") && QFileInfo::exists(own)
                            ? own
                            : help.filePath(QStringLiteral("index.html"));
  if (QFileInfo::exists(index)) {
    browser_->setSource(QUrl::fromLocalFile(index));
  } else {
    browser_->setPlainText(
        QCoreApplication::translate("Help", "Die Hilfe ist nicht installiert: %1 fehlt.")
            .arg(index));
  }
}

}  // namespace morva
