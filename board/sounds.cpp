// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/sounds.h"

#include "view/laying.h"

namespace morva {

namespace {

// A card laid sounds a turn: the landing card and what its leaving lays bare (the card beneath,
// the row's marker, the waste's two top cells); a turn of the stock lays the waste's two cells
// and the stock's.
int TurnsOf(const Move& m) {
  if (m.kind != MoveKind::Card) return 3;
  return m.from.kind == PlaceKind::Waste ? 3 : 2;
}

}  // namespace

void Sounds::wave(const char* fileName) const {
  if (switches_.sound && sound_) sound_->playWave(fileName);
}

void Sounds::turns(int count) const {
  for (int i = 0; i < count; ++i) wave("turn.wav");
}

void Sounds::replacing(const Session& /*s*/, OutcomeKind kind) {
  if (!switches_.sound || !sound_) return;
  for (const LayingStep& step : kind == OutcomeKind::Deal ? DealLaying() : FoundationLaying()) {
    step.sound == Heard::Shuffle ? sound_->playShuffle() : sound_->playWave("turn.wav");
  }
}

void Sounds::outcome(const Session& /*s*/, const Outcome& o) {
  switch (o.kind) {
    case OutcomeKind::Restore:
      return;
    case OutcomeKind::Undo:
    case OutcomeKind::Redo:
      turns(1);
      return;
    case OutcomeKind::Deal:
    case OutcomeKind::Play:
      break;
  }
  for (const Move& m : o.moves) {
    turns(TurnsOf(m));
    if (m.kind == MoveKind::Turn) wave("deal.wav");
  }
}

}  // namespace morva
