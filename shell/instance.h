#pragma once
// Refuses a second running copy of the program.

#include <QLockFile>
#include <QString>
#include <memory>

namespace morva {

class SingleInstance {
 public:
  // One lock per program folder; a killed copy does not leave it stuck (the lock names its PID).
  explicit SingleInstance(const QString& appDir);
  bool isFirst() const { return first_; }

 private:
  std::unique_ptr<QLockFile> lock_;
  bool first_ = false;
};

}  // namespace morva
