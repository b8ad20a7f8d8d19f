// SPDX-License-Identifier: GPL-3.0-or-later
// The core's texts: templates filled in order, German until a translator is set, and the
// translator's words (in its order of the parts) once it is.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "board/card_names.h"
#include "cards/wording.h"
#include "store/files.h"

namespace morva {
namespace {

TEST(Wording, FillsEachPartWhereItsNumberStands) {
  const struct {
    const char* pattern;
    std::initializer_list<std::string> parts;
    const char* filled;
  } cases[] = {
      {"%1 %2", {"Herz", "Sieben"}, "Herz Sieben"},
      {"%2 of %1", {"Hearts", "Seven"}, "Seven of Hearts"},
      {"„%1“: %2 (%1)", {"/a", "x"}, "„/a“: x (/a)"},
      {"50 % und %3", {"a", "b"}, "50 % und %3"},  // no such part: left as it stands
      {"%1%", {"33,3"}, "33,3%"},
      {"%9", {"1", "2", "3", "4", "5", "6", "7", "8", "neun"}, "neun"},
      {"%1", {"%2"}, "%2"},  // a part is not filled again
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Filled(c.pattern, c.parts), c.filled) << c.pattern;
  }
}

std::string Shouting(const char* context, const char* german) {
  if (std::strcmp(context, "CardNames") == 0 && std::strcmp(german, "%1 %2") == 0) return "%2/%1";
  return std::string(german) + "!";
}

TEST(Wording, GermanWithoutATranslatorTheTranslatorsWordsWithOne) {
  SetWordingTranslator(nullptr);
  EXPECT_EQ(CardName(4 * 6 + 2), "Herz Sieben");
  EXPECT_EQ(GermanErrorText(ENOSPC), "Auf dem Datenträger ist kein Platz mehr frei");
  EXPECT_EQ(GermanErrorText(12345), "Systemfehler Nr. 12345");
  SetWordingTranslator(&Shouting);
  EXPECT_EQ(CardName(4 * 6 + 2), "Sieben!/Herz!");
  EXPECT_EQ(GermanErrorText(12345), "Systemfehler Nr. 12345!");
  SetWordingTranslator(nullptr);
  EXPECT_EQ(CardName(0), "Kreuz Ass");
}

}  // namespace
}  // namespace morva
