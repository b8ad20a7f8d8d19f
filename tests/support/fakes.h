// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Stand-ins at the platform seams; each records what was asked of it.

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "board/actions.h"
#include "board/saver.h"
#include "board/sounds.h"
#include "board/table_listeners.h"
#include "board/victory.h"
#include "board/view.h"
#include "cards/random.h"
#include "session/session.h"
#include "store/settings.h"
#include "store/table_options.h"

namespace morva::test {

class RecordingSound : public Sound {
 public:
  void playWave(const std::string& fileName) override { played.push_back(fileName); }
  void playShuffle() override { played.push_back("<shuffle>"); }
  int count(const std::string& name) const;
  std::vector<std::string> played;
};

// Plays back a script of draws, then a fixed value.
class ScriptedRandom : public Random {
 public:
  ScriptedRandom() = default;
  explicit ScriptedRandom(std::vector<float> script) : script_(script.begin(), script.end()) {}
  float next() override;
  void push(float r) { script_.push_back(r); }
  float after = 0.5f;
  int draws = 0;

 private:
  std::deque<float> script_;
};

// A real generator for statistical tests.
class SeededRandom : public Random {
 public:
  explicit SeededRandom(unsigned seed) : state_(seed ? seed : 1) {}
  float next() override;

 private:
  unsigned long long state_;
};

class FakeClock : public Clock {
 public:
  Date today() const override { return date; }
  std::int64_t elapsedSeconds() const override { return seconds; }
  Date date{2026, 12, 18};
  std::int64_t seconds = 1000;
};

class GermanDates : public DateFormat {
 public:
  std::string format(const Date& d) const override { return FormatGermanDate(d); }
  std::optional<Date> parse(const std::string& text) const override {
    return ParseGermanDate(text);
  }
};

class RecordingTable : public Table {
 public:
  void setBackground(std::uint32_t colour) override { background = colour; }
  void repaintNow() override { ++repaints; }
  void paintPicture(int x, int y, const Picture& p) override { painted.push_back({x, y, p}); }
  int outerWidth() const override { return width; }
  int outerHeight() const override { return height; }
  bool isMinimised() const override { return minimised; }
  void setBounceTimer(bool on) override { timer1 = on; }
  void setNextCardTimer(bool on) override { timer2 = on; }
  void saveFailed(const std::string& description) override { saveFailures.push_back(description); }

  struct Paint {
    int x, y;
    Picture picture;
  };
  std::uint32_t background = 0;
  int repaints = 0;
  std::vector<Paint> painted;
  int width = 14025 + 240;
  int height = 8730 + 900;
  bool minimised = false;
  bool timer1 = false;
  bool timer2 = false;
  std::vector<std::string> saveFailures;
};

// The game's owners and parts wired to fresh fakes as the window wires them, with the same
// accessors as the window, so a test reads alike on both.
class Fixture {
 public:
  Fixture() {
    for (SessionListener* l : std::initializer_list<SessionListener*>{
             &saver_, &sounds_, &shows_, &victory_, &tells_, &actions_}) {
      session_.addListener(*l);
    }
  }
  Fixture(const Fixture&) = delete;
  Fixture& operator=(const Fixture&) = delete;

  Session& session() { return session_; }
  const Session& session() const { return session_; }
  Settings& settings() { return settings_; }
  const Settings& settings() const { return settings_; }
  TableOptions& tableOptions() { return options_; }
  View& view() { return view_; }
  const View& view() const { return view_; }
  Actions& actions() { return actions_; }
  Celebration& victory() { return victory_; }
  Saver& saver() { return saver_; }
  const Saver& saver() const { return saver_; }
  const Sounds& sounds() const { return sounds_; }

  RecordingSound sound;
  ScriptedRandom random;
  FakeClock clock;
  RecordingTable table;
  GermanDates dates;

 private:
  Settings settings_;
  TableOptions options_;
  Session session_{&clock};
  View view_;
  Sounds sounds_{settings_.switches, &sound};
  Celebration victory_{view_, session_, settings_, sounds_, random, &table};
  Actions actions_{view_, session_, settings_, victory_};
  ShowsOutcome shows_{view_, settings_, &table};
  Saver saver_{settings_, options_, session_, dates, clock, &table, nullptr};
  TellsTable tells_{settings_, &table};
};

// Both files read as the program reads them at its start: the settings, the statistics and the
// table options.
void LoadFiles(Fixture& f);
// Whether the second file beside the settings holds a game "&Fortsetzen" would offer.
bool CanResume(const Settings& settings);
// A first start in `folder` without sound: the settings file made with its defaults, then both
// files read.
void StartIn(Fixture& f, const std::string& folder);
// The game on the table saved at once as an action saves it (with the statistics and options),
// or, once it is won, the saved one cleared. Nothing happens before the first deal or without a
// settings file. The error in German.
std::optional<std::string> SaveGame(const Saver& saver, const Session& session,
                                    const std::string& iniPath);

// A position of a test's making put on the table, with the game's history, number and time.
inline void SetPosition(Session& s, const Position& p) {
  SessionState state = s.state();
  state.pos = p;
  s.restore(state);
}
// The position on the table with a part of it changed.
template <class Edit>
void EditPosition(Session& s, Edit edit) {
  Position p = s.position();
  edit(p);
  SetPosition(s, p);
}

// The whole file as bytes; empty when it cannot be read.
std::string Slurp(const std::string& path);

// Every card is in exactly one place: a row or foundation cell, the stock or the waste.
// Foundations hold their whole run implied by their top card.
std::string CheckCardsAccountedFor(const View& v, const Session& s, const Settings& settings);
// Where the cells do not show the game (its position, appearance and overlay); empty when they
// agree.
std::string CellsDisagree(const View& v, const Session& s, const Settings& settings);

}  // namespace morva::test
