// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the player hears: a wave when the sound is on; a turn for every card laid, as it is dealt
// or moved; the shuffle before a deal.

#include "board/seams.h"
#include "session/session.h"
#include "store/switches.h"

namespace morva {

class Sounds : public SessionListener {
 public:
  // Without a sound seam everything is silent.
  Sounds(const Switches& switches, Sound* sound) : switches_(switches), sound_(sound) {}

  void wave(const char* fileName) const;
  // `count` turns, one for every card laid.
  void turns(int count) const;

  void outcome(const Session& s, const Outcome& o) override;
  // The table is laid anew, a turn for every step (view/laying.h); a deal is shuffled first.
  void replacing(const Session& s, OutcomeKind kind) override;

 private:
  const Switches& switches_;
  Sound* sound_;
};

}  // namespace morva
