// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/text.h"

#include <array>
#include <cstdint>

namespace morva {

namespace {

// 0x80..0x9F of Windows-1252; the five unassigned bytes keep their C1 code points, as Windows
// converts them.
constexpr std::array<char32_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The first byte marks the length and each further byte carries six bits, highest first: U+00FC
// gives C3 BC, as 0xFC >> 6 is 3 and the low six bits are 0x3C. Callers must not pass surrogates;
// Utf16ToUtf8 swaps lone ones for U+FFFD beforehand.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool IsContinuation(unsigned char b) {
  return (b & 0xC0) == 0x80;
}

// The code point starting at s[i] of valid UTF-8; i moves past it.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
  const auto b = static_cast<unsigned char>(s[i++]);
  if (b < 0x80) return b;
  // The lead byte alone tells how many bytes follow: 0xC3 gives 1, 0xE2 gives 2, 0xF0 gives 3. The
  // mask below then shrinks to 0x1F, 0x0F or 0x07 to strip the length bits.
  const int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : 1;
  char32_t c = b & (0x3F >> extra);
  for (int k = 0; k < extra && i < s.size(); ++k) {
    c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  return c;
}

// A run of capitals whose small letters lie at a fixed distance, or, with step 2, alternate
// capital and small letter from `first` on.
struct CaseRange {
  char32_t first;
  char32_t last;
  // Added to the capital to get its small letter; negative where the small letter has the lower
  // number, as U+0178 - 121 = U+00FF.
  std::int32_t delta;
  int step;
};

// The simple lower-case mapping of the alphabets a player's name or a key may use: Latin,
// Greek, Cyrillic, Armenian, Georgian, the fullwidth forms and a few letter-like symbols.
constexpr CaseRange kCaseRanges[] = {
    {0x0041, 0x005A, 32, 1},  {0x00C0, 0x00D6, 32, 1},    {0x00D8, 0x00DE, 32, 1},
    {0x0100, 0x012F, 1, 2},   {0x0130, 0x0130, -199, 1},  {0x0132, 0x0137, 1, 2},
    {0x0139, 0x0148, 1, 2},   {0x014A, 0x0177, 1, 2},     {0x0178, 0x0178, -121, 1},
    {0x0179, 0x017E, 1, 2},   {0x0181, 0x0181, 210, 1},   {0x0182, 0x0185, 1, 2},
    {0x0186, 0x0186, 206, 1}, {0x0187, 0x0187, 1, 1},     {0x0189, 0x018A, 205, 1},
    {0x018B, 0x018B, 1, 1},   {0x018E, 0x018E, 79, 1},    {0x018F, 0x018F, 202, 1},
    {0x0190, 0x0190, 203, 1}, {0x0191, 0x0191, 1, 1},     {0x0193, 0x0193, 205, 1},
    {0x0194, 0x0194, 207, 1}, {0x0196, 0x0196, 211, 1},   {0x0197, 0x0197, 209, 1},
    {0x0198, 0x0198, 1, 1},   {0x019C, 0x019C, 211, 1},   {0x019D, 0x019D, 213, 1},
    {0x019F, 0x019F, 214, 1}, {0x01A0, 0x01A5, 1, 2},     {0x01A7, 0x01A7, 1, 1},
    {0x01A9, 0x01A9, 218, 1}, {0x01AC, 0x01AC, 1, 1},     {0x01AE, 0x01AE, 218, 1},
    {0x01AF, 0x01AF, 1, 1},   {0x01B1, 0x01B2, 217, 1},   {0x01B3, 0x01B6, 1, 2},
    {0x01B7, 0x01B7, 219, 1}, {0x01B8, 0x01B8, 1, 1},     {0x01BC, 0x01BC, 1, 1},
    {0x01C4, 0x01C4, 2, 1},   {0x01C5, 0x01C5, 1, 1},     {0x01C7, 0x01C7, 2, 1},
    {0x01C8, 0x01C8, 1, 1},   {0x01CA, 0x01CA, 2, 1},     {0x01CB, 0x01DC, 1, 2},
    {0x01DE, 0x01EF, 1, 2},   {0x01F1, 0x01F1, 2, 1},     {0x01F2, 0x01F5, 1, 2},
    {0x01F8, 0x021F, 1, 2},   {0x0222, 0x0233, 1, 2},     {0x0386, 0x0386, 38, 1},
    {0x0388, 0x038A, 37, 1},  {0x038C, 0x038C, 64, 1},    {0x038E, 0x038F, 63, 1},
    {0x0391, 0x03A1, 32, 1},  {0x03A3, 0x03AB, 32, 1},    {0x03D8, 0x03EF, 1, 2},
    {0x0400, 0x040F, 80, 1},  {0x0410, 0x042F, 32, 1},    {0x0460, 0x0481, 1, 2},
    {0x048A, 0x04BF, 1, 2},   {0x04C0, 0x04C0, 15, 1},    {0x04C1, 0x04CE, 1, 2},
    {0x04D0, 0x052F, 1, 2},   {0x0531, 0x0556, 48, 1},    {0x10A0, 0x10C5, 7264, 1},
    {0x1E00, 0x1E95, 1, 2},   {0x1E9E, 0x1E9E, -7615, 1}, {0x1EA0, 0x1EFF, 1, 2},
    {0x1F08, 0x1F0F, -8, 1},  {0x1F18, 0x1F1D, -8, 1},    {0x1F28, 0x1F2F, -8, 1},
    {0x1F38, 0x1F3F, -8, 1},  {0x1F48, 0x1F4D, -8, 1},    {0x1F59, 0x1F5F, -8, 2},
    {0x1F68, 0x1F6F, -8, 1},  {0x2160, 0x216F, 16, 1},    {0x24B6, 0x24CF, 26, 1},
    {0x2C00, 0x2C2F, 48, 1},  {0xFF21, 0xFF3A, 32, 1},    {0x10400, 0x10427, 40, 1},
};

char32_t LowerCase(char32_t c) {
  for (const CaseRange& r : kCaseRanges) {
    // The ranges must stay in ascending order without overlap: the first one starting past c
    // proves that no later one holds it. U+00D7, the multiplication sign, stops here at the range
    // from U+00D8.
    if (c < r.first) break;
    if (c > r.last) continue;
    // In an alternating range an odd distance from the first is a small letter already: U+0101
    // stays as it is, while U+0100 becomes U+0101.
    if (r.step == 2 && (c - r.first) % 2 != 0) return c;
    return static_cast<char32_t>(static_cast<std::int32_t>(c) + r.delta);
  }
  return c;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b < 0x80) {
      ++i;
      continue;
    }
    std::size_t extra = 0;
    char32_t c = 0;
    // 0xC0 and 0xC1 could only begin overlong forms, and 0xF5 and above would pass U+10FFFF, so
    // neither group is accepted as a lead byte; nor is a stray continuation byte.
    if (b >= 0xC2 && b <= 0xDF) {
      extra = 1;
      c = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
      extra = 2;
      c = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      extra = 3;
      c = b & 0x07;
    } else {
      return false;
    }
    // The last byte needed is at i + extra; a sequence cut off at the end makes the whole text
    // invalid.
    if (i + extra >= bytes.size()) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto cb = static_cast<unsigned char>(bytes[i + k]);
      if (!IsContinuation(cb)) return false;
      c = (c << 6) | (cb & 0x3F);
    }
    // Overlong forms, surrogates and code points past U+10FFFF.
    if ((extra == 2 && c < 0x800) || (extra == 3 && (c < 0x10000 || c > 0x10FFFF)) ||
        (c >= 0xD800 && c <= 0xDFFF)) {
      return false;
    }
    i += extra + 1;
  }
  return true;
}

