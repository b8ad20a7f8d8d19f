// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/listeners.h"
#include "board/play.h"

namespace morva {

namespace {

// A card laid sounds a turn: the landing card and what its leaving lays bare (the card beneath,
// the row's marker, the waste's two top cells); a turn of the stock lays the waste's two cells
// and the stock's.
int TurnsOf(const Move& m) {
  if (m.kind != MoveKind::Card) return 3;
  return m.from.kind == PlaceKind::Waste ? 3 : 2;
}

// A deal lays the stock and the waste's two cells, then each of its 28 cards with the stock
// shown again after it.
constexpr int kDealTurns = 1 + 2 + 28 * 2;

}  // namespace

void PlayWave(Game& g, const char* fileName) {
  if (g.option(Switch::Sound) && g.seams.sound) g.seams.sound->playWave(fileName);
}

void PlayTurns(Game& g, int count) {
  for (int i = 0; i < count; ++i) PlayWave(g, "turn.wav");
}

void SoundsOutcome::outcome(const Session& /*s*/, const Outcome& o) {
  switch (o.kind) {
    case OutcomeKind::Restore:
      return;
    case OutcomeKind::Undo:
    case OutcomeKind::Redo:
      PlayTurns(g_, 1);
      return;
    case OutcomeKind::Deal:
      PlayTurns(g_, kDealTurns);
      break;
    case OutcomeKind::Play:
      break;
  }
  for (const Move& m : o.moves) {
    PlayTurns(g_, TurnsOf(m));
    if (m.kind == MoveKind::Turn) PlayWave(g_, "deal.wav");
  }
}

}  // namespace morva
