// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <map>

#include "art/card_art.h"
#include "dialogs/backs.h"
#include "dialogs/cell_surface.h"
#include "dialogs/help.h"
#include "dialogs/name.h"
#include "dialogs/registry.h"
#include "dialogs/splash.h"
#include "support/deals.h"
#include "support/gui.h"

namespace morva {
namespace {

using namespace test;

// Drives the window's dialogs by menu command, mouse and key events, then checks settings, board
// cells and what the fake desktop recorded. The Dialogs fixture starts a window on an in-memory
// registry and deals a known order; the parameterised fixtures and About build on it. Its open()
// triggers a command and takes the dialog from the window's own pointer, which becomes null only
// after the dialog is closed and DeleteClosed() has run. The deal number dialog is modal, so its
// test answers it from a callback while the trigger still waits. The Registry tests need no window
// and call the lookup functions directly.
class MapRegistry : public Registry {
 public:
  std::optional<std::string> value(std::uint32_t root, const std::string& path,
                                   const std::string& name) const override {
    // The match is exact, letter case included. A missing entry gives nullopt, which differs from
    // an entry that stores an empty string.
    const auto it = values.find({root, path, name});
    if (it == values.end()) return std::nullopt;
    return it->second;
  }
  // Keyed by root handle, path below the root, and value name. The about box tests fill it before
  // they open the box.
  std::map<std::tuple<std::uint32_t, std::string, std::string>, std::string> values;
};

constexpr std::uint32_t kLocalMachine = 0x80000002;
const std::string kCurrentVersion = "Software\\Microsoft\\Windows\\CurrentVersion";

// A QPointer turns null only when its widget is destroyed, and a deferred delete waits for the
// event loop. Running it here lets a test look at the window's pointer straight after a close.
void DeleteClosed() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Typing, one key event per character, also for letters beyond ASCII.
void Type(QWidget* w, const QString& text) {
  // The letter travels in the event's text, while the key code stays unknown. Events go straight
  // to the widget, so the focus plays no part. A character outside the basic plane would arrive as
  // two events, one for each UTF-16 half.
  for (const QChar ch : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
    QCoreApplication::sendEvent(w, &press);
    QCoreApplication::sendEvent(w, &release);
  }
}

// A real click through the window system, as a player's.
void Click(QWidget* w) {
  QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

class Dialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    f.registry = &registry;
    f.start();
    f.window->set(Switch::Sound, false);
    // The tests below count on this order: 20 closed table cards, and a stock that 76 clicks use
    // up. The sound is off from here on, so a test that counts turn.wav switches it on itself.
    DealInOrder(f.w().session(), f.w().settings(), f.w().random());
  }
  MainWindow& g() { return f.w(); }
  // The slot is taken by reference because the window fills it during the trigger. The result is
  // null when the slot is empty, holds another type, or the dialog is not exposed in time, so
  // callers assert on it before use. Suits only dialogs that leave the trigger free to return
  // while they are open.
  template <class W>
  W* open(const char* command, QPointer<QWidget>& slot) {
    f.trigger(command);
    auto* w = qobject_cast<W*>(slot.data());
    if (w && !QTest::qWaitForWindowExposed(w, test::kPatienceMs)) return nullptr;
    return w;
  }
  // Returns a copy, so a snapshot taken before a dialog stays as it was while the board changes.
  std::vector<Cell> cells() const { return (*f.window).view().cells.cells; }
  // Declared before the fixture that holds a pointer to it: members are destroyed in reverse
  // order, so the registry outlives the window.
  MapRegistry registry;
  GuiFixture f;
};

// ---- Card-back chooser ----------------------------------------------------------------------

int Selected(const BackChooser& b) {
  // Gives the checked option's index, -1 for none and -2 for more than one. No test expects -2, so
  // options that stop excluding each other fail wherever this is compared.
  int selected = -1, count = 0;
  for (int k = 0; k < 11; ++k) {
    if (b.options[k]->isChecked()) selected = k, ++count;
  }
  return count > 1 ? -2 : selected;
}

// The pair is the card back in the settings and the option expected to be checked.
class Preselection : public Dialogs, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(Preselection, FollowsTheBackDesign) {
  g().settings().cardBack = GetParam().first;
  auto* b = open<BackChooser>("mnurückseite", f.window->backsWindow);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(Selected(*b), GetParam().second);
  b->close();
}

// Option k stands for back 54 + k, so 54 checks option 0 and 64 checks option 10. 65 and 0 lie
// outside that range and leave every option unchecked.
INSTANTIATE_TEST_SUITE_P(, Preselection,
                         ::testing::Values(std::pair{54, 0}, std::pair{64, 10}, std::pair{65, -1},
                                           std::pair{0, -1}));

TEST_F(Dialogs, ChooserDrawsTheElevenBacksWithATurnEach) {
  f.window->set(Switch::Sound, true);
  // Only the difference counts, so sounds played before the chooser opened do not matter.
  const int turns = f.sound.count("turn.wav");
  auto* b = open<BackChooser>("mnurückseite", f.window->backsWindow);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(f.sound.count("turn.wav") - turns, 11);
  for (int k = 0; k < 11; ++k) {
    EXPECT_EQ(b->cells->pictures()[k].image,
              (CardImage{PictureKind::Back, k, g().settings().emptyColour}));
    // Each option button stands just below its cell.
    const QRect cell = b->cells->cellRect(k);
    // The offset is from the cell's top left corner: 24 to the right and 104 down.
    EXPECT_EQ(b->options[k]->geometry().topLeft(), cell.topLeft() + QPoint(24, 104)) << k;
  }
  EXPECT_EQ(b->palette().color(QPalette::Window), FromColorRef(g().settings().tableColour));
  b->close();
}

TEST_F(Dialogs, ChooserOkShowsTheNewBackOnClosedCardsAndStockOnly) {
  for (int i = 0; i < 3; ++i) f.click(kStockCell);  // the waste holds open cards too
  const auto before = cells();
  auto* b = open<BackChooser>("mnurückseite", f.window->backsWindow);
  ASSERT_NE(b, nullptr);
  Click(b->options[3]);
  ASSERT_TRUE(b->options[3]->isChecked());
  Click(b->okButton);
  DeleteClosed();
  EXPECT_EQ(f.window->backsWindow, nullptr);
  // Option 3 is back 54 + 3 = 57.
  EXPECT_EQ(g().settings().cardBack, 57);
  const Picture back{57, kFaceDown, g().settings().emptyColour};
  int closed = 0;
  for (int i = 0; i < kCellCount; ++i) {
    const Cell& now = g().view().cells[i];
    const CardId card = CellCard(g().session().position(), i);
    // Cells below 104 are the table. A cell must show the new back if it holds a closed card there
    // or is the stock; any other cell must match the snapshot, open waste cards included.
    if ((i < 104 && card != kNoCard && !CellOpen(g().session().position(), i)) || i == kStockCell) {
      EXPECT_EQ(now.picture, back) << i;
      ++closed;
    } else {
      EXPECT_EQ(now.picture, before[i].picture) << i;
    }
  }
  // Twenty closed table cards and the stock cell. The count also guards against a loop that found
  // no closed card and so compared nothing.
  EXPECT_EQ(closed, 20 + 1);
  // Each row's order is by index again: the top card in front.
  const auto& order = g().view().cells.stacking;
  EXPECT_LT(std::find(order.begin(), order.end(), 91), std::find(order.begin(), order.end(), 92));
}

TEST_F(Dialogs, ChooserOkWithAnEmptyStockKeepsItsMarker) {
  // After 76 clicks the stock is empty and its cell shows a marker in place of a back. OK must
  // store back 64 and still leave that marker alone.
  for (int i = 0; i < 76; ++i) f.click(kStockCell);
  auto* b = open<BackChooser>("mnurückseite", f.window->backsWindow);
  ASSERT_NE(b, nullptr);
  Click(b->options[10]);
  Click(b->okButton);
  EXPECT_EQ(g().settings().cardBack, 64);
  EXPECT_EQ(g().view().cells[kStockCell].picture.number, kEmptyPileMarker);
}

// Cancel, the frame's close button, and OK with nothing selected leave everything.
enum class Leave { Cancel, CloseButton, OkWithNone };

class ChooserLeaves : public Dialogs, public ::testing::WithParamInterface<Leave> {};

TEST_P(ChooserLeaves, BackAndBoardUnchanged) {
  // Clicking cannot bring a radio group back to nothing selected, so this case starts from a back
  // meant to match no option.
  if (GetParam() == Leave::OkWithNone) g().settings().cardBack = kLastBack;
  const auto design = g().settings().cardBack;
  const auto before = cells();
  auto* b = open<BackChooser>("mnurückseite", f.window->backsWindow);
  ASSERT_NE(b, nullptr);
  // The other two cases first pick option 5, back 59, so that there is a pending choice for Cancel
  // and the close button to drop.
  if (GetParam() != Leave::OkWithNone) Click(b->options[5]);
  switch (GetParam()) {
    case Leave::Cancel:
      Click(b->cancelButton);
      break;
    case Leave::CloseButton:
      b->close();
      break;
    case Leave::OkWithNone:
      Click(b->okButton);
      break;
  }
  DeleteClosed();
  EXPECT_EQ(f.window->backsWindow, nullptr);
  EXPECT_EQ(g().settings().cardBack, design);
  for (int i = 0; i < kCellCount; ++i)
    EXPECT_EQ(g().view().cells[i].picture, before[i].picture) << i;
}

INSTANTIATE_TEST_SUITE_P(, ChooserLeaves,
                         ::testing::Values(Leave::Cancel, Leave::CloseButton, Leave::OkWithNone));

TEST_F(Dialogs, ChooserClickOnAPictureSelectsIt) {
  g().settings().cardBack = 54;
  auto* b = open<BackChooser>("mnurückseite", f.window->backsWindow);
  ASSERT_NE(b, nullptr);
  // The chooser opens on option 0, so each click in the order 3, 10, 0 has to change the
  // selection. It ends on 0 again, which is why OK later stores 54.
  for (const int k : {3, 10, 0}) {
    const QPoint middle = b->cells->mapTo(b, b->cells->cellRect(k).center());
    // The click goes to the window at a point in its coordinates, so Qt finds the widget under it
    // and the picture has to recognise the hit by itself.
    QTest::mouseClick(b->windowHandle(), Qt::LeftButton, Qt::NoModifier, middle);
    EXPECT_EQ(Selected(*b), k);
  }
  // Between the pictures nothing changes.
  const QRect first = b->cells->cellRect(0), second = b->cells->cellRect(1);
  // Halfway between the right edge of cell 0 and the left edge of cell 1, at the height of their
  // middle.
  const QPoint between((first.right() + second.left()) / 2, first.center().y());
  QTest::mouseClick(b->windowHandle(), Qt::LeftButton, Qt::NoModifier, b->cells->mapTo(b, between));
  EXPECT_EQ(Selected(*b), 0);
  b->findChild<QPushButton*>("cmdOK")->click();
  EXPECT_EQ(g().settings().cardBack, 54);
}

TEST_F(Dialogs, ChooserAskedForAgainComesToTheFrontAsLeft) {
  auto* b = open<BackChooser>("mnurückseite", f.window->backsWindow);
  ASSERT_NE(b, nullptr);
  Click(b->options[7]);
  // Switched on only after the first opening, so that drawing the backs again would show up in the
  // count.
  f.window->set(Switch::Sound, true);
  const int turns = f.sound.count("turn.wav");
  f.trigger("mnurückseite");
  EXPECT_EQ(f.window->backsWindow, b);
  EXPECT_EQ(Selected(*b), 7);
  EXPECT_EQ(f.sound.count("turn.wav"), turns);
  b->close();
}

// ---- Deal number --------------------------------------------------------------------------

TEST_F(Dialogs, DealNumberSaysWhyOkIsGreyedOut) {
  const QString why = QStringLiteral("Nur Zahlen von 1 bis 4294967295");
  struct Typed {
    const char* text;
    bool accepted;
  };
  // The range ends at 2^32 - 1, so 4294967295 passes and one more does not. Eleven digits must not
  // be cut to ten, since 1234567890 would be accepted. The twenty-digit number exceeds a signed
  // 64-bit integer and must be refused as well.
  const Typed cases[] = {
      {"", false}, {"0", false},  {"4294967296", false},  {"4294967295", true},
      {"1", true}, {"00", false}, {"12345678901", false}, {"12345678901234567890", false}};
  int checked = 0;
  // Has to exist before the trigger, which does not return until the modal dialog is closed. An
  // ASSERT in here leaves only this callback, so the test counts the cases it went through.
  ModalAnswer answer([&](QWidget* w) {
    auto* edit = w->findChild<QLineEdit*>("txtnummer");
    auto* ok = w->findChild<QPushButton*>("cmdOK");
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(ok, nullptr);
    for (const Typed& c : cases) {
      SCOPED_TRACE(c.text);
      edit->clear();
      QTest::keyClicks(edit, QString::fromLatin1(c.text));
      EXPECT_EQ(ok->isEnabled(), c.accepted);
      int shown = 0;
      for (auto* label : w->findChildren<QLabel*>()) {
        // Adds 1 for each visible label with exactly this text; a hidden label that keeps the text
        // does not count.
        shown += label->isVisible() && label->text() == why;
      }
      EXPECT_EQ(shown, c.accepted ? 0 : 1);
      ++checked;
    }
    // Closes the dialog without dealing, which lets the waiting trigger return.
    static_cast<QDialog*>(w)->reject();
  });
  f.trigger("mnuspielnr");
  EXPECT_EQ(checked, 8);
}

// ---- Player name ----------------------------------------------------------------------------

class PlayerName : public Dialogs, public ::testing::WithParamInterface<std::string> {};

TEST_P(PlayerName, OkStoresTheTextExactly) {
  auto* w = open<NameDialog>("mnuspielername", f.window->nameWindow);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->nameEdit->text(), QStringLiteral("Spieler 1"));
  EXPECT_EQ(w->focusWidget(), w->nameEdit);
  // The old name is deleted explicitly because of the empty case: typing nothing would not replace
  // a selection.
  w->nameEdit->selectAll();
  QTest::keyClick(w->nameEdit, Qt::Key_Delete);
  Type(w->nameEdit, QString::fromStdString(GetParam()));
  Click(w->okButton);
  DeleteClosed();
  EXPECT_EQ(f.window->nameWindow, nullptr);
  EXPECT_EQ(g().settings().playerName, GetParam());
}

