// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small read-only registry of our own in place of the system's, for the about box.

#include <cstdint>
#include <optional>
#include <string>

namespace morva {

class Registry {
 public:
  virtual ~Registry() = default;
  // The raw text of a value below a root handle and key path; nothing when the key or the
  // value does not exist.
  virtual std::optional<std::string> value(std::uint32_t root, const std::string& path,
                                           const std::string& name) const = 0;
};

// Answers "RegisteredOwner" and "ProductID" of the Windows CurrentVersion key below
// HKEY_LOCAL_MACHINE from the password database and /etc/os-release; nothing else.
class SystemRegistry : public Registry {
 public:
  explicit SystemRegistry(std::string osRelease = "/etc/os-release");
  std::optional<std::string> value(std::uint32_t root, const std::string& path,
                                   const std::string& name) const override;

 private:
  std::string osRelease_;
};

// "ID-VERSION_ID" of an os-release text ("debian-12"), the ID alone without a version.
std::optional<std::string> ProductIdFromOsRelease(const std::string& text);

}  // namespace morva