std::string ToUtf8(std::string_view bytes) {
  // This test must come first: converting text that is UTF-8 already would turn each byte of an
  // umlaut into a character of its own.
  if (IsValidUtf8(bytes)) return std::string(bytes);
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 4);
  for (const char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    // From 0xA0 on a Windows-1252 byte equals its code point: 0xFC is U+00FC and becomes C3 BC,
    // while 0x80 goes through the table to U+20AC.
    AppendUtf8(out, b >= 0x80 && b <= 0x9F ? kCp1252High[b - 0x80] : char32_t{b});
  }
  return out;
}

std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
  std::string out;
  out.reserve(bytes.size());
  const auto unit = [&](std::size_t i) {
    const auto hi = static_cast<unsigned char>(bytes[bigEndian ? i : i + 1]);
    const auto lo = static_cast<unsigned char>(bytes[bigEndian ? i + 1 : i]);
    return static_cast<char32_t>(hi << 8 | lo);
  };
  // An odd last byte is half a unit: it is dropped.
  const std::size_t units = bytes.size() / 2;
  for (std::size_t k = 0; k < units; ++k) {
    const char32_t u = unit(2 * k);
    // A high surrogate counts only with a low one right behind it; otherwise it becomes U+FFFD
    // below and the next unit is read on its own.
    if (u >= 0xD800 && u <= 0xDBFF && k + 1 < units) {
      const char32_t low = unit(2 * k + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        // Each half gives ten bits on top of 0x10000: D83C DCA1 is 0x10000 + 0xF000 + 0xA1 =
        // U+1F0A1. The extra step of k skips the low half.
        AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
        ++k;
        continue;
      }
    }
    AppendUtf8(out, u >= 0xD800 && u <= 0xDFFF ? char32_t{0xFFFD} : u);
  }
  return out;
}

std::size_t Utf8Length(std::string_view s) {
  std::size_t n = 0;
  for (const char ch : s) n += IsContinuation(static_cast<unsigned char>(ch)) ? 0 : 1;
  return n;
}

std::string Utf8Prefix(std::string_view s, std::size_t chars) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (IsContinuation(static_cast<unsigned char>(s[i]))) continue;
    // The cut waits for the start of the character after the last one wanted, so no character is
    // split: two characters of "Rück" are the three bytes of "Rü". With chars 0 the result is
    // empty.
    if (seen == chars) return std::string(s.substr(0, i));
    ++seen;
  }
  return std::string(s);
}

// Both names are decoded in step, not compared by bytes, since a capital and its small letter may
// differ in length: U+1E9E takes three bytes, U+00DF two. Both must be valid UTF-8.
bool SameName(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (LowerCase(NextCodePoint(a, i)) != LowerCase(NextCodePoint(b, j))) return false;
  }
  // One name may be just the start of the other; they match only if both ended together.
  return i == a.size() && j == b.size();
}

}  // namespace morva