// An empty name, 49 characters that must not be shortened, spaces kept at both ends, number signs,
// and a letter beyond ASCII.
INSTANTIATE_TEST_SUITE_P(, PlayerName,
                         ::testing::Values("", std::string(45, 'x') + "Ende", "   Anna  ", "A#B#7",
                                           "Jürgen"));

TEST_F(Dialogs, PlayerNameCloseButtonStoresNothing) {
  g().settings().playerName = "Berta";
  auto* w = open<NameDialog>("mnuspielername", f.window->nameWindow);
  ASSERT_NE(w, nullptr);
  // The letters land behind the stored name, so the field must open with its cursor at the end and
  // nothing selected.
  QTest::keyClicks(w->nameEdit, QStringLiteral("xyz"));
  f.trigger("mnuspielername");  // to the front, text as typed
  EXPECT_EQ(f.window->nameWindow, w);
  EXPECT_EQ(w->nameEdit->text(), QStringLiteral("Bertaxyz"));
  w->close();
  DeleteClosed();
  EXPECT_EQ(g().settings().playerName, "Berta");
  // The next opening shows the stored name afresh.
  w = open<NameDialog>("mnuspielername", f.window->nameWindow);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->nameEdit->text(), QStringLiteral("Berta"));
  w->close();
}

TEST_F(Dialogs, PlayerNameOpensOverTheMainWindowInTheTableColour) {
  // In the corner, the main window's centre lies away from the screen's, so a dialog centred on
  // the screen would fail the check below.
  f.window->move(0, 0);
  auto* w = open<NameDialog>("mnuspielername", f.window->nameWindow);
  ASSERT_NE(w, nullptr);
  // Over the main window, not in the screen's middle.
  const QPoint owner = f.window->frameGeometry().center();
  // Allows two pixels in all, as halving odd sizes rounds.
  EXPECT_LE((w->frameGeometry().center() - owner).manhattanLength(), 2);
  EXPECT_EQ(w->size(), QSize(312, 122));
  EXPECT_EQ(w->palette().color(QPalette::Window), FromColorRef(g().settings().tableColour));
  w->close();
}

