// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Stand-ins at the platform seams; each records what was asked of it.

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "board/game.h"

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

// A game wired to fresh fakes.
struct Fixture {
  RecordingSound sound;
  ScriptedRandom random;
  FakeClock clock;
  RecordingTable table;
  GermanDates dates;
  Game game{Seams{&sound, &random, &clock, &table, &dates}};
};

// A position of a test's making put on the table, with the game's history, number and time.
inline void SetPosition(Game& g, const Position& p) {
  SessionState s = g.session.state();
  s.pos = p;
  g.session.restore(s);
}
// The position on the table with a part of it changed.
template <class Edit>
void EditPosition(Game& g, Edit edit) {
  Position p = g.session.position();
  edit(p);
  SetPosition(g, p);
}

// The whole file as bytes; empty when it cannot be read.
std::string Slurp(const std::string& path);

// Every card is in exactly one place: a row or foundation cell, the stock or the waste.
// Foundations hold their whole run implied by their top card.
std::string CheckCardsAccountedFor(const Game& g);
// Where the cells do not show the game (its position, appearance and overlay); empty when they
// agree.
std::string CellsDisagree(const Game& g);

}  // namespace morva::test
