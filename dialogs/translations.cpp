// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "cards/wording.h"

namespace morva {

namespace {

// Picks the game's language from the system's list and installs the translators for it.
// LoadQtTranslations() keeps the choice in chosen, which GameLanguage() reports. It has to run
// before windows are built, because their constructors fetch the translated texts once.
const QString kSourceLanguage = QStringLiteral("de");
QString chosen = kSourceLanguage;

QString OwnTranslation(const QString& code) {
  return QStringLiteral(":/i18n/morva_%1.qm").arg(code);
}

std::string CoreWording(const char* context, const char* german) {
  return QCoreApplication::translate(context, german).toStdString();
}

bool Install(QCoreApplication& app, const QString& file, const QString& folder = {}) {
  // The application owns the translator, which must stay alive while it is installed.
  auto* translator = new QTranslator(&app);
  if (!translator->load(file, folder)) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace

QString WantedLanguage() {
  for (const QString& ui : QLocale::system().uiLanguages()) {
    // Only the language part counts: "de-AT" and "de_AT" both become "de".
    const QString code =
        ui.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
    if (code.isEmpty() || code == kSourceLanguage || code == QLatin1String("c") ||
        code == QLatin1String("posix")) {
      // German ends the search even if a translated language follows. A language without a
      // translation is passed over: "fr", "en" gives "en" if only that one is built in.
      break;
    }
    if (QFile::exists(OwnTranslation(code))) return code;
  }
  return kSourceLanguage;
}

bool LoadQtTranslations(QCoreApplication& app) {
  chosen = WantedLanguage();
  if (chosen != kSourceLanguage) Install(app, OwnTranslation(chosen));
  SetWordingTranslator(&CoreWording);
  // Qt's own texts are English already; its English file is empty and does not load.
  return Install(app, QStringLiteral("qtbase_") + chosen,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
         chosen == QLatin1String("en");
}

QString GameLanguage() {
  return chosen;
}

}  // namespace morva