// ---- About box ------------------------------------------------------------------------------

TEST(Registry, RootNamesAreMatchedExactly) {
  // Zero means that there is no such root. Lower case and a trailing space both miss.
  const std::vector<std::pair<std::string, std::uint32_t>> cases = {
      {"HKEY_CLASSES_ROOT", 0x80000000},
      {"HKEY_CURRENT_USER", 0x80000001},
      {"HKEY_LOCAL_MACHINE", 0x80000002},
      {"HKEY_USERS", 0x80000003},
      {"HKEY_PERFORMANCE_DATA", 0x80000004},
      {"HKEY_CURRENT_CONFIG", 0x80000005},
      {"HKEY_DYN_DATA", 0x80000006},
      {"hkey_local_machine", 0},
      {"HKEY_LOCAL_MACHINE ", 0},
      {"", 0}};
  for (const auto& [name, handle] : cases) EXPECT_EQ(GetMainKeyHandle(name), handle) << name;
}

// ParseKey works in place: the key becomes what follows the first backslash and the handle becomes
// the root's. An unknown root is still cut off but gives 0. Without a backslash the key stays
// whole and the handle is 0, even for a valid root name.
TEST(Registry, ParseKeySplitsAtTheFirstBackslash) {
  struct Case {
    std::string in, rest;
    std::uint32_t handle;
  };
  const std::vector<Case> cases = {
      {"HKEY_LOCAL_MACHINE\\Software\\X", "Software\\X", kLocalMachine},
      {"HKEY_USERS\\", "", 0x80000003},
      {"Nirgends\\Software", "Software", 0},
      {"HKEY_LOCAL_MACHINE", "HKEY_LOCAL_MACHINE", 0}};
  for (const Case& c : cases) {
    std::string key = c.in;
    // Starts at 1, so a 0 afterwards must have been written by ParseKey.
    std::uint32_t handle = 1;
    ParseKey(key, handle);
    EXPECT_EQ(handle, c.handle) << c.in;
    EXPECT_EQ(key, c.rest) << c.in;
  }
}

