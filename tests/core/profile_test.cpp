// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/profile.h"
#include "support/fakes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace morva {
namespace {

using namespace std::string_literals;

// Tests reading, changing and saving the INI settings file, from raw bytes to the file on disk.
// ProfileFile::parse decodes the bytes line by line, get and set work on sections and keys, and
// serialize gives back text that keeps the lines nobody changed. Tables pair an input with the
// exact expected output, so a stray change to spacing or line ends fails. The later tests save
// through WriteFileAtomic in temporary folders and check content, permissions, links and leftover
// files.
struct GetCase {
  const char* name;
  std::string file;
  const char* section;
  const char* key;
  // Empty when the lookup must find nothing. A key with a blank value belongs here too, since it
  // reads the same as a missing key.
  std::optional<std::string> expected;
};

// Fixes the lookup rules: names match in any letter case, spaces around names and values are
// dropped but tabs stay, the first of two equal keys wins, and a key counts only inside its own
// section.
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
  // Each ä takes two bytes, so 254 characters are 254 * 2 = 508 bytes. A cut by bytes would stop
  // after 127 characters.
  for (int i = 0; i < 300; ++i) umlauts += "ä";
  const auto value = ProfileFile::parse("[Morva]\nA=" + umlauts + "\n").get("Morva", "A");
  ASSERT_TRUE(value);
  EXPECT_EQ(Utf8Length(*value), 254u);
  EXPECT_EQ(value->size(), 508u);

  // At one byte per character the limit falls right after the last x: the y is the 255th character
  // and is dropped.
  const std::string exact(254, 'x');
  EXPECT_EQ(ProfileFile::parse("[Morva]\nA=" + exact + "y\n").get("Morva", "A"), exact);
}

// The section is not part of a case, because the loop sets the key in [Morva] each time.
struct SetCase {
  const char* name;
  std::string before;
  const char* key;
  const char* value;
  std::string after;
};

TEST(ProfileFile, SetReplacesInPlaceAndLeavesOtherLines) {
  // Sound also stands in an earlier section, so a search that ignored sections would change the
  // wrong line. The line without an equals sign and the oddly spaced one must come back byte for
  // byte.
  const std::string foreign =
      "; Kommentar\n[Andere]\nSound=x\n\n[Morva]\nohne Gleichheitszeichen\nSound=false\n"
      "Unbekannt = 7 \nHs0=a\n[Letzte]\nq=1\n";
  // A new key goes right after the section's last key, ahead of blank lines and comments, and
  // takes the line ending in use there. Line breaks inside a value become spaces, as they would
  // otherwise start new lines in the file.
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
    // Comparing the whole text and not just the new value also catches damage to neighbouring
    // lines.
    EXPECT_EQ(f.serialize(), c.after) << c.name;
  }
}

TEST(ProfileFile, UntouchedFileSerializesAsItWas) {
  // Covers text with no final line break and mixed line endings: parsing and writing back must
  // neither add nor unify them.
  for (const std::string text : {"", "a", "a\n", "\n\n", "[x]\r\ny=1\r\n", "[x]\r\ny=1\nz\r\n"}) {
    EXPECT_EQ(ProfileFile::parse(text).serialize(), text);
  }
}

TEST(Encoding, Windows1252BecomesUtf8) {
  // The literals are split after \xFC because the c that follows is a hex digit and would be read
  // as part of the escape. Bytes that Windows-1252 leaves undefined, such as 0x81, become the code
  // point of the same value, and text that is valid UTF-8 already passes unchanged.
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
  // Well-formed lead and continuation bytes are not enough. The pair C0 AF would spell 0x2F, which
  // fits in one byte, and F4 90 80 80 would be U+110000, one past the last code point.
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
  // The key is looked up in UTF-8 although the file holds it in Windows-1252, which works because
  // the bytes are converted while parsing.
  const ProfileFile f = ProfileFile::parse(
      "[Morva]\r\nSpielername=J\xF6rg \x80\r\nR\xFC"
      "ckseite=60\r\n");
  EXPECT_EQ(f.get("Morva", "Rückseite"), "60");
  EXPECT_EQ(f.get("Morva", "Spielername"), "Jörg €");
  // Writing gives UTF-8 even when nothing was set, so saving such a file changes its encoding but
  // not its text or line endings.
  EXPECT_EQ(f.serialize(), "[Morva]\r\nSpielername=Jörg €\r\nRückseite=60\r\n");
}

