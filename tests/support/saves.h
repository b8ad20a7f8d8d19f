// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole-file saves and readings the program makes only as parts of its larger ones; tests make
// them alone.

#include <optional>
#include <string>

#include "store/date.h"
#include "store/second_file.h"
#include "store/settings.h"
#include "store/statistics.h"
#include "store/table_options.h"

namespace morva::test {

// All 18 keys in one atomic write; other lines of the file stay. The error on failure, leaving
// the file as it was.
inline std::optional<std::string> SaveSettings(const Settings& s, const DateFormat& dates) {
  return SaveSettingsKeys(s.iniPath, SettingsKeys(s, dates));
}

// The statistics into the second file, whole and atomic; the error in German on failure.
inline std::optional<std::string> SaveStatistics(const std::string& secondFile,
                                                 const Statistics& s) {
  return UpdateSecondFile(secondFile, [&s](ProfileFile& f) { PutStatistics(f, s); });
}

// Every table option, atomically, leaving the file's other lines as they were.
inline std::optional<std::string> SaveTableOptions(const std::string& path,
                                                   const TableOptions& options) {
  return UpdateSecondFile(path, [&](ProfileFile& file) { PutTableOptions(file, options); });
}

// The options of the second file at `path`, read on their own.
inline TableOptions LoadTableOptions(const std::string& path) {
  return GetTableOptions(ReadSecondFile(path));
}

// The statistics of the second file at `path`, read on their own.
inline Statistics LoadStatistics(const std::string& path, Refusals* refused = nullptr) {
  return GetStatistics(ReadSecondFile(path), refused);
}

}  // namespace morva::test