TEST(Registry, StringValueKeepsTrailingSpacesAndNeedsRoomForItsZero) {
  MapRegistry r;
  const std::string key = "HKEY_LOCAL_MACHINE\\" + kCurrentVersion;
  // Leading spaces go and trailing ones stay. With its closing zero, a value of 254 characters
  // takes 255 places and still fits; one of 255 does not and reads as unknown. A stored empty text
  // stays empty and is not taken for a missing one.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Anna", "Anna"},
      {"   Anna Berta  ", "Anna Berta  "},
      {"     ", ""},
      {"", ""},
      {std::string(254, 'a'), std::string(254, 'a')},
      {std::string(255, 'a'), "Unbekannt"},
      {std::string(300, 'a'), "Unbekannt"}};
  for (const auto& [stored, shown] : cases) {
    r.values[{kLocalMachine, kCurrentVersion, "V"}] = stored;
    EXPECT_EQ(GetStringValue(r, key, "V"), shown) << stored.size();
  }
  EXPECT_EQ(GetStringValue(r, key, "Fehlt"), "Unbekannt");
  EXPECT_EQ(GetStringValue(r, "HKEY_CURRENT_USER\\" + kCurrentVersion, "V"), "Unbekannt");
  EXPECT_EQ(GetStringValue(r, "HKEY_LOCAL_MACHINE", "V"), "Unbekannt");
}

