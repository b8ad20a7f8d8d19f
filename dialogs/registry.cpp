// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/registry.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace morva {

namespace {

// Answers two registry lookups from Unix sources: the owner from the password entry of the current
// user, the product id from an os-release file. value() checks root and path first, then picks the
// source by name. Nothing is cached, so each lookup reads its source again.
constexpr std::uint32_t kLocalMachine = 0x80000002;

// Key paths and value names are compared without letter case, as the system's registry does.
bool SameText(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // tolower() is undefined for negative values, which a plain char can hold beyond ASCII.
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// The full name is the gecos field up to its first comma: "Full Name,Room 5" gives "Full Name".
// When that is empty, the login name stands in.
std::optional<std::string> AccountName() {
  const passwd* pw = getpwuid(getuid());
  if (!pw) return std::nullopt;
  const std::string gecos = pw->pw_gecos ? pw->pw_gecos : "";
  const std::string full = gecos.substr(0, gecos.find(','));
  if (!full.empty()) return full;
  if (pw->pw_name) return std::string(pw->pw_name);
  return std::nullopt;
}

// Takes off one matching pair of quotes, so "12" in quotes becomes 12; a single quote character
// stays as it is.
std::string Unquoted(std::string v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
    v = v.substr(1, v.size() - 2);
  }
  return v;
}

}  // namespace

std::optional<std::string> ProductIdFromOsRelease(const std::string& text) {
  std::istringstream in(text);
  std::string line, id, version;
  while (std::getline(in, line)) {
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = line.substr(0, eq);
    // The whole key must match, so VERSION_ID is not taken for ID. A repeated key overwrites the
    // earlier one.
    if (key == "ID") id = Unquoted(line.substr(eq + 1));
    if (key == "VERSION_ID") version = Unquoted(line.substr(eq + 1));
  }
  if (id.empty()) return std::nullopt;
  return version.empty() ? id : id + "-" + version;
}

SystemRegistry::SystemRegistry(std::string osRelease) : osRelease_(std::move(osRelease)) {}

std::optional<std::string> SystemRegistry::value(std::uint32_t root, const std::string& path,
                                                 const std::string& name) const {
  if (root != kLocalMachine || !SameText(path, "Software\\Microsoft\\Windows\\CurrentVersion")) {
    return std::nullopt;
  }
  if (SameText(name, "RegisteredOwner")) return AccountName();
  if (SameText(name, "ProductID")) {
    std::ifstream file(osRelease_);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return ProductIdFromOsRelease(text.str());
  }
  return std::nullopt;
}

}  // namespace morva
