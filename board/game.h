// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shared game values: one owner for each, nothing else keeps a copy.

#include <array>
#include <cstdint>
#include <string>

#include "board/listeners.h"
#include "board/seams.h"
#include "cards/cards.h"
#include "cards/deck.h"
#include "cards/random.h"
#include "input/keys.h"
#include "input/pointer.h"
#include "session/session.h"
#include "store/highscores.h"
#include "store/settings.h"
#include "store/statistics.h"
#include "store/table_options.h"
#include "store/writer.h"
#include "view/cells.h"
#include "view/derive.h"

namespace morva {

struct Victory {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t dx = 0;
  std::int32_t dy = 0;
  // The bouncing card has a surface of its own, so cell 0 keeps its picture.
  Picture card;
  bool running = false;  // a value of its own, not a timer's state
};

struct Seams {
  Sound* sound = nullptr;
  Random* random = nullptr;
  Clock* clock = nullptr;
  Table* table = nullptr;
  const DateFormat* dates = nullptr;
  // The files are written off the caller's thread when there is a writer; at once without one.
  StoreWriter* writer = nullptr;
};

// The settings are a part of the game's values, so they too have one owner.
struct Game : Settings {
  explicit Game(Seams s) : seams(s) {
    // The saver first: nothing is heard or painted that a kill could still take back.
    session.addListener(saves);
    session.addListener(sounds);
    session.addListener(shows);
    session.addListener(tells);
  }
  // The session's listeners hold this game by reference.
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  Seams seams;

  // The game itself; the cells below are its picture.
  Session session{seams.clock};
  SoundsOutcome sounds{*this};
  ShowsOutcome shows{*this};
  SavesOutcome saves{*this};
  TellsTable tells{*this};

  // Board and play: the cells are the game's picture, derived from it by Present.
  CellArray board = Derive(Position{}, Appearance{});
  Pointer drag;
  Keys keyboard;
  Victory victory;
  // "Tisch anpassen", "Statuszeile", "Animationen": values of the second file.
  TableOptions tableOptions;

  bool option(Switch s) const { return switches.on(s); }
};

}  // namespace morva
