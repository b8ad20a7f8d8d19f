#include "store/profile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>

namespace morva {

namespace {

// 0x80..0x9F of Windows-1252; the five unassigned bytes keep their C1 code points, as Windows
// converts them.
constexpr std::array<char32_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool IsContinuation(unsigned char b) {
  return (b & 0xC0) == 0x80;
}

char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

std::string_view Trim(std::string_view s, std::string_view blanks) {
  const auto first = s.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

// A line as the parser sees it: without its "\r" and, on the first line, without a BOM.
std::string_view Content(std::string_view line, bool first) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (first && line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
  return line;
}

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

std::optional<Section> FindSection(const std::vector<std::string>& lines, std::string_view name) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto s = SectionName(Content(lines[i], i == 0));
    if (!s || !SameName(*s, name)) continue;
    std::size_t end = i + 1;
    while (end < lines.size() && !SectionName(Content(lines[end], end == 0))) ++end;
    return Section{i, end};
  }
  return std::nullopt;
}

std::optional<std::size_t> FindKey(const std::vector<std::string>& lines, const Section& s,
                                   std::string_view key) {
  for (std::size_t i = s.header + 1; i < s.end; ++i) {
    const auto k = KeyName(Content(lines[i], i == 0));
    if (k && SameName(*k, key)) return i;
  }
  return std::nullopt;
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
  if (IsValidUtf8(bytes)) return std::string(bytes);
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 4);
  for (const char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    AppendUtf8(out, b >= 0x80 && b <= 0x9F ? kCp1252High[b - 0x80] : char32_t{b});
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
    if (seen == chars) return std::string(s.substr(0, i));
    ++seen;
  }
  return std::string(s);
}

ProfileFile ProfileFile::parse(std::string_view bytes) {
  ProfileFile f;
  const std::string text = ToUtf8(bytes);
  const auto firstLf = text.find('\n');
  if (firstLf != std::string::npos && firstLf > 0 && text[firstLf - 1] == '\r') f.eol_ = "\r\n";
  std::size_t start = 0;
  while (start < text.size()) {
    const auto lf = text.find('\n', start);
    if (lf == std::string::npos) {
      f.lines_.push_back(text.substr(start));
      f.finalEol_ = false;
      break;
    }
    f.lines_.push_back(text.substr(start, lf - start));
    start = lf + 1;
  }
  return f;
}

std::optional<std::string> ProfileFile::get(std::string_view section, std::string_view key) const {
  const auto s = FindSection(lines_, section);
  if (!s) return std::nullopt;
  const auto at = FindKey(lines_, *s, key);
  if (!at) return std::nullopt;
  const auto content = Content(lines_[*at], *at == 0);
  const auto value = Trim(content.substr(content.find('=') + 1), " ");
  if (value.empty()) return std::nullopt;
  return Utf8Prefix(value, kMaxValueChars);
}

std::optional<std::string> ProfileFile::getWhole(std::string_view section,
                                                 std::string_view key) const {
  const auto s = FindSection(lines_, section);
  if (!s) return std::nullopt;
  const auto at = FindKey(lines_, *s, key);
  if (!at) return std::nullopt;
  const auto content = Content(lines_[*at], *at == 0);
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

void ProfileFile::insertLine(std::size_t at, std::string line) {
  const bool crlf = eol_ == "\r\n";
  if (at == lines_.size() && !finalEol_) {
    // An unterminated last line may already end in its "\r".
    if (!lines_.empty() && crlf && !lines_.back().ends_with('\r')) lines_.back() += '\r';
    finalEol_ = true;
  }
  if (crlf) line += '\r';
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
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
    std::string& old = lines_[*at];
    if (!old.empty() && old.back() == '\r') line += '\r';
    old = std::move(line);
    return;
  }
  std::size_t after = s->header;
  for (std::size_t i = s->header + 1; i < s->end; ++i) {
    if (KeyName(Content(lines_[i], i == 0))) after = i;
  }
  insertLine(after + 1, std::move(line));
}

std::string ProfileFile::serialize() const {
  std::string out;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    out += lines_[i];
    if (i + 1 < lines_.size() || finalEol_) out += '\n';
  }
  return out;
}

std::string GermanErrorText(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return "Keine Berechtigung";
    case EROFS:
      return "Das Dateisystem ist schreibgeschützt";
    case ENOSPC:
      return "Auf dem Datenträger ist kein Platz mehr frei";
    case EDQUOT:
      return "Das Speicherkontingent ist ausgeschöpft";
    case ENOENT:
      return "Die Datei oder der Ordner ist nicht vorhanden";
    case EISDIR:
      return "Das ist ein Ordner";
    default:
      return "Systemfehler Nr. " + std::to_string(error);
  }
}

std::optional<std::string> ReadFileBytes(const std::string& path, int& error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = errno;
    return std::nullopt;
  }
  std::string bytes;
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      error = errno;
      ::close(fd);
      return std::nullopt;
    }
    bytes.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  error = 0;
  return bytes;
}

std::optional<std::string> WriteFileAtomic(const std::string& path, const std::string& content) {
  const auto slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash ? slash : 1);
  std::string temp = path + ".XXXXXX";
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return GermanErrorText(errno);

  const auto fail = [&](int error) {
    ::close(fd);
    ::unlink(temp.c_str());
    return GermanErrorText(error);
  };
  struct stat old {};
  // mkstemp makes the file private; the settings keep the mode they had.
  ::fchmod(fd, ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644);
  for (std::size_t done = 0; done < content.size();) {
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(errno);
    }
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) return fail(errno);
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    return GermanErrorText(error);
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    return GermanErrorText(error);
  }
  // The rename itself is only durable once the folder is flushed.
  const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return std::nullopt;
}

}  // namespace morva
