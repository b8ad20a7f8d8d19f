// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The victory: cards bounce across the table, one after another, leaving their trail, until a
// command or a new game brings the board back. A won game starts it.

#include "board/seams.h"
#include "board/sounds.h"
#include "board/view.h"
#include "cards/random.h"
#include "session/session.h"
#include "store/settings.h"

namespace morva {

class Celebration : public SessionListener {
 public:
  // Without a table there is nothing to bounce on: a game is won all the same.
  Celebration(View& view, const Session& session, const Settings& settings, const Sounds& sounds,
              Random& random, Table* table)
      : view_(view),
        session_(session),
        settings_(settings),
        sounds_(sounds),
        random_(random),
        table_(table) {}

  bool running() const { return view_.victory.running; }
  void start();
  void stop();
  // The stop rule of the "Optionen" commands.
  void stopFirst();
  void launchCard();
  void stepCard();

  void outcome(const Session& s, const Outcome& o) override;
  void replacing(const Session& s, OutcomeKind kind) override;

 private:
  void present();

  View& view_;
  const Session& session_;
  const Settings& settings_;
  const Sounds& sounds_;
  Random& random_;
  Table* table_;
};

}  // namespace morva
