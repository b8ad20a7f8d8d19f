// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

#include "art/card_art.h"
#include "dialogs/translations.h"
#include "support/deals.h"
#include "support/gui.h"

namespace morva {
namespace {

using namespace test;

// An in-order deal (see deals.h): every row top is open, the cells below it closed, the stock
// holds 76 cards.
class Options : public ::testing::Test {
 protected:
  // DealInOrder replaces the position after the window has started, so each test begins from the
  // same known cards and can use fixed cell numbers such as 92 and 93.
  void SetUp() override {
    f.start();
    DealInOrder(f.w().session(), f.w().settings(), f.w().random());
  }
  MainWindow& g() { return f.w(); }
  // Returns copies, so a list taken before a command stays as it was and can be compared with the
  // view afterwards.
  std::vector<Picture> pictures() const {
    std::vector<Picture> p;
    for (const Cell& c : (*f.window).view().cells.cells) p.push_back(c.picture);
    return p;
  }
  std::vector<CellState> pickUps() const { return CellStates((*f.window).session()); }
  // A right-button press and release on cell 92 sets the victory going without a won game. The
  // ASSERT leaves only this helper when it fails; the calling test still runs on.
  void startVictory() {
    f.press(92, Qt::RightButton);
    f.release(f.cellPoint(92), Qt::RightButton);
    ASSERT_TRUE(f.window->bounceTimer.isActive());
  }
  GuiFixture f;
};

// Both halves click the stock in the same way, so only the switch can explain the difference: no
// deal sound while it is off, exactly one once it is on again.
TEST_F(Options, SoundSwitchGovernsTheNextSound) {
  f.window->set(Switch::Sound, true);
  f.trigger("mnusound");
  EXPECT_FALSE(f.window->isOn(Switch::Sound));
  f.click(kStockCell);
  EXPECT_EQ(f.sound.count("deal.wav"), 0);
  f.trigger("mnusound");
  EXPECT_TRUE(f.window->isOn(Switch::Sound));
  f.click(kStockCell);
  EXPECT_EQ(f.sound.count("deal.wav"), 1);
}

// Sound is switched on first so that a sound made by the command would be recorded. The final
// comparison of the played list's size then proves that both toggles were silent.
TEST_F(Options, ShowCardsTurnsClosedCardsFaceUpAndBackWithoutChangingPlay) {
  f.window->set(Switch::Sound, true);
  const auto before = pictures();
  const auto pickUps0 = pickUps();
  const std::size_t sounds = f.sound.played.size();

  f.trigger("mnushwcrd");
  EXPECT_TRUE(f.window->isOn(Switch::ShowCards));
  int shown = 0;
  for (int i = 0; i < 104; ++i) {
    const Cell& c = g().view().cells[i];
    const CardId card = CellCard(g().session().position(), i);
    // Row cells without a card are passed over here; only cells holding a card are compared.
    if (card == kNoCard) continue;
    if (CellOpen(g().session().position(), i)) {
      EXPECT_EQ(c.picture, before[i]) << i;
    } else {
      EXPECT_EQ(c.picture, (Picture{card, kFaceUp, g().settings().emptyColour})) << i;
      ++shown;
    }
  }
  // The in-order deal leaves 104 - 76 = 28 cards in the rows. The 8 row tops are open already, so
  // 20 closed cards must have been turned up.
  EXPECT_EQ(shown, 28 - 8);
  EXPECT_EQ(g().view().cells[kStockCell].picture,
            (Picture{CellCard(g().session().position(), kStockCell), kFaceUp,
                     g().settings().emptyColour}));
  // A card that is merely shown must not become playable: the pick-up states come from the session
  // and have to match those taken before the switch.
  EXPECT_EQ(pickUps(), pickUps0);
  for (int i = kFirstFoundation; i < kCellCount; ++i) {
    if (i != kStockCell) {
      EXPECT_EQ(g().view().cells[i].picture, before[i]) << i;
    }
  }

  f.trigger("mnushwcrd");
  EXPECT_FALSE(f.window->isOn(Switch::ShowCards));
  EXPECT_EQ(pictures(), before);
  EXPECT_EQ(pickUps(), pickUps0);
  EXPECT_EQ(f.sound.played.size(), sounds);
}

// The 76 clicks turn the whole stock. The two rounds then switch the cards on and off again, and
// the marker must survive both, since there is no top card to show.
TEST_F(Options, ShowCardsLeavesAnEmptyStockMarker) {
  f.window->set(Switch::Sound, false);
  for (int i = 0; i < 76; ++i) f.click(kStockCell);
  ASSERT_EQ(g().session().position().stockCount, 0);
  for (int round = 0; round < 2; ++round) {
    f.trigger("mnushwcrd");
    EXPECT_EQ(g().view().cells[kStockCell].picture.number, kEmptyPileMarker);
  }
}

// PutCard changes the position directly, so the ace stays on cell 93 until the command runs.
// Switching on moves it to the first foundation; switching off must leave the second ace lying,
// with the next foundation still empty.
TEST_F(Options, CollectorSwitchedOnCollectsAtOnceAndOffMovesNothing) {
  // An ace above row 7's open top: the row's top card.
  const auto placeAce = [&](CardId ace) { PutCard(g().session(), 93, ace); };
  placeAce(Card(1, kClubs));
  f.trigger("mnusammler");
  EXPECT_TRUE(f.window->isOn(Switch::Collector));
  EXPECT_EQ(CellCard(g().session().position(), kFirstFoundation), Card(1, kClubs));
  EXPECT_EQ(CellCard(g().session().position(), 93), kNoCard);
  // With the ace gone, cell 92 is the top of its row again and must be free to pick up.
  EXPECT_TRUE(CanPickUp(g().session().position(), 92));

  placeAce(Card(1, kDiamonds));
  f.trigger("mnusammler");
  EXPECT_FALSE(f.window->isOn(Switch::Collector));
  EXPECT_EQ(CellCard(g().session().position(), 93), Card(1, kDiamonds));
  EXPECT_EQ(CellCard(g().session().position(), kFirstFoundation + 1), kNoCard);
}

TEST_F(Options, RandomBackWaitsForTheNextDeal) {
  ASSERT_EQ(g().settings().cardBack, kFirstBack);
  const auto before = pictures();
  f.trigger("mnurndback");
  EXPECT_TRUE(f.window->isOn(Switch::RandomBack));
  EXPECT_EQ(g().settings().cardBack, kFirstBack);
  EXPECT_EQ(pictures(), before);
  // Set only after the checks above, so the near-maximum draw belongs to the new deal. It gives
  // the highest offset, 11, and so tests the upper end of the range of backs.
  f.random.after = 0.9999f;
  f.trigger("mnuneuesspiel");  // r = 0.9999: back 54 + 11
  EXPECT_EQ(g().settings().cardBack, kLastBack);
  EXPECT_EQ(g().view().cells[0].picture.number, kLastBack);
}

// What the colour dialog looked like when it opened, then the player's answer.
struct ColourDialogSeen {
  bool opened = false;
  bool nonNative = false;
  bool windowModalToMain = false;
  QColor initial;
  // Custom colour slots that were black when the dialog opened.
  int blackCustom = 0;
};

// The callback writes through a reference to seen, so seen must outlive the returned answer; the
// tests declare it first for that reason. Without a choice the dialog is rejected, which stands
// for a cancel.
ModalAnswer AnswerColourDialog(ColourDialogSeen& seen, QWidget* main,
                               std::optional<QColor> choice) {
  return ModalAnswer([&seen, main, choice](QWidget* w) {
    auto* d = qobject_cast<QColorDialog*>(w);
    ASSERT_NE(d, nullptr);
    seen.opened = true;
    seen.nonNative = d->testOption(QColorDialog::DontUseNativeDialog);
    seen.windowModalToMain = d->parentWidget() == main && d->windowModality() == Qt::WindowModal;
    seen.initial = d->currentColor();
    for (int i = 0; i < QColorDialog::customCount(); ++i) {
      // The comparison yields 0 or 1, so the sum counts the black slots.
      seen.blackCustom += QColorDialog::customColor(i) == QColor(Qt::black);
    }
    // A custom colour the player defines is gone at the next call.
    QColorDialog::setCustomColor(5, Qt::red);
    if (choice) {
      d->setCurrentColor(*choice);
      d->accept();
    } else {
      d->reject();
    }
  });
}

struct ColourCase {
  const char* command;
  bool chosen;
};

class ColourCommand : public Options, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(ColourCommand, TakesAChosenColourAndKeepsItOnCancel) {
  const ColourCase& c = GetParam();
  // Compared as std::string, because == on two const char pointers would compare addresses, not
  // text.
  const bool table = std::string(c.command) == "mnuhintergrund";
  f.window->set(Switch::Sound, true);
  PutCard(g().session(), kFirstFoundation + 2, Card(1, kHearts));  // one foundation holds a card
  const std::uint32_t old = table ? g().settings().tableColour : g().settings().emptyColour;
  const QColor choice(0x12, 0x34, 0x56);
  // The settings keep red in the lowest byte: red 0x12, green 0x34 and blue 0x56 become 0x563412.
  const std::uint32_t chosenRef = 0x563412;
  const int turns = f.sound.count("turn.wav");