TEST(Registry, SystemRegistryAnswersOwnerAndProductIdOnly) {
  QTemporaryDir dir;
  const QString osRelease = dir.filePath(QStringLiteral("os-release"));
  WriteFile(osRelease,
            "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nVERSION_ID=\"12\"\nID=debian\n");
  const SystemRegistry r(osRelease.toStdString());
  EXPECT_EQ(r.value(kLocalMachine, kCurrentVersion, "ProductID"), "debian-12");
  // Path and value name match in any letter case here, unlike in MapRegistry.
  EXPECT_EQ(r.value(kLocalMachine, "software\\microsoft\\windows\\currentversion", "productid"),
            "debian-12");
  // The owner depends on the machine that runs the test, so only its form is checked: not empty,
  // and without a comma.
  const auto owner = r.value(kLocalMachine, kCurrentVersion, "RegisteredOwner");
  ASSERT_TRUE(owner);
  EXPECT_FALSE(owner->empty());
  EXPECT_EQ(owner->find(','), std::string::npos);
  // Each of the three refusals changes one part of a lookup that succeeds: the value name, the
  // root, then the path.
  EXPECT_FALSE(r.value(kLocalMachine, kCurrentVersion, "ProductName"));
  EXPECT_FALSE(r.value(0x80000001, kCurrentVersion, "ProductID"));
  EXPECT_FALSE(r.value(kLocalMachine, "Software\\Microsoft", "ProductID"));
  EXPECT_FALSE(SystemRegistry(dir.filePath(QStringLiteral("fehlt")).toStdString())
                   .value(kLocalMachine, kCurrentVersion, "ProductID"));
  // Without a VERSION_ID the ID stands alone, with no hyphen, and single quotes are removed too.
  // Without an ID there is no product id at all.
  EXPECT_EQ(ProductIdFromOsRelease("ID='arch'\n"), "arch");
  EXPECT_FALSE(ProductIdFromOsRelease("NAME=x\n"));
}

