#include "store/profile.h"
#include "support/fakes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace morva {
namespace {

using namespace std::string_literals;

struct GetCase {
  const char* name;
  std::string file;
  const char* section;
  const char* key;
  std::optional<std::string> expected;
};

TEST(ProfileFile, GetFindsTrimmedValues) {
  const GetCase cases[] = {
      {"exact", "[Morva]\nSound=true\n", "Morva", "Sound", "true"},
      {"letter case of section and key", "[MORVA]\nsOuNd=true\n", "morva", "SOUND", "true"},
      {"umlaut key", "[Morva]\nRückseite=60\n", "Morva", "Rückseite", "60"},
      {"umlaut key, ASCII letters in other case", "[Morva]\nRüCKSEITE=60\n", "Morva", "rückseite",
       "60"},
      {"spaces around key and value", "[Morva]\n  Sound  =   true   \n", "Morva", "Sound", "true"},
      {"inner spaces kept", "[Morva]\nSpielername= Anna  Berg \n", "Morva", "Spielername",
       "Anna  Berg"},
      {"tabs are not trimmed", "[Morva]\nA=\tx\t\n", "Morva", "A", "\tx\t"},
      {"CRLF line", "[Morva]\r\nSound=true\r\n", "Morva", "Sound", "true"},
      {"no final line break", "[Morva]\nSound=true", "Morva", "Sound", "true"},
      {"byte order mark", "\xEF\xBB\xBF[Morva]\nA=1\n", "Morva", "A", "1"},
      {"value holding =", "[Morva]\nA=b=c\n", "Morva", "A", "b=c"},
      {"first of two", "[Morva]\nA=1\nA=2\n", "Morva", "A", "1"},
      {"spaced section header", "  [ Morva ]  \nA=1\n", "Morva", "A", "1"},
      {"empty value", "[Morva]\nA=   \n", "Morva", "A", std::nullopt},
      {"missing key", "[Morva]\nB=1\n", "Morva", "A", std::nullopt},
      {"missing section", "[Andere]\nA=1\n", "Morva", "A", std::nullopt},
      {"key of another section", "[Andere]\nA=1\n[Morva]\nB=2\n", "Morva", "A", std::nullopt},
      {"key before any section", "A=1\n[Morva]\n", "Morva", "A", std::nullopt},
      {"commented key", "[Morva]\n;A=1\n", "Morva", "A", std::nullopt},
      {"line without =", "[Morva]\nA\n", "Morva", "A", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ProfileFile::parse(c.file).get(c.section, c.key), c.expected) << c.name;
  }
}

TEST(ProfileFile, ValueIsCutTo254CharactersNotBytes) {
  std::string umlauts;
  for (int i = 0; i < 300; ++i) umlauts += "ä";
  const auto value = ProfileFile::parse("[Morva]\nA=" + umlauts + "\n").get("Morva", "A");
  ASSERT_TRUE(value);
  EXPECT_EQ(Utf8Length(*value), 254u);
  EXPECT_EQ(value->size(), 508u);

  const std::string exact(254, 'x');
  EXPECT_EQ(ProfileFile::parse("[Morva]\nA=" + exact + "y\n").get("Morva", "A"), exact);
}

struct SetCase {
  const char* name;
  std::string before;
  const char* key;
  const char* value;
  std::string after;
};

TEST(ProfileFile, SetReplacesInPlaceAndLeavesOtherLines) {
  const std::string foreign =
      "; Kommentar\n[Andere]\nSound=x\n\n[Morva]\nohne Gleichheitszeichen\nSound=false\n"
      "Unbekannt = 7 \nHs0=a\n[Letzte]\nq=1\n";
  const SetCase cases[] = {
      {"replaced in place", foreign, "Sound", "True",
       "; Kommentar\n[Andere]\nSound=x\n\n[Morva]\nohne Gleichheitszeichen\nSound=True\n"
       "Unbekannt = 7 \nHs0=a\n[Letzte]\nq=1\n"},
      {"added after the last key of the section", foreign, "Neu", "1",
       "; Kommentar\n[Andere]\nSound=x\n\n[Morva]\nohne Gleichheitszeichen\nSound=false\n"
       "Unbekannt = 7 \nHs0=a\nNeu=1\n[Letzte]\nq=1\n"},
      {"key written as given", "[morva]\nSOUND=false\n", "Sound", "True", "[morva]\nSound=True\n"},
      {"added after the last key, before blank lines and comments",
       "[Morva]\nA=1\n\n; c\n[B]\nx=1\n", "C", "3", "[Morva]\nA=1\nC=3\n\n; c\n[B]\nx=1\n"},
      {"section without keys", "[Morva]\n[B]\n", "A", "1", "[Morva]\nA=1\n[B]\n"},
      {"missing section appended", "[B]\nx=1\n", "A", "1", "[B]\nx=1\n[Morva]\nA=1\n"},
      {"missing section, no final line break", "[B]\nx=1", "A", "1", "[B]\nx=1\n[Morva]\nA=1\n"},
      {"empty file", "", "A", "1", "[Morva]\nA=1\n"},
      {"CRLF replaced", "[B]\r\nx=1\r\n[Morva]\r\nA=0\r\n", "A", "1",
       "[B]\r\nx=1\r\n[Morva]\r\nA=1\r\n"},
      {"CRLF added", "[Morva]\r\nA=0\r\n\r\n", "B", "2", "[Morva]\r\nA=0\r\nB=2\r\n\r\n"},
      {"CRLF added at the end without final line break", "[Morva]\r\nA=0", "B", "2",
       "[Morva]\r\nA=0\r\nB=2\r\n"},
      {"CRLF last line ending in its carriage return only", "[Morva]\r\nA=0\r", "B", "2",
       "[Morva]\r\nA=0\r\nB=2\r\n"},
      {"line breaks in a value", "[Morva]\n", "A", "x\ny\rz", "[Morva]\nA=x y z\n"},
      {"binary lines untouched", "\x01\x00\x7F\n[Morva]\nA=0\n"s, "A", "1",
       "\x01\x00\x7F\n[Morva]\nA=1\n"s},
  };
  for (const auto& c : cases) {
    ProfileFile f = ProfileFile::parse(c.before);
    f.set("Morva", c.key, c.value);
    EXPECT_EQ(f.serialize(), c.after) << c.name;
  }
}

TEST(ProfileFile, UntouchedFileSerializesAsItWas) {
  for (const std::string text : {"", "a", "a\n", "\n\n", "[x]\r\ny=1\r\n", "[x]\r\ny=1\nz\r\n"}) {
    EXPECT_EQ(ProfileFile::parse(text).serialize(), text);
  }
}

TEST(Encoding, Windows1252BecomesUtf8) {
  const struct {
    std::string bytes;
    std::string utf8;
  } cases[] = {
      {"R\xFC"
       "ckseite",
       "Rückseite"},
      {"\xC4\xD6\xDC\xE4\xF6\xFC\xDF", "ÄÖÜäöüß"},
      {"\x80", "€"},
      {"\x82\x84\x85\x8A\x8C\x8E", "‚„…ŠŒŽ"},
      {"\x91\x92\x93\x94\x96\x97\x99\x9A\x9C\x9E\x9F", "‘’“”–—™šœžŸ"},
      {"\x81\x8D\x8F\x90\x9D", "\u0081\u008D\u008F\u0090\u009D"},
      {"\xA0\xFF", "\u00A0ÿ"},
      {"plain ASCII", "plain ASCII"},
      {"schon UTF-8: ä€", "schon UTF-8: ä€"},
  };
  for (const auto& c : cases) EXPECT_EQ(ToUtf8(c.bytes), c.utf8) << c.utf8;
}

TEST(Encoding, ValidUtf8IsStrict) {
  const struct {
    std::string bytes;
    bool valid;
  } cases[] = {
      {"", true},
      {"ä€🂡", true},
      {"\xC3", false},              // cut short
      {"\xC0\xAF", false},          // overlong
      {"\xE0\x80\xAF", false},      // overlong
      {"\xED\xA0\x80", false},      // surrogate
      {"\xF4\x90\x80\x80", false},  // past U+10FFFF
      {"\xC3\x28", false},          // no continuation
      {"\xFC", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << c.bytes;
}

TEST(Encoding, Windows1252FileReadsItsUmlautKeys) {
  const ProfileFile f = ProfileFile::parse(
      "[Morva]\r\nSpielername=J\xF6rg \x80\r\nR\xFC"
      "ckseite=60\r\n");
  EXPECT_EQ(f.get("Morva", "Rückseite"), "60");
  EXPECT_EQ(f.get("Morva", "Spielername"), "Jörg €");
  EXPECT_EQ(f.serialize(), "[Morva]\r\nSpielername=Jörg €\r\nRückseite=60\r\n");
}

TEST(Encoding, CountsAndCutsByCodePoint) {
  EXPECT_EQ(Utf8Length("Jörg"), 4u);
  EXPECT_EQ(Utf8Length("🂡€"), 2u);
  EXPECT_EQ(Utf8Prefix("Jörg", 2), "Jö");
  EXPECT_EQ(Utf8Prefix("€€€", 2), "€€");
  EXPECT_EQ(Utf8Prefix("ab", 5), "ab");
  EXPECT_EQ(Utf8Prefix("ab", 0), "");
}

class TempFolder {
 public:
  TempFolder() {
    std::string templ = (std::filesystem::temp_directory_path() / "morva-profile-XXXXXX").string();
    path = mkdtemp(templ.data());
  }
  ~TempFolder() { std::filesystem::remove_all(path); }
  std::string path;
};

TEST(WriteFileAtomic, ReplacesTheWholeFileKeepingItsMode) {
  TempFolder dir;
  const std::string path = dir.path + "/Morva.ini";
  ASSERT_EQ(WriteFileAtomic(path, "erste Fassung, länger als die zweite\n"), std::nullopt);
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u);
  chmod(path.c_str(), 0600);

  ASSERT_EQ(WriteFileAtomic(path, "zweite\n"), std::nullopt);
  EXPECT_EQ(test::Slurp(path), "zweite\n");
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path), {}), 1);

  int error = 0;
  EXPECT_EQ(ReadFileBytes(path, error), "zweite\n");
  EXPECT_EQ(ReadFileBytes(dir.path + "/fehlt.ini", error), std::nullopt);
  EXPECT_EQ(error, ENOENT);
}

TEST(WriteFileAtomic, MissingFolderFailsInGerman) {
  EXPECT_EQ(WriteFileAtomic("/nonexistent-morva-folder/Morva.ini", "x"),
            "Die Datei oder der Ordner ist nicht vorhanden");
}

}  // namespace
}  // namespace morva
