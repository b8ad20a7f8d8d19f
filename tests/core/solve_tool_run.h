// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the real morva-solve program with a command line and reads what it prints.

#include <cstdio>
#include <string>
#include <vector>

namespace morva {

struct Output {
  int status = -1;
  std::vector<std::string> lines;
};

// The environment's language settings, all of them, so that the caller's own do not count.
inline std::string Locale(const std::string& settings) {
  return "env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG " + settings + " ";
}

// In English unless `settings` name a locale.
inline Output Solve(const std::string& args, const std::string& settings = "LANGUAGE=en") {
  Output run;
  const std::string command = Locale(settings) + MORVA_SOLVE + " " + args;
  FILE* out = popen(command.c_str(), "r");
  if (!out) return run;
  std::string line;
  for (int c = std::fgetc(out); c != EOF; c = std::fgetc(out)) {
    if (c != '\n') {
      line += static_cast<char>(c);
      continue;
    }
    run.lines.push_back(line);
    line.clear();
  }
  run.status = pclose(out);
  return run;
}

}  // namespace morva
