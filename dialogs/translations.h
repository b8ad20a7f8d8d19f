// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language the game speaks. German is the source language and the default (also under C
// and POSIX); another one is spoken when the system asks for it and its translation is built in
// (translations/morva_<code>.ts becomes :/i18n/morva_<code>.qm). Qt's own texts follow.

#include <QString>

class QCoreApplication;

namespace morva {

// The language the system asks for, as a code ("de", "en"): the first of the system's UI
// languages that has a built-in translation, German when German, C or none comes first.
QString WantedLanguage();

// Installs the game's and Qt's translations for WantedLanguage() on the application and hands
// the core its translator; false when Qt's translations for a language other than English
// are not on the system.
bool LoadQtTranslations(QCoreApplication& app);

// The language LoadQtTranslations() chose; "de" before it ran.
QString GameLanguage();

}  // namespace morva