// One stray byte garbles its own line at most: the others keep their UTF-8.
TEST(Encoding, EachLineIsDecodedOnItsOwn) {
  // The lone \xC4 makes the first line invalid UTF-8, so that line is read as Windows-1252. If
  // this decided for the whole file, the ü of Rückseite would turn into two characters and the key
  // would not be found.
  const ProfileFile f = ProfileFile::parse(
      "; Kommentar von Hand: \xC4rger\n[Morva]\nSpielername=Anna Ärger\nRückseite=60\n"
      "[Fremd]\nDaten=\x01\xFE\x80\xFF bin\xE4r\n"s);
  EXPECT_EQ(f.get("Morva", "Spielername"), "Anna Ärger");
  EXPECT_EQ(f.get("Morva", "Rückseite"), "60");
  EXPECT_EQ(f.get("Fremd", "Daten"), "\x01þ€ÿ binär");
  EXPECT_EQ(f.serialize(),
            "; Kommentar von Hand: Ärger\n[Morva]\nSpielername=Anna Ärger\nRückseite=60\n"
            "[Fremd]\nDaten=\x01þ€ÿ binär\n");
  ProfileFile g = f;
  g.set("Morva", "Rückseite", "54");
  EXPECT_EQ(ProfileFile::parse(g.serialize()).get("Morva", "Rückseite"), "54");
  // If set had missed the existing line and added a second one, the old value would still be
  // there, and get would return it as the first of two.
  EXPECT_EQ(g.serialize().find("Rückseite=60"), std::string::npos);
}

// Encodes text as UTF-16 bytes with a byte order mark in front, in the byte order asked for, so
// both orders are tested whatever machine runs the test.
std::string Utf16(std::u16string_view text, bool bigEndian) {
  std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char16_t u : text) {
    // For ü, U+00FC, the halves are 00 and FC: big endian writes 00 FC and little endian FC 00.
    const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
    out += bigEndian ? hi : lo;
    out += bigEndian ? lo : hi;
  }
  return out;
}

TEST(Encoding, Utf16WithAByteOrderMarkIsRead) {
  for (const bool big : {false, true}) {
    SCOPED_TRACE(big ? "big endian" : "little endian");
    // The playing card lies above U+FFFF and takes two UTF-16 units, so this also tests joining a
    // surrogate pair.
    const ProfileFile f =
        ProfileFile::parse(Utf16(u"[Morva]\r\nSpielername=Zoë 🂡\r\nRückseite=61\r\n", big));
    EXPECT_EQ(f.get("Morva", "Spielername"), "Zoë 🂡");
    EXPECT_EQ(f.get("Morva", "Rückseite"), "61");
    ProfileFile g = f;
    g.set("Morva", "Sound", "True");
    // The file is saved as UTF-8 without a mark, and the added line takes the CRLF of the others.
    EXPECT_EQ(g.serialize(), "[Morva]\r\nSpielername=Zoë 🂡\r\nRückseite=61\r\nSound=True\r\n");
  }
  // Marked twice: the second mark is a mark as well, and stays one when written back in UTF-8.
  ProfileFile twice = ProfileFile::parse(Utf16(u"\uFEFF[Morva]\r\nSound=\r\n", false));
  twice.set("Morva", "Sound", "True");
  EXPECT_EQ(twice.serialize(), "\xEF\xBB\xBF[Morva]\r\nSound=True\r\n");
  // The mark that was kept must not hide the section header behind it on the next read.
  EXPECT_EQ(ProfileFile::parse(twice.serialize()).get("Morva", "Sound"), "True");
  // A lone surrogate and a cut-off last byte lose only themselves.
  EXPECT_EQ(ProfileFile::parse(Utf16(u"[M]\nA=x\xD800y\n", false) + "\x41").get("M", "A"),
            "x\uFFFDy");
}

TEST(Encoding, ALoneCarriageReturnEndsALine) {
  const ProfileFile f =
      ProfileFile::parse("[Morva]\rSpielername=Anna\rSound=true\r[Andere]\rSound=false\r");
  EXPECT_EQ(f.get("Morva", "Spielername"), "Anna");
  EXPECT_EQ(f.get("Morva", "Sound"), "true");
  EXPECT_EQ(f.get("Andere", "Sound"), "false");
  // Works on a copy, because the parsed file is const. The added key must end in a lone carriage
  // return like the lines around it.
  ProfileFile g = f;
  g.set("Morva", "Sound", "False");
  g.set("Morva", "Neu", "1");
  EXPECT_EQ(g.serialize(),
            "[Morva]\rSpielername=Anna\rSound=False\rNeu=1\r[Andere]\rSound=false\r");
  // Each line keeps its own ending in a mixed file.
  EXPECT_EQ(ProfileFile::parse("a\rb\r\nc\nd").serialize(), "a\rb\r\nc\nd");
}

