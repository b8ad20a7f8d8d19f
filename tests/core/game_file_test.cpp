// SPDX-License-Identifier: GPL-3.0-or-later
// The game in progress in the second file: saved after actions, rebuilt exactly with its undo
// history, cleared by a win, replaced by a new deal, and ignored whenever it is damaged.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "board/resume.h"
#include "game/deal_number.h"
#include "game/notation.h"
#include "game/rules.h"
#include "store/second_file.h"
#include "support/actions.h"
#include "support/deals.h"
#include "support/temp_folder.h"

namespace morva {
namespace {

using namespace test;

// The text without the line that starts so.
std::string WithoutLine(const std::string& text, const std::string& start) {
  // Matching is by prefix, so every line that starts with the text goes, whatever its value. Each
  // kept line gets a '\n', so a last line without one gains it; nothing else changes.
  std::istringstream in(text);
  std::string out, line;
  while (std::getline(in, line)) {
    if (!line.starts_with(start)) out += line + '\n';
  }
  return out;
}

// Both files live in one temporary folder. The second file's path is derived from iniPath at every
// call, so a test that points another Fixture at the same iniPath shares the saved game with this
// one.
struct Saving : ::testing::Test {
  Saving() {
    f.settings().iniPath = temp.file("Morva.ini");
    f.settings().switches.set(Switch::Sound, false);
  }
  std::string second() const { return SecondFilePath(f.settings().iniPath); }
  // Opening truncates the file, and the temporary stream closes at the end of the statement, so
  // the next read sees exactly this text. Binary mode and a std::string let through any byte,
  // zeros included, which the damaged files need.
  void write(const std::string& text) const { std::ofstream(second(), std::ios::binary) << text; }

