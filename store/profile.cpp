// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/profile.h"

namespace morva {

namespace {

std::string_view Trim(std::string_view s, std::string_view blanks) {
  const auto first = s.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

std::optional<std::string_view> SectionName(std::string_view content) {
  const auto t = Trim(content, " \t");
  if (t.empty() || t.front() != '[') return std::nullopt;
  const auto close = t.find(']');
  const auto inner = t.substr(1);
  return Trim(close == std::string_view::npos ? inner : inner.substr(0, close - 1), " \t");
}

std::optional<std::string_view> KeyName(std::string_view content) {
  if (SectionName(content)) return std::nullopt;
  const auto eq = content.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  return Trim(content.substr(0, eq), " \t");
}

struct Section {
  std::size_t header;
  std::size_t end;  // one past its last line
};

template <typename Lines>
std::optional<Section> FindSection(const Lines& lines, std::string_view name) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto s = SectionName(lines[i].text);
    if (!s || !SameName(*s, name)) continue;
    std::size_t end = i + 1;
    while (end < lines.size() && !SectionName(lines[end].text)) ++end;
    return Section{i, end};
  }
  return std::nullopt;
}

template <typename Lines>
std::optional<std::size_t> FindKey(const Lines& lines, const Section& s, std::string_view key) {
  for (std::size_t i = s.header + 1; i < s.end; ++i) {
    const auto k = KeyName(lines[i].text);
    if (k && SameName(*k, key)) return i;
  }
  return std::nullopt;
}

// The text of a file with a UTF-16 byte-order mark, or nothing for any other file.
std::optional<std::string> DecodeUtf16(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE")) return Utf16ToUtf8(bytes.substr(2), false);
  if (bytes.starts_with("\xFE\xFF")) return Utf16ToUtf8(bytes.substr(2), true);
  return std::nullopt;
}

}  // namespace

ProfileFile ProfileFile::parse(std::string_view bytes) {
  ProfileFile f;
  const auto utf16 = DecodeUtf16(bytes);
  std::string_view text = utf16 ? std::string_view(*utf16) : bytes;
  // Kept apart, so that a first line in Windows-1252 does not turn the mark into "ï»¿".
  // A mark left after the UTF-16 one (a file marked twice) is a mark too, or the first line's
  // section would read differently once the file is written back in UTF-8.
  f.utf8Bom_ = text.starts_with(kUtf8Bom);
  if (f.utf8Bom_) text.remove_prefix(kUtf8Bom.size());
  bool firstEnd = true;
  std::size_t start = 0;
  while (start < text.size()) {
    const auto stop = text.find_first_of("\r\n", start);
    Line line;
    // CR and LF are single bytes in UTF-8 and Windows-1252 alike, so lines are cut before they
    // are decoded, and one stray byte garbles no more than its own line.
    line.text = ToUtf8(text.substr(start, stop == std::string_view::npos ? stop : stop - start));
    if (stop == std::string_view::npos) {
      f.lines_.push_back(std::move(line));
      break;
    }
    const bool crlf = text[stop] == '\r' && stop + 1 < text.size() && text[stop + 1] == '\n';
    line.end = crlf ? "\r\n" : std::string(1, text[stop]);
    if (firstEnd) f.eol_ = line.end;
    firstEnd = false;
    f.lines_.push_back(std::move(line));
    start = stop + (crlf ? 2 : 1);
  }
  return f;
}

std::optional<std::string> ProfileFile::get(std::string_view section, std::string_view key) const {
  const auto value = getWhole(section, key);
  if (!value) return std::nullopt;
  return Utf8Prefix(*value, kMaxValueChars);
}

std::optional<std::string> ProfileFile::getWhole(std::string_view section,
                                                 std::string_view key) const {
  const auto s = FindSection(lines_, section);
  if (!s) return std::nullopt;
  const auto at = FindKey(lines_, *s, key);
  if (!at) return std::nullopt;
  const std::string_view content = lines_[*at].text;
  const auto value = Trim(content.substr(content.find('=') + 1), " ");
  if (value.empty()) return std::nullopt;
  return std::string(value);
}

void ProfileFile::removeSection(std::string_view section) {
  const auto s = FindSection(lines_, section);
  if (!s) return;
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(s->header),
               lines_.begin() + static_cast<std::ptrdiff_t>(s->end));
}

void ProfileFile::insertLine(std::size_t at, std::string text) {
  // An unterminated last line gets its ending once a line follows it; so does a CRLF file's
  // last line cut after its CR.
  if (at == lines_.size() && !lines_.empty() &&
      (lines_.back().end.empty() || (lines_.back().end == "\r" && eol_ == "\r\n"))) {
    lines_.back().end = eol_;
  }
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), Line{std::move(text), eol_});
}

void ProfileFile::set(std::string_view section, std::string_view key, std::string_view value) {
  // A line break in a value would end the line and start a foreign one.
  std::string line = std::string(key) + "=";
  for (const char c : value) line += (c == '\r' || c == '\n') ? ' ' : c;

  auto s = FindSection(lines_, section);
  if (!s) {
    // Built by appending: g++ 12 at -O3 misreads "[" + std::string(...) as an overlapping copy.
    std::string header(1, '[');
    header.append(section).push_back(']');
    insertLine(lines_.size(), std::move(header));
    s = Section{lines_.size() - 1, lines_.size()};
  }
  if (const auto at = FindKey(lines_, *s, key)) {
    lines_[*at].text = std::move(line);
    return;
  }
  std::size_t after = s->header;
  for (std::size_t i = s->header + 1; i < s->end; ++i) {
    if (KeyName(lines_[i].text)) after = i;
  }
  insertLine(after + 1, std::move(line));
}

std::string ProfileFile::serialize() const {
  std::string out(utf8Bom_ ? kUtf8Bom : "");
  for (const Line& line : lines_) out += line.text + line.end;
  return out;
}

ProfileFile ReadProfileFile(const std::string& path, std::size_t most) {
  int error = 0;
  const auto bytes = ReadFileBytes(path, most, error);
  return ProfileFile::parse(bytes ? *bytes : std::string());
}

std::optional<bool> TrueOrFalse(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  // Letter case of A to Z only: no other letter turns into one of these.
  const auto is = [&text](std::string_view word) {
    if (text->size() != word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
      const char c = (*text)[i];
      if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != word[i]) return false;
    }
    return true;
  };
  if (is("true")) return true;
  if (is("false")) return false;
  return std::nullopt;
}

}  // namespace morva