TEST(Names, MatchWithoutLetterCaseForEveryLetter) {
  // × and ÷ are 0x20 apart, just like À and à, but they are not a letter pair, so adding a fixed
  // offset would wrongly match them. The shortened name checks that a prefix is no match.
  const struct {
    const char* a;
    const char* b;
    bool same;
  } cases[] = {
      {"RÜCKSEITE", "Rückseite", true},
      {"ZUFÄLLIGE_RÜCKSEITE", "zufällige_Rückseite", true},
      {"ÀÉÎÕÜÝÞ", "àéîõüýþ", true},
      {"ŸŁŐŒŠŽ", "ÿłőœšž", true},
      {"ΣΟΦΊΑ", "σοφία", true},
      {"ПРИВЕТ ЁЖ", "привет ёж", true},
      {"ẞ", "ß", true},
      {"ＡＢＣ", "ａｂｃ", true},
      {"Rückseite", "Ruckseite", false},
      {"Rückseite", "Rückseit", false},
      {"×", "÷", false},
  };
  for (const auto& c : cases) EXPECT_EQ(SameName(c.a, c.b), c.same) << c.a << " " << c.b;
  // The same matching applies to section names and keys inside a file.
  const ProfileFile f = ProfileFile::parse("[MÖRVÄ]\nRÜCKSEITE=60\n");
  EXPECT_EQ(f.get("mörvä", "Rückseite"), "60");
}

// Lengths and cuts count code points, not bytes: the card takes four bytes and the euro sign
// three, yet together they count 2. A limit past the end returns the whole text.
TEST(Encoding, CountsAndCutsByCodePoint) {
  EXPECT_EQ(Utf8Length("Jörg"), 4u);
  EXPECT_EQ(Utf8Length("🂡€"), 2u);
  EXPECT_EQ(Utf8Prefix("Jörg", 2), "Jö");
  EXPECT_EQ(Utf8Prefix("€€€", 2), "€€");
  EXPECT_EQ(Utf8Prefix("ab", 5), "ab");
  EXPECT_EQ(Utf8Prefix("ab", 0), "");
}

// Owns a new, uniquely named folder for one test and deletes it with its contents when it goes out
// of scope, even if a failed ASSERT leaves the test early.
class TempFolder {
 public:
  TempFolder() {
    std::string templ = (std::filesystem::temp_directory_path() / "morva-profile-XXXXXX").string();
    // mkdtemp replaces the X characters in the buffer itself, so it needs a writable string.
    path = mkdtemp(templ.data());
  }
  ~TempFolder() { std::filesystem::remove_all(path); }
  std::string path;
};

TEST(WriteFileAtomic, ReplacesTheWholeFileKeepingItsMode) {
  TempFolder dir;
  const std::string path = dir.path + "/Morva.ini";
  // The first text is longer than the second, so bytes left over from it would show in the later
  // comparison.
  ASSERT_EQ(WriteFileAtomic(path, "erste Fassung, länger als die zweite\n"), std::nullopt);
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u);
  // Gives the file a mode that a new file would not get, so the next save shows whether the old
  // mode is carried over.
  chmod(path.c_str(), 0600);

  ASSERT_EQ(WriteFileAtomic(path, "zweite\n"), std::nullopt);
  EXPECT_EQ(test::Slurp(path), "zweite\n");
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // One entry in the folder means that no temporary file was left behind by the saves.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path), {}), 1);

  int error = 0;
  EXPECT_EQ(ReadFileBytes(path, error), "zweite\n");
  // A missing file gives no content and puts the system's error number in the second argument.
  EXPECT_EQ(ReadFileBytes(dir.path + "/fehlt.ini", error), std::nullopt);
  EXPECT_EQ(error, ENOENT);
}

// A folder with a real file in a subfolder and a path for a link that is not made yet; each test
// decides what goes there. dir must stay the first member, because the two paths are built from
// it.
struct LinkedFile {
  TempFolder dir;
  std::string target = dir.path + "/elsewhere/mine.ini";
  std::string link = dir.path + "/Morva.ini";
  LinkedFile() {
    std::filesystem::create_directory(dir.path + "/elsewhere");
    // The stream is a temporary, so the text is written and the file closed by the end of this
    // line.
    std::ofstream(target) << "alt\n";
  }
  std::vector<std::string> names(const std::string& folder) const {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
      out.push_back(e.path().filename().string());
    }
    // A directory iterator has no fixed order, so the names are sorted to make them comparable.
    std::sort(out.begin(), out.end());
    return out;
  }
};

