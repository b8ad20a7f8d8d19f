// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// morva-solve speaks the game's languages, chosen as the game chooses: the first language the
// environment asks for (LANGUAGE, else LC_ALL, LC_MESSAGES or LANG) that is English or German;
// German when it asks for none of them or for the C locale.

#include <string>

namespace morva::tools {

enum class Language { German, English };

// From an environment; `get` is getenv or a stand-in.
Language LanguageOf(const char* (*get)(const char* name));

void SetLanguage(Language language);
Language CurrentLanguage();

// The text in the language set.
const char* Say(const char* german, const char* english);

// A number with `digits` decimals, with the decimal comma in German.
std::string Fixed(double value, int digits);

}  // namespace morva::tools
