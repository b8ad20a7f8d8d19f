// SPDX-License-Identifier: GPL-3.0-or-later
// A winning move, a deal, a game's first move and a later one, each cut short by SIGKILL at
// every step of every file write it makes (create, write, sync, rename, sync of the folder).
// Afterwards each file is whole, as before the action or as after it, and the files agree:
// - a win is counted once with no game left to resume, or the game is still under way as it
//   was before the winning move, statistics not yet counting it;
// - a deal or a move left the game as before or as after it, its statistics with it.
// A player who then goes on (resumes what is offered, makes the action again if it was lost,
// and deals the next game) ends with the statistics of a run that was never killed: a win is
// never counted as lost, nor twice.
//
// Morva-Spiel.ini is written before Morva.ini. A kill between the two leaves the win counted
// without its high-score entry; that is accepted (the entry is lost, the count is right). The
// other way round, an entry for a game still to be won, is not.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "store/second_file.h"
#include "support/spawn.h"
#include "support/temp_folder.h"
#include "support/write_steps.h"

namespace morva {

// For the messages: the counts a player reads in "Statistik".
void PrintTo(const Statistics& s, std::ostream* os) {
  *os << "played " << s.played << ", won " << s.won << ", streak " << s.streak
      << (s.unfinished ? ", one under way" : "");
}

namespace {

using namespace test;

struct Files {
  std::string ini;
  std::string second;
};

Files ReadFiles(const TempFolder& t) {
  const std::string ini = t.file("Morva.ini");
  return {Slurp(ini), Slurp(SecondFilePath(ini))};
}

void WriteFiles(const TempFolder& t, const Files& f) {
  const std::string ini = t.file("Morva.ini");
  std::ofstream(ini, std::ios::binary) << f.ini;
  std::ofstream(SecondFilePath(ini), std::ios::binary) << f.second;
}

// A run of the child to its end: the steps of file writes and syncs it made, the files it wrote
// and the syncs.
struct Steps {
  int steps = 0;
  int writes = 0;
  int syncs = 0;
};

// The child's run: how many write steps it made, or -1 when the kill ended it.
int RunChild(const TempFolder& t, const std::string& scenario, int killAt, Steps* made = nullptr) {
  int out = -1;
  const pid_t pid = Spawn(MORVA_WRITE_STEP_CHILD,
                          {t.file("Morva.ini"), "act", scenario, std::to_string(killAt)}, &out);
  if (pid < 0) return -2;
  std::string printed;
  char buffer[64];
  for (ssize_t n; (n = read(out, buffer, sizeof buffer)) > 0;) printed.append(buffer, n);
  close(out);
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -2;
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return -1;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -2;
  Steps read;
  std::istringstream(printed) >> read.steps >> read.writes >> read.syncs;
  if (made) *made = read;
  return read.steps;
}

std::string ListText(const HighscoreList& list) {
  std::ostringstream s;
  for (int i = 0; i < 10; ++i)
    s << list[i].name << ' ' << list[i].moves << ' ' << list[i].time << '\n';
  return s.str();
}

// What the files say, as start-up and F3 read them.
struct Seen {
  Statistics stats;
  std::string list;
  bool offered = false;           // F3 offers a game
  std::optional<SavedGame> game;  // the game F3 brings back
};

Seen Look(const TempFolder& t) {
  Fixture f;
  OpenFiles(f, t.file("Morva.ini"));
  Seen s{f.session().statistics(), ListText(f.settings().highscores), test::CanResume(f.settings()),
         std::nullopt};
  if (ResumeGame(f.session(), f.settings()))
    s.game = SavedGameOf(f.session(), f.settings().cardBack);
  return s;
}

// The player goes on after the kill: resumes what is offered; if that is the game of before the
// action, makes the action again; then deals the next game. The files as that leaves them.
Seen GoOn(const TempFolder& t, Scenario scenario, const SavedGame& before) {
  {
    Fixture f;
    OpenFiles(f, t.file("Morva.ini"));
    if (ResumeGame(f.session(), f.settings()) &&
        SavedGameOf(f.session(), f.settings().cardBack) == before)
      Perform(f, scenario);
    NewGame(f.session(), f.settings(), f.random, kNextDeal + 1);
  }
  return Look(t);
}

struct Case {
  const char* name;
  Scenario scenario;
  int mostWrites;  // of the two files together
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

class WriteStepKill : public ::testing::TestWithParam<Case> {};

TEST_P(WriteStepKill, EveryCutLeavesTheActionWholeOrNotBegun) {
  const Case& c = GetParam();
  const TempFolder start;
  ASSERT_EQ(RunToEnd(MORVA_WRITE_STEP_CHILD, {start.file("Morva.ini"), "prepare", c.name}), 0);
  const Files before = ReadFiles(start);
  const Seen seenBefore = Look(start);
  ASSERT_TRUE(seenBefore.game) << "no game under way before the action";

  // The action never cut short: the files after it, and where going on leads.
  const TempFolder whole;
  WriteFiles(whole, before);
  Steps made;
  const int steps = RunChild(whole, c.name, 0, &made);
  ASSERT_GT(steps, 0);
  // Three steps a write (create, write, rename) and two a sync (the file, the folder): the
  // action writes each file once at most, and syncs no file it did not write.
  EXPECT_EQ(steps, 3 * made.writes + 2 * made.syncs);
  EXPECT_LE(made.syncs, made.writes);
  EXPECT_LE(made.writes, c.mostWrites);
  const Files after = ReadFiles(whole);
  ASSERT_NE(after.second, before.second) << "the action changed nothing in the game file";
  const Seen seenAfter = Look(whole);
  const Seen wholeEnd = GoOn(whole, c.scenario, *seenBefore.game);
  if (c.scenario == Scenario::Win) {
    ASSERT_EQ(seenAfter.stats.won, seenBefore.stats.won + 1);
    ASSERT_FALSE(seenAfter.offered);
    ASSERT_NE(seenAfter.list, seenBefore.list) << "the win entered no list";
  }

  int asBefore = 0, asAfter = 0, entryLost = 0;
  for (int killAt = 1; killAt <= steps; ++killAt) {
    SCOPED_TRACE("killed at write step " + std::to_string(killAt) + " of " + std::to_string(steps));
    const TempFolder cut;
    WriteFiles(cut, before);
    ASSERT_EQ(RunChild(cut, c.name, killAt), -1) << "the child was not killed";
    const Files now = ReadFiles(cut);
    // Each file whole: what it was, or what the action makes of it.
    EXPECT_TRUE(now.second == before.second || now.second == after.second)
        << "Morva-Spiel.ini is neither as before nor as after";
    EXPECT_TRUE(now.ini == before.ini || now.ini == after.ini)
        << "Morva.ini is neither as before nor as after";
    // Done: the game of before the action is no longer the one F3 brings back.
    const Seen seen = Look(cut);
    const bool done = seen.game != seenBefore.game;
    asBefore += !done;
    asAfter += done;
    if (done) {
      EXPECT_EQ(seen.stats, seenAfter.stats);
      EXPECT_EQ(seen.offered, seenAfter.offered);
      EXPECT_EQ(seen.game, seenAfter.game);
    } else {
      // The game under way as before the action, and statistics that do not count it yet.
      EXPECT_EQ(seen.stats, seenBefore.stats);
      EXPECT_TRUE(seen.offered) << "F3 offers nothing";
      EXPECT_EQ(seen.game, seenBefore.game);
      EXPECT_TRUE(now.ini == before.ini || before.ini == after.ini)
          << "Morva.ini is ahead of the game file";
    }
    if (c.scenario == Scenario::Win && done) {
      EXPECT_FALSE(seen.offered) << "a won game is offered again";
      EXPECT_EQ(seen.stats.won, seenBefore.stats.won + 1);
    }

    const Seen end = GoOn(cut, c.scenario, *seenBefore.game);
    EXPECT_EQ(end.stats, wholeEnd.stats) << "going on, the statistics differ from an uncut run";
    EXPECT_EQ(end.game, wholeEnd.game);
    if (c.scenario == Scenario::Win && done && now.ini == before.ini) {
      // Killed between the two files: counted, but not in the list.
      ++entryLost;
      EXPECT_EQ(end.list, seenBefore.list);
    } else {
      EXPECT_EQ(end.list, wholeEnd.list);
    }
  }
  RecordProperty("write_steps", steps);
  RecordProperty("cuts_before", asBefore);
  RecordProperty("cuts_after", asAfter);
  RecordProperty("wins_counted_without_entry", entryLost);
  // The cuts fell on both sides of the transaction.
  EXPECT_GT(asBefore, 0);
  EXPECT_GT(asAfter, 0);
}

INSTANTIATE_TEST_SUITE_P(Actions, WriteStepKill,
                         ::testing::Values(Case{"win", Scenario::Win, 2},
                                           Case{"deal", Scenario::Deal, 2},
                                           Case{"first", Scenario::First, 1},
                                           Case{"action", Scenario::Action, 1}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace morva