  // Declared before f and so destroyed after it: the folder object outlives the session and
  // settings that name a path inside it.
  TempFolder temp;
  Fixture f;
};

// Every step as made, the positions it joins included.
void ExpectSameHistory(const History& a, const History& b) {
  // The sizes must agree before the loop indexes both lists. ASSERT leaves only this helper: the
  // test is marked as failed, but its caller goes on.
  ASSERT_EQ(a.steps.size(), b.steps.size());
  EXPECT_EQ(a.done, b.done);
  // Runs over all steps and not just the first `done` ones, so steps that were undone and can
  // still be redone must match too.
  for (std::size_t i = 0; i < a.steps.size(); ++i) {
    SCOPED_TRACE("step " + std::to_string(i));
    EXPECT_EQ(a.steps[i].moves, b.steps[i].moves);
    EXPECT_EQ(a.steps[i].before, b.steps[i].before);
    EXPECT_EQ(a.steps[i].after, b.steps[i].after);
  }
}

// The saved texts are made by replaying the moves from the start, off the user-interface thread:
// they must be those written at each step's own position, after undos and redos too.
TEST_F(Saving, EachStepsMovesAreWrittenAtTheStepsOwnPosition) {
  std::mt19937 rng(4711);
  for (std::uint32_t deal = 1; deal <= 8; ++deal) {
    // Odd deals play with the collector on and even ones with it off, so both kinds of game are
    // covered.
    f.settings().switches.set(Switch::Collector, deal % 2 == 1);
    NewGame(f.session(), f.settings(), f.random, deal * 7919u);
    for (int action = 0; action < 80 && !IsWon(f.session().position()); ++action) {
      RandomAction(f.actions(), f.session(), f.settings(), rng);
      const SavedGame saved = SavedGameOf(f.session(), f.settings().cardBack);
      const auto& steps = f.session().history().steps;
      ASSERT_EQ(saved.steps.size(), steps.size());
      for (std::size_t i = 0; i < steps.size(); ++i) {
        // The expected text is built from the step's own `before` position, starting with the move
        // count there. A first step that turns the stock is thus {0, "S"}, which the file shows as
        // "0:S".
        SavedStep own{steps[i].before.moves, {}};
        Position p = steps[i].before;
        for (const Move& m : steps[i].moves) {
          // The text must be taken before the move is applied: MoveText reads the position the
          // move starts from, and the next move of the step needs the position this one leaves.
          own.moves.push_back(MoveText(p, m));
          ApplyInPlace(p, m);
        }
        ASSERT_EQ(saved.steps[i], own)
            << "deal " << deal << ", action " << action << ", step " << i;
      }
      EXPECT_EQ(saved.done, f.session().history().done);
      EXPECT_EQ(saved.moves, f.session().position().moves);
    }
  }
}

TEST_F(Saving, PlayedGamesComeBackExactlyWithTheirHistory) {
  std::mt19937 rng(20261219);
  int rebuilt = 0, resumed = 0;
  for (std::uint32_t deal = 1; deal <= 16; ++deal) {
    SCOPED_TRACE("deal " + std::to_string(deal));
    f.settings().switches.set(Switch::Collector, deal % 2 == 0);
    NewGame(f.session(), f.settings(), f.random, deal * 104729u);
    for (int action = 0; action < 60; ++action) {
      RandomAction(f.actions(), f.session(), f.settings(), rng);
      // Lets game time pass, so that the comparison of seconds() after a resume has something to
      // show: ten actions add 30 seconds.
      f.clock.seconds += 3;
      // A won game has to leave the loop before the save below: saving it clears the section, and
      // there would be nothing to resume.
      if (IsWon(f.session().position())) break;
      if (rng() % 3 != 0) continue;
      // Through the text of the section after many actions...
      ProfileFile text;
      // Goes through serialized text and a fresh parse, not just the ProfileFile in memory, so
      // anything lost in writing or reading the section shows up as a difference from the
      // session's own saved game.
      PutSavedGame(text, SavedGameOf(f.session(), f.settings().cardBack));
      const auto saved = GetSavedGame(ProfileFile::parse(text.serialize()));
      ASSERT_EQ(saved, SavedGameOf(f.session(), f.settings().cardBack));
      // Rebuilds from the saved values alone, with no session involved. The position is compared
      // whole, then every step with its moves and both positions.
      const auto game = Rebuild(*saved);
      ASSERT_TRUE(game);
      ASSERT_EQ(game->pos, f.session().position());
      ExpectSameHistory(game->history, f.session().history());
      ++rebuilt;
      if (rng() % 10 != 0) continue;

      // ...and now and then through the file onto another table.
      ASSERT_EQ(SaveGame(f.saver(), f.session(), f.settings().iniPath), std::nullopt);
      Fixture back;
      back.settings().iniPath = f.settings().iniPath;
      back.settings().switches.set(Switch::Sound, false);
      // Set before resuming and far from the other clock, which gains at most 16 * 60 * 3 = 2880
      // seconds in this test. The seconds agree below only if the resumed game counts from its
      // saved time and not from the clock's reading.
      back.clock.seconds = 50000;
      ASSERT_TRUE(test::CanResume(back.settings()));
      ASSERT_TRUE(ResumeGame(back.session(), back.settings()));
      EXPECT_EQ(back.session().position(), f.session().position());
      ExpectSameHistory(back.session().history(), f.session().history());
      EXPECT_EQ(back.session().dealNumber(), f.session().dealNumber());
      EXPECT_EQ(back.settings().cardBack, f.settings().cardBack);
      EXPECT_EQ(CellsDisagree(back.view(), back.session(), back.settings()), "");
      // The game time goes on from where it was.
      EXPECT_EQ(back.session().seconds(), f.session().seconds());
      ++resumed;
    }
  }
  // Guards against a test that passes by hardly testing. At most 16 * 60 = 960 actions are played;
  // one in three is rebuilt, about 320, and one in ten of those goes through the file, about 32.
  // Both bounds lie below that, leaving room for games won early. Any change to the random draws
  // shifts these counts.
  EXPECT_GE(rebuilt, 250);
  EXPECT_GE(resumed, 20);
}

TEST_F(Saving, MorvaIniKeepsItsKeysAndOtherSectionsStay) {
  // Another section is there before the first save, so the save has to add its own section and
  // carry this one over.
  write("[Tisch]\nBreite=3\n");
  // A new game writes the settings; the actions after it never touch them.
  NewGame(f.session(), f.settings(), f.random, 7);
  const std::string ini = Slurp(f.settings().iniPath);
  f.actions().stockClick();
  ASSERT_EQ(SaveGame(f.saver(), f.session(), f.settings().iniPath), std::nullopt);
  EXPECT_EQ(Slurp(f.settings().iniPath), ini);
  const ProfileFile file = ReadSecondFile(second());
  EXPECT_EQ(file.get("Tisch", "Breite"), "3");
  EXPECT_EQ(file.get(kGameSection, "Spielnummer"), "7");
  // One step, begun at move count 0, made of a single stock turn.
  EXPECT_EQ(file.get(kGameSection, "Schritte"), "0:S");
}

TEST_F(Saving, AWonGameClearsItAndANewDealReplacesIt) {
  NewGame(f.session(), f.settings(), f.random, 99);
  ASSERT_EQ(SaveGame(f.saver(), f.session(), f.settings().iniPath), std::nullopt);
  NewGame(f.session(), f.settings(), f.random, 1234);
  ASSERT_EQ(SaveGame(f.saver(), f.session(), f.settings().iniPath), std::nullopt);
  const auto saved = ReadSavedGame(second());
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->dealNumber, 1234u);
  // The new deal has no history yet, so an empty list also shows that nothing of the earlier game
  // was carried over.
  EXPECT_TRUE(saved->steps.empty());
  EXPECT_TRUE(SameLayout(Rebuild(*saved)->pos, f.session().position()));

