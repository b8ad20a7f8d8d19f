// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts the core shows a player. Each is a German template with %1..%9 for its parts,
// looked up under a context by the translator the shell hands in (Qt's); with none it stays
// German. lupdate reads Wording(context, text) as a translate() call and MORVA_WORDING as
// QT_TRANSLATE_NOOP, so every such text lands in translations/*.ts.

#include <initializer_list>
#include <string>

// Marks a text in a table for translation; Wording() translates it where it is shown.
#define MORVA_WORDING(context, text) text

namespace morva {

// The translator: context and German text in, the text to show out (UTF-8).
using WordingTranslator = std::string (*)(const char* context, const char* german);
void SetWordingTranslator(WordingTranslator translator);

// The template german in the player's language.
std::string Wording(const char* context, const char* german);

// The template with %1..%9 replaced by parts, in order; "%%" is not special.
std::string Filled(const std::string& pattern, std::initializer_list<std::string> parts);

}  // namespace morva