TEST(WriteFileAtomic, FollowsALinkAndReplacesItsTarget) {
  for (const bool relative : {false, true}) {
    SCOPED_TRACE(relative ? "relative link" : "absolute link");
    LinkedFile f;
    // A relative target counts from the folder that holds the link, not from the working
    // directory, so a save that resolved it wrongly would miss the file.
    ASSERT_EQ(symlink(relative ? "elsewhere/mine.ini" : f.target.c_str(), f.link.c_str()), 0);
    chmod(f.target.c_str(), 0640);
    ASSERT_EQ(WriteFileAtomic(f.link, "neu\n"), std::nullopt);
    struct stat st {};
    // lstat looks at the link itself while stat follows it. Both are needed to show that the link
    // is still a link and that the target kept its mode.
    ASSERT_EQ(lstat(f.link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(test::Slurp(f.target), "neu\n");
    ASSERT_EQ(stat(f.target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    // Checks the target's folder for leftovers from the save.
    EXPECT_EQ(f.names(f.dir.path + "/elsewhere"), std::vector<std::string>{"mine.ini"});
  }
}

// A dangling link is no error: the file it points to is created and the link stays.
TEST(WriteFileAtomic, ALinkWhoseTargetIsMissingCreatesTheTarget) {
  LinkedFile f;
  std::filesystem::remove(f.target);
  ASSERT_EQ(symlink(f.target.c_str(), f.link.c_str()), 0);
  ASSERT_EQ(WriteFileAtomic(f.link, "neu\n"), std::nullopt);
  EXPECT_EQ(test::Slurp(f.target), "neu\n");
  EXPECT_TRUE(std::filesystem::is_symlink(f.link));
}

TEST(WriteFileAtomic, RefusesWhatItMustNotReplace) {
  // Each case makes the thing to save over and returns its path.
  const struct {
    const char* name;
    // Puts the obstacle in place and returns the path to save over, which is either the target or
    // the link.
    std::function<std::string(const LinkedFile&)> make;
    const char* error;
  } cases[] = {
      {"read-only file",
       [](const LinkedFile& f) {
         // Replacing a file by renaming needs write permission on its folder, not on the file, so
         // a read-only file is not protected by the system alone.
         chmod(f.target.c_str(), 0444);
         return f.target;
       },
       "Die Datei ist schreibgeschützt"},
      {"link to a read-only file",
       [](const LinkedFile& f) {
         chmod(f.target.c_str(), 0400);
         symlink(f.target.c_str(), f.link.c_str());
         return f.link;
       },
       "Die Datei ist schreibgeschützt"},
      {"link to a device",
       [](const LinkedFile& f) {
         symlink("/dev/null", f.link.c_str());
         return f.link;
       },
       "Das ist keine gewöhnliche Datei"},
      {"folder",
       [](const LinkedFile& f) {
         mkdir(f.link.c_str(), 0755);
         return f.link;
       },
       "Das ist ein Ordner"},
      {"links in a circle",
       [](const LinkedFile& f) {
         // The link points to itself, so following it never reaches a file.
         symlink(f.link.c_str(), f.link.c_str());
         return f.link;
       },
       "Die Verknüpfungen führen im Kreis"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LinkedFile f;
    const std::string path = c.make(f);
    struct stat before {};
    // Taken with lstat, so that for a link the link itself is recorded and not what it points to.
    ASSERT_EQ(lstat(path.c_str(), &before), 0);
    EXPECT_EQ(WriteFileAtomic(path, "neu\n"), c.error);
    EXPECT_EQ(test::Slurp(f.target), "alt\n");
    struct stat after {};
    ASSERT_EQ(lstat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode);
    // The same inode number shows that the entry was not swapped for a new file with the same
    // mode.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(f.names(f.dir.path + "/elsewhere"), std::vector<std::string>{"mine.ini"});
  }
  struct stat null {};
  ASSERT_EQ(stat("/dev/null", &null), 0);
  // The device must still be a character device after the attempt to save through a link to it.
  EXPECT_TRUE(S_ISCHR(null.st_mode));
}

TEST(WriteFileAtomic, ANewFileGets0644UnderTheUmask) {
  for (const mode_t mask : {mode_t{022}, mode_t{077}, mode_t{0}}) {
    TempFolder dir;
    // The umask belongs to the whole process. It is put back right after the save, before an
    // ASSERT could return and leave it changed for later tests.
    const mode_t was = umask(mask);
    const auto error = WriteFileAtomic(dir.path + "/Morva.ini", "x\n");
    umask(was);
    ASSERT_EQ(error, std::nullopt);
    struct stat st {};
    ASSERT_EQ(stat((dir.path + "/Morva.ini").c_str(), &st), 0);
    // A mask of 077 turns 0644 into 0600, while 022 and 0 leave it at 0644, since 0644 has no bits
    // that 022 would remove.
    EXPECT_EQ(st.st_mode & 07777, 0644u & ~mask) << std::oct << mask;
  }
}

TEST(WriteFileAtomic, MissingFolderFailsInGerman) {
  // The failure comes back as a German message, and the missing folder is not created.
  EXPECT_EQ(WriteFileAtomic("/nonexistent-morva-folder/Morva.ini", "x"),
            "Die Datei oder der Ordner ist nicht vorhanden");
}

}  // namespace
}  // namespace morva
