// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "game/deal_number.h"
#include "game/rules.h"
#include "session/session.h"
#include "store/writer.h"
#include "support/fakes.h"

namespace morva {
namespace {

// Every card on its foundation but the king of clubs, alone in row 0.
Position OneMoveFromWinning() {
  Position p;
  for (int f = 0; f < kFoundationCount; ++f) {
    p.foundations[f] = static_cast<PackedCard>(f == 0 ? 44 : 48 + f % 4);  // clubs at the queen
  }
  p.rows[0].cards[0] = 48;  // the king of clubs
  p.rows[0].count = 1;
  return p;
}

TEST(Session, TheClockStopsAtTheWinAndTheWinIsCountedOnce) {
  test::FakeClock clock;
  Session s(&clock);
  clock.seconds = 100;
  s.restore({OneMoveFromWinning(), {}, 7, 20, false});
  clock.seconds = 130;
  EXPECT_EQ(s.seconds(), 50);
  const Outcome o = s.play(Move::Card(RowPlace(0), FoundationPlace(0)), false);
  ASSERT_TRUE(o.won);
  EXPECT_TRUE(s.isWon());
  EXPECT_EQ(s.statistics().won, 1);
  clock.seconds = 1000;
  EXPECT_EQ(s.seconds(), 50) << "the time recorded, not the time since";
  // Once won, nothing more is played, undone or counted.
  EXPECT_FALSE(s.undo().changed());
  EXPECT_FALSE(s.collect().changed());
  EXPECT_EQ(s.statistics().won, 1);
}

TEST(Session, APlayIsTheMoveAndTheCollectorInOneStep) {
  test::FakeClock clock;
  Session s(&clock);
  s.deal(DealDeck(42), 42, false);
  EXPECT_FALSE(s.statistics().unfinished);
  const Position dealt = s.position();
  const Outcome turn = s.stock();
  ASSERT_EQ(turn.moves.size(), 1u);
  EXPECT_TRUE(turn.firstAction);
  EXPECT_EQ(s.statistics().played, 1);
  EXPECT_FALSE(s.stock().firstAction) << "played once";
  // An illegal move changes nothing at all.
  const Position before = s.position();
  const Outcome none = s.play(Move::Card(FoundationPlace(0), RowPlace(0)), true);
  EXPECT_FALSE(none.changed());
  EXPECT_EQ(s.position(), before);
  ASSERT_TRUE(s.undo().changed());
  ASSERT_TRUE(s.undo().changed());
  EXPECT_TRUE(SameLayout(s.position(), dealt));
  EXPECT_EQ(s.dealNumber(), 42u);
  // A new deal over a started game counts it as lost.
  s.deal(DealDeck(43), 43, false);
  EXPECT_EQ(s.statistics().streak, -1);
}

// Every outcome that changed the table reaches each listener, in the order they were added; one
// that changed nothing reaches none.
TEST(Session, ListenersHearEveryOutcomeInOrder) {
  struct Heard : SessionListener {
    Heard(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    void outcome(const Session& s, const Outcome& o) override {
      log_.push_back(name_ + " " + std::to_string(static_cast<int>(o.kind)) +
                     (o.won ? " won" : "") + (s.begun() ? " begun" : ""));
    }
    std::vector<std::string>& log_;
    std::string name_;
  };
  std::vector<std::string> log;
  Heard first(log, "a"), second(log, "b");
  test::FakeClock clock;
  Session s(&clock);
  s.addListener(first);
  s.addListener(second);
  s.deal(DealDeck(42), 42, false);
  EXPECT_FALSE(s.begun());
  s.stock();
  s.play(Move::Card(FoundationPlace(0), RowPlace(0)), false);  // not legal: nobody hears it
  s.undo();
  EXPECT_TRUE(s.begun()) << "a game once played stays played, undone or not";
  s.redo();
  EXPECT_EQ(log, (std::vector<std::string>{"a 0", "b 0", "a 2 begun", "b 2 begun", "a 3 begun",
                                           "b 3 begun", "a 4 begun", "b 4 begun"}));
  // A restored game whose last step is still to be redone: the redo wins it.
  const Position almost = OneMoveFromWinning();
  const Move last = Move::Card(RowPlace(0), FoundationPlace(0));
  History h;
  h.steps.push_back(Step{{last}, almost, Apply(almost, last)});
  log.clear();
  EXPECT_FALSE(s.restore({almost, h, 7, 0, false}).won);
  EXPECT_TRUE(s.redo().won);
  EXPECT_TRUE(s.isWon());
  EXPECT_EQ(s.statistics().won, 1);
  EXPECT_EQ(log.back(), "b 4 won begun");
}

TEST(StoreWriter, OnlyTheNewestJobOfAFileIsWrittenAndFilesKeepTheirOrder) {
  std::atomic<bool> started{false}, release{false};
  std::vector<std::string> written;
  StoreWriter writer;
  // The first job holds the worker, so the next ones wait and can be replaced.
  writer.submit("a", [&] {
    started = true;
    while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    written.push_back("a1");
    return std::optional<std::string>{};
  });
  while (!started) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  for (int i = 2; i <= 5; ++i) {
    writer.submit("b", [&written, i] {
      written.push_back("b" + std::to_string(i));
      return std::optional<std::string>{};
    });
  }
  writer.submit("c", [&] {
    written.push_back("c");
    return std::optional<std::string>{"voll"};
  });
  release = true;
  const auto errors = writer.flush();
  EXPECT_EQ(written, (std::vector<std::string>{"a1", "b5", "c"}));
  EXPECT_EQ(errors, std::vector<std::string>{"voll"});
  EXPECT_EQ(writer.writes(), 3u);
  // A later success of that file clears its error.
  writer.submit("c", [] { return std::optional<std::string>{}; });
  EXPECT_TRUE(writer.flush().empty());
}

}  // namespace
}  // namespace morva
