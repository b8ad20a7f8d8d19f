// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four option switches: a plain value of the settings; the menu's check marks show it.

namespace morva {

enum class Switch { Sound, ShowCards, Collector, RandomBack };

struct Switches {
  bool sound = true;
  bool showCards = false;
  bool collector = false;
  bool randomBack = false;

  bool on(Switch s) const {
    switch (s) {
      case Switch::Sound:
        return sound;
      case Switch::ShowCards:
        return showCards;
      case Switch::Collector:
        return collector;
      case Switch::RandomBack:
        break;
    }
    return randomBack;
  }
  void set(Switch s, bool value) {
    switch (s) {
      case Switch::Sound:
        sound = value;
        return;
      case Switch::ShowCards:
        showCards = value;
        return;
      case Switch::Collector:
        collector = value;
        return;
      case Switch::RandomBack:
        randomBack = value;
        return;
    }
  }
  bool operator==(const Switches&) const = default;
};

}  // namespace morva