  AlmostWon(f.session(), 2);
  ASSERT_EQ(SaveGame(f.saver(), f.session(), f.settings().iniPath), std::nullopt);
  // The game must be in the file before the win. Otherwise the missing Format at the end would
  // prove nothing, as the section might never have been written.
  ASSERT_EQ(ReadSecondFile(second()).get(kGameSection, "Format"), "1");
  PlayAction(f.session(), f.settings(), Move::Card(RowPlace(2), FoundationPlace(0)));
  ASSERT_TRUE(IsWon(f.session().position()));
  // Saving a won game reports no error either: it succeeds by removing the saved game, so there is
  // nothing left to offer.
  ASSERT_EQ(SaveGame(f.saver(), f.session(), f.settings().iniPath), std::nullopt);
  EXPECT_FALSE(test::CanResume(f.settings()));
  EXPECT_EQ(ReadSecondFile(second()).get(kGameSection, "Format"), std::nullopt);
}

TEST_F(Saving, HelpOnceTakenStaysWithTheGame) {
  NewGame(f.session(), f.settings(), f.random, 77);
  f.actions().stockClick();
  f.session().markHelped();  // as Tipp leaves it
  ASSERT_EQ(SaveGame(f.saver(), f.session(), f.settings().iniPath), std::nullopt);
  Fixture back;
  back.settings().iniPath = f.settings().iniPath;
  ASSERT_TRUE(ResumeGame(back.session(), back.settings()));
  EXPECT_TRUE(back.session().helped()) << "a resumed game with help still makes no entry";
  // Files from before the key read as games without help.
  write(WithoutLine(Slurp(second()), "Hilfe="));
  // Resumed into the same session, which is still marked as helped from the resume above. The flag
  // must therefore be set anew from the file, and a missing key has to turn it off.
  ASSERT_TRUE(ResumeGame(back.session(), back.settings()));
  EXPECT_FALSE(back.session().helped());
}

TEST_F(Saving, NothingIsWrittenBeforeTheFirstDeal) {
  // Having nothing to save is no error: the call returns nullopt and leaves no file behind.
  ASSERT_EQ(SaveGame(f.saver(), f.session(), f.settings().iniPath), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(second()));
}

// A saved game of a few card moves and stock turns, one of them undone, as text.
std::string ValidFile(Saving& s) {
  // The damage test deals number 4242 again to find a legal first move, so the two numbers must
  // stay the same.
  NewGame(s.f.session(), s.f.settings(), s.f.random, 4242);
  std::mt19937 rng(7);
  for (int i = 0; i < 40; ++i) RandomAction(s.f.actions(), s.f.session(), s.f.settings(), rng);
  s.f.actions().undo();
  // EXPECT and not ASSERT, since ASSERT returns without a value and cannot stand in a function
  // that returns a string.
  EXPECT_EQ(SaveGame(s.f.saver(), s.f.session(), s.f.settings().iniPath), std::nullopt);
  return Slurp(s.second());
}

// The file with one key's value replaced.
std::string WithValue(const std::string& text, const std::string& key, const std::string& value) {
  std::istringstream in(text);
  std::string out, line;
  while (std::getline(in, line)) {
    // The "=" belongs to the match, so a key that merely begins with this one is left alone. A key
    // that is not there leaves the text as it was, and a case built that way would still be a
    // valid file.
    out += line.starts_with(key + "=") ? key + "=" + value : line;
    out += '\n';
  }
  return out;
}

std::string ValueOf(const std::string& path, const std::string& key) {
  return ReadSecondFile(path).getWhole(kGameSection, key).value_or("");
}

TEST_F(Saving, DamagedOrForeignFilesAreIgnored) {
  const std::string valid = ValidFile(*this);
  // The undamaged file must be accepted first, or the refusals below could have some other cause
  // than the damage.
  ASSERT_TRUE(test::CanResume(f.settings()));
  // The pieces for the damaged stocks. Were the stock "7,20,33", rest would be "20,33", first "7"
  // and next "20". "A card twice" then reads "20,20,33": as many cards as before, but 20 doubled
  // and 7 gone.
  const std::string stock = ValueOf(second(), "Talon");
  const std::string steps = ValueOf(second(), "Schritte");
  const std::string rest = stock.substr(stock.find(',') + 1);
  const std::string first = stock.substr(0, stock.find(','));
  const std::string next = rest.substr(0, rest.find(','));
  std::mt19937 rng(3);
  std::string binary(900, '\0');
  for (char& c : binary) c = static_cast<char>(rng());

  struct Case {
    const char* what;
    std::string text;
    // Only a replay of the moves shows the damage: offered at start-up, refused when chosen.
    bool replayOnly = false;
  };
  // A card move the deal allows at once, made at a move count that cannot grow.
  const Position dealt = DealPosition(DealDeck(4242));
  const MoveList legal = LegalMoves(dealt);
  const Move* card = std::find_if(legal.begin(), legal.end(),
                                  [](const Move& m) { return m.kind == MoveKind::Card; });
  ASSERT_NE(card, legal.end());
  // The move itself is legal; only its start is wrong. 2147483647 is the largest 32-bit int, so
  // counting one more move would overflow. Gemacht=1 marks this single step as done.
  const std::string atTheEnd = WithValue(
      WithValue(valid, "Schritte", "2147483647:" + MoveText(dealt, *card)), "Gemacht", "1");
  // The same cards dealt by another number, and a start one move from a win.
  const std::string otherDeal = WithValue(valid, "Spielnummer", "4243");
  // Differs from the won game in the list below in three places: 44 lies where its first 48 is,
  // that 48 is in row 1, and the move count is 103 instead of 104.
  const std::string forged =
      "[Spiel]\nFormat=1\nSpielnummer=1\nRückseite=54\nReihe1=0:48\nReihe2=0:-\n"
      "Reihe3=0:-\nReihe4=0:-\nReihe5=0:-\nReihe6=0:-\nReihe7=0:-\nReihe8=0:-\n"
      "Ablage=44,49,50,51,48,49,50,51\nTalon=-\nAbwurf=-\nSchritte=-\n"
      "Gemacht=0\nZüge=103\nSekunden=9\n";
  std::vector<Case> cases = {
      {"empty", ""},
      {"binary", binary},
      {"binary inside the section", WithValue(valid, "Schritte", binary.substr(0, 200))},
      {"a card twice", WithValue(valid, "Talon", next + "," + rest)},
      {"a card missing", WithValue(valid, "Talon", rest)},
      {"a card out of range", WithValue(valid, "Talon", "52," + rest)},
      {"an illegal move", WithValue(valid, "Schritte", "0:0-13 " + steps), true},
      {"a move that does not read", WithValue(valid, "Schritte", "0:X " + steps), true},
      {"a move too long to be one", WithValue(valid, "Schritte", "0:1-000044 " + steps)},
      {"a step of more moves than a step can make", WithValue(valid, "Schritte",
                                                              [] {
                                                                // One move to begin with and kMaxStepMoves more make
                                                                // exactly one too many: a limit of 3 would give
                                                                // "0:S,S,S,S".
                                                                std::string m = "0:S";
                                                                for (std::size_t i = 0;
                                                                     i < kMaxStepMoves; ++i)
                                                                  m += ",S";
                                                                return m;
                                                              }())},
      {"more steps than a game keeps", WithValue(valid, "Schritte",
                                                 [] {
                                                   std::string m = "0:S";
                                                   for (std::size_t i = 0; i < kMaxSavedSteps; ++i)
                                                     m += " 1:S";
                                                   return m;
                                                 }())},
      {"a deal number of no deal", WithValue(valid, "Spielnummer", "0")},
      {"another deal's cards under the number", otherDeal},
      {"a start no deal makes, one move from a win", forged},
      {"a step count out of range", atTheEnd},
      {"a move count out of range", WithValue(valid, "Züge", "2147483647")},
      {"a game time out of range", WithValue(valid, "Sekunden", "9223372036854775807")},
      {"a step without moves", WithValue(valid, "Schritte", "0: " + steps)},
      {"more steps done than made", WithValue(valid, "Gemacht", "999")},
      {"fewer moves than the history made", WithValue(valid, "Züge", "0")},
      {"a step begun before the last ended", WithValue(valid, "Schritte", steps + " 0:S")},
      {"a negative time", WithValue(valid, "Sekunden", "-5")},
      {"a deal number too large", WithValue(valid, "Spielnummer", "4294967296")},
      {"no card back", WithValue(valid, "Rückseite", "70")},
      {"a row's top face down", WithValue(valid, "Reihe1", "2:" + first + "," + next)},
      {"another format", WithValue(valid, "Format", "2")},
      {"someone else's section", "[Spiel]\nName=Schach\nZug=e2-e4\n"},
      {"a won game",
       "[Spiel]\nFormat=1\nSpielnummer=1\nRückseite=54\nReihe1=0:-\nReihe2=0:-\n"
       "Reihe3=0:-\nReihe4=0:-\nReihe5=0:-\nReihe6=0:-\nReihe7=0:-\nReihe8=0:-\n"
       "Ablage=48,49,50,51,48,49,50,51\nTalon=-\nAbwurf=-\nSchritte=-\n"
       "Gemacht=0\nZüge=104\nSekunden=9\n"},
  };
  // Cut anywhere before the last line, a file has lost a value it needs.
  const std::size_t lastLine = valid.rfind('\n', valid.size() - 2) + 1;
  // The cuts grow with the length: 0 to 7 one by one, then 9, 11, 13, 15, 18 and so on. That is
  // dense at the start and keeps the number of cases small. The search for lastLine starts at size
  // - 2 to skip the file's final newline.
  for (std::size_t cut = 0; cut < lastLine; cut += 1 + cut / 7) {
    cases.push_back({"truncated", valid.substr(0, cut)});
  }
  // A copy of the game in play. Each refused resume must leave the session at this position.
  const Position table = f.session().position();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " (" + std::to_string(c.text.size()) + " bytes)");
    write(c.text);
    const auto saved = ReadSavedGame(second());
    // Either stage may refuse: reading the section, or replaying its moves. The && keeps Rebuild
    // from being called without a saved game.
    EXPECT_FALSE(saved && Rebuild(*saved));
    // CanResume does not replay the moves. With "0:0-13 " put before the steps it still says yes,
    // and only ResumeGame refuses; for the other damage it must already say no.
    EXPECT_EQ(test::CanResume(f.settings()), c.replayOnly);
    const bool resumed = ResumeGame(f.session(), f.settings());
    EXPECT_FALSE(resumed);
    EXPECT_EQ(f.session().position(), table);
    // Had it been taken, the game would go on from it: a move, time passing and a save.
    if (resumed) {
      f.clock.seconds += 10;
      f.actions().stockClick();
      SaveGame(f.saver(), f.session(), f.settings().iniPath);
      ASSERT_EQ(SaveGame(f.saver(), f.session(), f.settings().iniPath), std::nullopt);
    }
  }
  // The valid text is accepted again at the end, so the refusals came from the texts and not from
  // something an earlier case left behind.
  write(valid);
  EXPECT_TRUE(test::CanResume(f.settings()));
}

}  // namespace
}  // namespace morva
