// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the core asks of the shell. Each seam is small so a test can record it; the ones a part
// may go without (sound, the table, the writer) are handed over as pointers and checked at every
// use, the others (the generator, the clock, the dates) as references.

#include <cstdint>
#include <string>

#include "view/cells.h"

namespace morva {

class Sound {
 public:
  virtual ~Sound() = default;
  // Asynchronous; a missing file or device plays nothing.
  virtual void playWave(const std::string& fileName) = 0;
  virtual void playShuffle() = 0;
};

// The main window as the game sees it.
class Table {
 public:
  virtual ~Table() = default;
  virtual void setBackground(std::uint32_t colour) = 0;  // 0x00BBGGRR
  // Repaints at once; wipes whatever was painted straight onto the window.
  virtual void repaintNow() = 0;
  virtual void paintPicture(int x, int y, const Picture& picture) = 0;  // twips
  virtual int outerWidth() const = 0;                                   // twips
  virtual int outerHeight() const = 0;
  virtual bool isMinimised() const = 0;
  virtual void setBounceTimer(bool on) = 0;    // 10 ms: one step of the bouncing card
  virtual void setNextCardTimer(bool on) = 0;  // 5000 ms: the next card
  // After every player action, a deal, undo and redo: the position has changed.
  virtual void gameChanged() {}
  // A game won with a hint or the demonstration: the player is told why it is not in the list.
  virtual void wonWithHelp() {}
  // A save of the settings failed during play: the player is told, and play goes on.
  virtual void saveFailed(const std::string& description) = 0;
};

}  // namespace morva