  // The second call shows what the first one left behind: the chosen colour as the new starting
  // colour, or the old one after a cancel.
  for (int call = 0; call < 2; ++call) {
    ColourDialogSeen seen;
    auto answer = AnswerColourDialog(seen, f.window.get(),
                                     c.chosen ? std::optional<QColor>(choice) : std::nullopt);
    f.trigger(c.command);
    ASSERT_TRUE(seen.opened);
    EXPECT_TRUE(seen.nonNative);
    EXPECT_TRUE(seen.windowModalToMain);
    // On the colour in use: the old one, then the one chosen at the first call.
    EXPECT_EQ(seen.initial, call == 1 && c.chosen ? choice : FromColorRef(old)) << "call " << call;
    // Each answer paints slot 5 red. Had that lasted, the second call would count 15 black slots,
    // not 16.
    EXPECT_EQ(seen.blackCustom, 16) << "call " << call;
  }

  const std::uint32_t now = table ? g().settings().tableColour : g().settings().emptyColour;
  EXPECT_EQ(now, c.chosen ? chosenRef : old);
  if (table) {
    EXPECT_EQ(f.window->board()->palette().color(QPalette::Window),
              c.chosen ? choice : FromColorRef(old));
    return;
  }
  // Only the empty foundations are redrawn, each with a turn.
  for (int i = kFirstFoundation; i <= kLastFoundation; ++i) {
    if (i == kFirstFoundation + 2) {
      EXPECT_EQ(g().view().cells[i].picture.number, Card(1, kHearts));
    } else {
      EXPECT_EQ(g().view().cells[i].picture, (Picture{kEmptyCellMarker, kFaceDown, now})) << i;
    }
  }
  // One of the eight foundations holds the ace of hearts, so 7 are redrawn per call. Two accepted
  // calls make 14 turns, even though the second picks the same colour again; a cancel makes none.
  EXPECT_EQ(f.sound.count("turn.wav") - turns, c.chosen ? 2 * 7 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    , ColourCommand,
    ::testing::Values(ColourCase{"mnuhintergrund", true}, ColourCase{"mnuhintergrund", false},
                      ColourCase{"mnuleefeld", true}, ColourCase{"mnuleefeld", false}),
    [](const auto& param) {
      return std::string(param.param.command) + (param.param.chosen ? "Chosen" : "Cancelled");
    });

// The name window is opened before the colour changes, and its palette is read at that point. The
// yellow chosen for the table must not reach it.
TEST_F(Options, TableColourLeavesAnOpenWindowAsItLoaded) {
  f.trigger("mnuspielername");
  QWidget* name = f.window->nameWindow;
  ASSERT_NE(name, nullptr);
  const QColor loaded = name->palette().color(QPalette::Window);
  ColourDialogSeen seen;
  auto answer = AnswerColourDialog(seen, f.window.get(), QColor(Qt::yellow));
  f.trigger("mnuhintergrund");
  EXPECT_EQ(name->palette().color(QPalette::Window), loaded);
  name->close();
}

TEST_F(Options, ColourDialogSpeaksGerman) {
  ASSERT_TRUE(LoadQtTranslations(*QCoreApplication::instance()));
  QStringList buttons;
  ColourDialogSeen seen;
  ModalAnswer answer([&](QWidget* w) {
    // The captions are gathered while the dialog is still open, before reject ends it. The check
    // below accepts the cancel button with or without its access-key mark.
    for (auto* b : w->findChildren<QDialogButtonBox*>()) {
      for (auto* button : b->buttons()) buttons << button->text();
    }
    static_cast<QDialog*>(w)->reject();
  });
  f.trigger("mnuhintergrund");
  EXPECT_TRUE(buttons.contains(QStringLiteral("&Abbrechen")) ||
              buttons.contains(QStringLiteral("Abbrechen")))
      << buttons.join(QLatin1Char(',')).toStdString();
}

// The stop rule: the "Optionen" commands end a running victory first; "&Über" and F1 do not.
struct StopCase {
  const char* command;
  bool stops;
};

class StopFirst : public Options, public ::testing::WithParamInterface<StopCase> {};

// The answer cancels the colour dialog for the two commands that open one. What is tested is
// therefore the stop itself, not a change of colour.
TEST_P(StopFirst, VictoryStopsOnlyForTheOptionsCommands) {
  startVictory();
  ColourDialogSeen seen;
  auto answer = AnswerColourDialog(seen, f.window.get(), std::nullopt);
  f.trigger(GetParam().command);
  EXPECT_EQ(f.window->bounceTimer.isActive(), !GetParam().stops);
  // The stock cell is hidden while the victory runs, so its being visible again shows that the
  // table was restored and not just the timer stopped.
  EXPECT_EQ(g().view().cells[kStockCell].visible, GetParam().stops);
  // Some commands open a window of their own; pointers to windows that are not there are null and
  // skipped.
  for (QWidget* w : {f.window->backsWindow.data(), f.window->nameWindow.data(),
                     f.window->splashWindow.data(), f.window->helpWindow.data()}) {
    if (w) w->close();
  }
}

INSTANTIATE_TEST_SUITE_P(
    , StopFirst,
    ::testing::Values(StopCase{"mnusound", true}, StopCase{"mnushwcrd", true},
                      StopCase{"mnusammler", true}, StopCase{"mnurndback", true},
                      StopCase{"mnuhintergrund", true}, StopCase{"mnuleefeld", true},
                      StopCase{"mnuspielername", true}, StopCase{"mnurückseite", true},
                      StopCase{"mnuüber", false}, StopCase{"mnuspielhilfe", false}),
    [](const auto& param) {
      std::string name;
      for (char ch : std::string(param.param.command)) {
        // Test names may hold only ASCII letters, digits and underscores, so the bytes of an
        // umlaut are dropped: "mnuüber" becomes "mnuber". The cast matters because isalnum is
        // undefined for negative char values.
        if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
      }
      return name;
    });

}  // namespace
}  // namespace morva