class About : public Dialogs {
 protected:
  AboutBox* openAbout() { return open<AboutBox>("mnuüber", f.window->splashWindow); }
  // A pointer move without buttons, delivered through the window as the system would.
  void hover(AboutBox* s, QWidget* over, QPoint at) {
    // The event is sent to the window, so the point must be in the box's coordinates. Qt then
    // picks the widget beneath it, as it does for a real pointer.
    const QPoint pos = over->mapTo(s, at);
    QMouseEvent e(QEvent::MouseMove, pos, s->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(s->windowHandle(), &e);
  }
  void hover(AboutBox* s, QWidget* over) { hover(s, over, over->rect().center()); }
};

TEST_F(About, ShowsVersionRegistryValuesAndThreeFaces) {
  // The label keeps the trailing space and loses the leading ones, as in the lookup tests above.
  registry.values[{kLocalMachine, kCurrentVersion, "RegisteredOwner"}] = "  Anna Muster ";
  // One character too long to fit, so the serial number reads as unknown.
  registry.values[{kLocalMachine, kCurrentVersion, "ProductID"}] = std::string(255, '7');
  // Queued before the box opens, because it draws its faces while opening.
  for (float r : {0.0f, 0.5f, 0.9999f}) f.random.push(r);
  auto* s = openAbout();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->versionLabel->text(), QStringLiteral("Version 0.1.2"));
  EXPECT_EQ(s->licenceLabel->text(), QStringLiteral("Registered to: Anna Muster "));
  EXPECT_EQ(s->serialLabel->text(), QStringLiteral("Serial Number: Unbekannt"));
  // These fit 1 + floor(51 * r): 0 gives 1, 0.5 gives 1 + 25 = 26, and 0.9999 gives 1 + 50 = 51.
  const std::array<CardId, 3> faces = {1, 26, 51};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(s->pictures->pictures()[i].image,
              (CardImage{PictureKind::Face, faces[i], g().settings().emptyColour}));
  }
  EXPECT_EQ(s->emailLabel->text(), QStringLiteral(" morva@example.org"));
  EXPECT_EQ(s->emailLabel->toolTip(), QStringLiteral("Click to E-mail"));
  EXPECT_EQ(s->emailLabel->cursor().shape(), Qt::PointingHandCursor);
  // Asked for again: to the front, no new faces.
  const int draws = f.random.draws;
  f.trigger("mnuüber");
  EXPECT_EQ(f.window->splashWindow, s);
  EXPECT_EQ(f.random.draws, draws);
  s->close();
}

