#pragma once
// The four option switches. They are the menu's check marks; the core keeps no copy.

namespace morva {

enum class Switch { Sound, ShowCards, Collector, RandomBack };

class Options {
 public:
  virtual ~Options() = default;
  virtual bool isOn(Switch s) const = 0;
  virtual void set(Switch s, bool on) = 0;
};

}  // namespace morva
