// SPDX-License-Identifier: GPL-3.0-or-later
#include "solve_language.h"

#include <cstdio>
#include <string_view>

namespace morva::tools {

namespace {

// Picks German or English from the environment and words texts and numbers accordingly. The choice
// is one variable shared by the whole process: LanguageOf only computes it, SetLanguage stores it,
// and Say and Fixed read it, giving German until then.
Language chosen = Language::German;

// "en_GB.UTF-8" -> "en"; "C.UTF-8" -> "c".
std::string Code(std::string_view locale) {
  std::string code;
  for (const char c : locale) {
    if (c == '_' || c == '-' || c == '.' || c == '@') break;
    code += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
  return code;
}

}  // namespace

Language LanguageOf(const char* (*get)(const char* name)) {
  std::string_view list;
  if (const char* languages = get("LANGUAGE"); languages && *languages) {
    list = languages;
  } else {
    // The first variable that is not empty decides alone.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
      if (const char* value = get(name); value && *value) {
        list = value;
        break;
      }
    }
  }
  while (!list.empty()) {
    const std::size_t colon = list.find(':');
    const std::string code = Code(list.substr(0, colon));
    if (code == "en") return Language::English;
    // German, C, POSIX or an empty entry ends the search, while other languages are skipped:
    // "fr:en" gives English, "fr:de:en" German.
    if (code.empty() || code == "de" || code == "c" || code == "posix") break;
    list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
  }
  return Language::German;
}

void SetLanguage(Language language) {
  chosen = language;
}

Language CurrentLanguage() {
  return chosen;
}

const char* Say(const char* german, const char* english) {
  return chosen == Language::English ? english : german;
}

std::string Fixed(double value, int digits) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", digits, value);
  std::string s = text;
  if (chosen == Language::German) {
    // 1234.5 with one digit becomes "1234,5".
    for (char& c : s) c = c == '.' ? ',' : c;
  }
  return s;
}

}  // namespace morva::tools