TEST_F(About, MissingOwnerReadsUnknown) {
  registry.values[{kLocalMachine, kCurrentVersion, "ProductID"}] = "debian-12";
  auto* s = openAbout();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->licenceLabel->text(), QStringLiteral("Registered to: Unbekannt"));
  EXPECT_EQ(s->serialLabel->text(), QStringLiteral("Serial Number: debian-12"));
  s->close();
}

TEST_F(About, HasNoTitleBarNorTaskBarEntryAndWeiterClosesIt) {
  auto* s = openAbout();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->windowFlags().testFlag(Qt::FramelessWindowHint));
  // windowType() leaves out the hint flags, so the frameless hint does not disturb this
  // comparison.
  EXPECT_EQ(s->windowType(), Qt::Tool);
  EXPECT_EQ(s->size(), QSize(492, 283));
  // The frame begins at x = 8, which leaves the strip from 0 to 7 on its left that the e-mail
  // label test moves over.
  EXPECT_EQ(s->frame->geometry(), QRect(8, 0, 480, 278));
  Click(s->okButton);
  DeleteClosed();
  EXPECT_EQ(f.window->splashWindow, nullptr);
}

TEST_F(About, EmailLabelTurnsBoldOverItAndNormalOnlyOverTheLeftStrip) {
  auto* s = openAbout();
  ASSERT_NE(s, nullptr);
  const auto bold = [&] { return s->emailLabel->font().bold(); };
  EXPECT_FALSE(bold());
  // The order matters: the label turns bold here, and each stop after it must leave it bold until
  // the pointer reaches the strip.
  hover(s, s->emailLabel);
  EXPECT_TRUE(bold());
  hover(s, s->findChild<QLabel*>(QStringLiteral("lblWarning")));
  EXPECT_TRUE(bold());
  hover(s, s->okButton);
  EXPECT_TRUE(bold());
  hover(s, s->frame, QPoint(200, 20));
  EXPECT_TRUE(bold());
  hover(s, s, QPoint(3, 140));  // the strip left of frame
  EXPECT_FALSE(bold());
  EXPECT_EQ(s->emailLabel->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  s->close();
}

TEST_F(About, MailLinkHandsTheAddressToTheDesktopAndReportsAFailure) {
  auto* s = openAbout();
  ASSERT_NE(s, nullptr);
  QString text, title;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  {
    ModalAnswer answer([&](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      ASSERT_NE(box, nullptr);
      text = box->text();
      title = box->windowTitle();
      icon = box->icon();
      box->accept();
    });
    // The successful click comes first, so a count of 0 shows that no message appeared for it. The
    // second click fails and raises exactly one.
    f.desktop.acceptUrls = true;
    Click(s->emailLabel);
    EXPECT_EQ(answer.answered(), 0);
    f.desktop.acceptUrls = false;
    Click(s->emailLabel);
    EXPECT_EQ(answer.answered(), 1);
  }
  // Both clicks are recorded, including the one the desktop refused.
  EXPECT_EQ(f.desktop.urls, QStringList({QStringLiteral("mailto:morva@example.org"),
                                         QStringLiteral("mailto:morva@example.org")}));
  EXPECT_EQ(text, QStringLiteral("Keine Email auf diesem System installiert!"));
  EXPECT_EQ(title, QStringLiteral("EMail Fehler"));
  EXPECT_EQ(icon, QMessageBox::Warning);
  DeleteClosed();
  // The failure message must not take the about box down with it, even after pending deletions
  // have run.
  EXPECT_EQ(f.window->splashWindow, s);
  EXPECT_TRUE(s->isVisible());
  s->close();
}

// ---- Help -----------------------------------------------------------------------------------

struct HelpCase {
  // The viewers that the fake desktop can find; the expected start names them with their full
  // path.
  QStringList programs;
  bool chmThere;
  bool startSucceeds;
  QString started;  // the viewer started, or empty: our own window
};

class Help : public Dialogs, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(Help, StartsAViewerOnMorvaChmOrShowsOurOwnHelp) {
  const HelpCase& c = GetParam();
  // Our help as the build places it beside the program.
  const QDir assets(qEnvironmentVariable("MORVA_ASSET_DIR"));
  ASSERT_TRUE(QDir().mkpath(f.dir.filePath(QStringLiteral("help"))));
  // The folder comes from the environment. If the variable is unset, QDir means the current
  // folder, and the copy fails unless the help happens to lie there.
  for (const char* name : {"help/index.html", "help/help.css"}) {
    ASSERT_TRUE(
        QFile::copy(assets.filePath(QLatin1String(name)), f.dir.filePath(QLatin1String(name))));
  }
  if (c.chmThere) {
    QFile chm(f.dir.filePath(QStringLiteral("morva.chm")));
    // Opening for writing creates an empty file, which is enough because no real viewer reads it.
    ASSERT_TRUE(chm.open(QIODevice::WriteOnly));
  }
  f.desktop.programs = c.programs;
  f.desktop.startsSucceed = c.startSucceeds;
  f.trigger("mnuspielhilfe");
  const QString folder = f.window->appDir();
  if (!c.started.isEmpty()) {
    // The record reads program, argument, then the working folder after the @ sign. The file is
    // named without a path, so the viewer finds it only when started in the program's folder.
    EXPECT_EQ(f.desktop.started, QStringList(c.started + QStringLiteral(" morva.chm@") + folder));
  }
  // A viewer that starts replaces our window. One that fails to start goes on to the checks below,
  // where our own help must appear instead.
  if (!c.started.isEmpty() && c.startSucceeds) {
    EXPECT_EQ(f.window->helpWindow, nullptr);
    return;
  }
  if (c.started.isEmpty()) {
    EXPECT_TRUE(f.desktop.started.isEmpty());
  }
  auto* h = qobject_cast<HelpWindow*>(f.window->helpWindow.data());
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->windowTitle(), QString::fromUtf8("Morva – Hilfe"));
  EXPECT_FALSE(h->isModal());
  const QString shown = h->browser()->toPlainText();
  for (const char* section :
       {"Spielregeln", "So wird gespielt", "Optionen", "Highscore", "Tastenkürzel"}) {
    EXPECT_TRUE(shown.contains(QString::fromUtf8(section))) << section;
  }
  // Asking again must bring back the same window and not open a second one.
  f.trigger("mnuspielhilfe");
  EXPECT_EQ(f.window->helpWindow, h);
  h->close();
}

// In order: xchm wins over hh when both are there, hh serves alone, a viewer that fails to start
// gives way to our window, no viewer is found, and a viewer is found but the .chm file is missing.
INSTANTIATE_TEST_SUITE_P(
    , Help,
    ::testing::Values(
        HelpCase{{QStringLiteral("xchm"), QStringLiteral("hh")},
                 true,
                 true,
                 QStringLiteral("/usr/bin/xchm")},
        HelpCase{{QStringLiteral("hh")}, true, true, QStringLiteral("/usr/bin/hh")},
        HelpCase{
            {QStringLiteral("kchmviewer")}, true, false, QStringLiteral("/usr/bin/kchmviewer")},
        HelpCase{{}, true, true, {}}, HelpCase{{QStringLiteral("xchm")}, false, true, {}}));

}  // namespace
}  // namespace morva
