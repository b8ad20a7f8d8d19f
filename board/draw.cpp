// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/play.h"

namespace morva {

// Sets a cell's picture, raises and shows it, then notifies its view and sounds the turn if a
// sound seam is present.
void DrawCell(Game& g, CellArray& cells, int index, CardId number, int mode) {
  Cell& c = cells[index];
  // A closed card, say 12, takes the back design's number unless ShowCards turns it face up; 52
  // and above pass unchanged.
  if (number < 52 && mode != kFaceUp) {
    if (g.option(Switch::ShowCards)) {
      mode = kFaceUp;
    } else {
      number = g.BackDesign;
    }
  }
  c.picture = Picture{number, mode, g.EmptyColor};
  BringToFront(cells, index);
  c.visible = true;
  NotifyCell(cells, index);
  if (g.option(Switch::Sound)) PlayWave(g, "turn.wav");
}

void DrawCell(Game& g, int index, CardId number, int mode) {
  DrawCell(g, g.board, index, number, mode);
}

void PlayWave(Game& g, const char* fileName) {
  if (g.seams.sound) g.seams.sound->PlayWave(fileName);
}

}  // namespace morva
