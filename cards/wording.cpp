// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/wording.h"

#include <atomic>
#include <vector>

namespace morva {

namespace {
// Set once at start-up, read by any thread that words a message.
std::atomic<WordingTranslator> translator{nullptr};
}  // namespace

void SetWordingTranslator(WordingTranslator t) {
  translator.store(t);
}

std::string Wording(const char* context, const char* german) {
  // Loaded once, so the null test and the call use the same pointer.
  const WordingTranslator t = translator.load();
  return t ? t(context, german) : std::string(german);
}

// Goes through the pattern once and never rescans inserted text: "%1 von %2" with "3" and "%1"
// gives "3 von %1".
std::string Filled(const std::string& pattern, std::initializer_list<std::string> parts) {
  const std::vector<std::string> args(parts);
  std::string out;
  out.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      const std::size_t n = static_cast<std::size_t>(pattern[i + 1] - '1');
      // A placeholder without a part falls through and is copied as it stands, like a lone % at
      // the end.
      if (n < args.size()) {
        out += args[n];
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

}  // namespace morva
