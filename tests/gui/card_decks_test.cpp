// SPDX-License-Identifier: GPL-3.0-or-later
// "Kartenbild": the desktop's SVG decks, found in the data folders, beside Morva's own faces.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "art/card_art.h"
#include "art/svg_deck.h"
#include "game/position.h"
#include "shell/main_window.h"
#include "support/gui.h"

namespace morva {
namespace {

using namespace test;

// Writes small SVG decks into a temporary data folder, points the XDG variables at it and lets the
// real window offer them. The fixture holds a whole deck, one that lacks a face and one whose
// drawing is no SVG, and the tests choose among them through the window's menu actions. What comes
// of a choice is read from the pictures CardArt hands out, the settings file and the message
// boxes. Decks, variables and a choice kept from before are put in place ahead of f.start(). The
// last test needs no window and loads the system's decks instead.
constexpr std::uint32_t kGround = 0x008000;

// Each face of the test decks one colour of its own.
QColor FaceColour(int card) {
  // For cards 0 to 51 each channel stays within 0 to 255: card 17 gives (108, 149, 77) and card 51
  // gives (244, 47, 111). No two cards share a colour, so an exact match names one card.
  return QColor(40 + card * 4, 200 - card * 3, 60 + card);
}

// A deck in the desktop's layout: carddecks/<id>/index.desktop naming <id>.svg, whose faces
// are plain rectangles; `missing` names a face left out. The ace of clubs is red on its left
// half and blue on its right, to show where the drawing's edges fall.
void WriteDeck(const QString& data, const QString& id, const QString& missing = {}) {
  QString svg = QStringLiteral(
      "<svg xmlns='http://www.w3.org/2000/svg' width='1000' height='600'>\n"
      "<rect id='back' x='0' y='500' width='70' height='96' fill='#000080'/>\n");
  for (int card = 0; card < 52; ++card) {
    const QString element = DeckElement(card);
    if (element == missing) continue;
    // The grid only keeps the faces apart: steps of 75 by 100 leave gaps around rectangles of 70
    // by 96. Card 17 lies at x = 300, y = 100, and the last row ends at y = 396, above the back at
    // 500.
    const int x = (card % 13) * 75, y = (card / 13) * 100;
    if (card == 0) {
      svg += QStringLiteral(
                 "<g id='%1'><rect x='%2' y='%3' width='35' height='96' fill='#ff0000'/>"
                 "<rect x='%4' y='%3' width='35' height='96' fill='#0000ff'/></g>\n")
                 .arg(element)
                 .arg(x)
                 .arg(y)
                 .arg(x + 35);
    } else {
      svg += QStringLiteral("<rect id='%1' x='%2' y='%3' width='70' height='96' fill='%4'/>\n")
                 .arg(element)
                 .arg(x)
                 .arg(y)
                 .arg(FaceColour(card).name());
    }
  }
  svg += QStringLiteral("</svg>\n");
  const QString folder = data + QStringLiteral("/carddecks/") + id;
  WriteFile(folder + QStringLiteral("/") + id + QStringLiteral(".svg"), svg.toUtf8());
  WriteFile(folder + QStringLiteral("/index.desktop"),
            QStringLiteral("[KDE Backdeck]\nName=Test %1\nName[de]=Prüfung\nSVG=%1.svg\n")
                .arg(id)
                .toUtf8());
}

// Starting the window is left to each test, so that a test can write a settings file first.
class CardDecks : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(data.isValid());
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    // The fixture does not create this folder, so decks installed on the machine stay out of the
    // menu.
    qputenv("XDG_DATA_DIRS", (data.path() + QStringLiteral("/none")).toUtf8());
    WriteDeck(data.path(), QStringLiteral("good"));
    WriteDeck(data.path(), QStringLiteral("holey"), QStringLiteral("queen_heart"));
    // The index is in order and only the drawing is unreadable: the deck is still offered, and
    // fails once it is chosen.
    WriteFile(data.path() + QStringLiteral("/carddecks/broken/index.desktop"),
              "[KDE Backdeck]\nName=Zerbrochen\nSVG=broken.svgz\n");
    WriteFile(data.path() + QStringLiteral("/carddecks/broken/broken.svgz"), "not an svg");
  }
  void TearDown() override {
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_DATA_DIRS");
  }
  CardArt& art() { return f.window->cardArt(); }
  QColor faceCentre(int card) {
    // (36, 48) is the middle pixel of a 73 by 97 card at ratio 1. Without a picture the result is
    // an invalid colour, which equals no FaceColour.
    const QPixmap* p = art().picture(CardImage{PictureKind::Face, card, kGround}, 1);
    return p ? p->toImage().pixelColor(36, 48) : QColor();
  }
  QString secondFile() {
    // Read afresh on each call; a file that cannot be opened counts as empty, so a wait may poll
    // before it exists.
    QFile file(f.dir.filePath(QStringLiteral("Morva-Spiel.ini")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }
  // The boxes that say a deck cannot be shown.
  QList<QMessageBox*> failures() {
    QList<QMessageBox*> boxes;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(w);
      // A closed box can stay among the top-level widgets until it is deleted, so hidden ones do
      // not count.
      if (box && box->objectName() == QLatin1String("DeckFailed") && box->isVisible()) boxes << box;
    }
    return boxes;
  }

  // Declared before f and so destroyed after it: the deck files outlast the window that uses them.
  QTemporaryDir data;
  GuiFixture f;
};

TEST_F(CardDecks, TheInstalledDecksAreOfferedBesideMorvasOwnWhichIsTheDefault) {
  f.start();
  QAction* own = f.window->action("mnukartenbild_morva");
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->text(), QStringLiteral("Morva"));
  EXPECT_TRUE(own->isChecked());
  EXPECT_TRUE(art().ownFaces());
  for (const char* id : {"mnukartenbild_good", "mnukartenbild_holey", "mnukartenbild_broken"}) {
    QAction* a = f.window->action(id);
    ASSERT_NE(a, nullptr) << id;
    EXPECT_FALSE(a->isChecked()) << id;
  }
  EXPECT_EQ(f.window->action("mnukartenbild_good")->text(), QStringLiteral("Test good"));
  EXPECT_FALSE(secondFile().contains(QStringLiteral("Kartenbild")));
}

TEST_F(CardDecks, AChosenDeckDrawsTheFacesOnTheTableAndIsKept) {
  f.start();
  f.dealInOrder();
  const QColor ownSeventeen = faceCentre(17);
  f.trigger("mnukartenbild_good");
  EXPECT_FALSE(art().ownFaces());
  EXPECT_TRUE(f.window->action("mnukartenbild_good")->isChecked());
  EXPECT_EQ(faceCentre(17), FaceColour(17));
  EXPECT_NE(faceCentre(17), ownSeventeen);
  // On the table: an open row card shows its deck face; the stock keeps Morva's own back.
  const Position& pos = f.w().session().position();
  const int top = 1;  // the open last card of the first row
  const CardId card = CellCard(pos, top);
  ASSERT_NE(card, kNoCard);
  ASSERT_TRUE(CellOpen(pos, top));
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        const QImage shown = f.window->board()->grab().toImage();
        return shown.pixelColor(f.window->board()->cellArea(top).center()) == FaceColour(card);
      },
      test::kPatienceMs));
  const QPixmap* back = art().picture(CardImage{PictureKind::Back, 0, kGround}, 1);
  ASSERT_NE(back, nullptr);
  // WriteDeck paints its back in #000080; that colour here would mean the deck's back had replaced
  // Morva's.
  EXPECT_NE(back->toImage().pixelColor(36, 48), QColor(0, 0, 0x80));
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return secondFile().contains(QStringLiteral("Kartenbild=good")); }, test::kPatienceMs));
  // Morva's own again, and the file says so.
  f.trigger("mnukartenbild_morva");
  EXPECT_TRUE(art().ownFaces());
  EXPECT_EQ(faceCentre(17), ownSeventeen);
  // Morva's own deck is kept as an empty value. The line end belongs to the search, since
  // "Kartenbild=" alone would also be found in "Kartenbild=good"; the file is read as raw bytes,
  // so both line ends are allowed for.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return secondFile().contains(QStringLiteral("Kartenbild=\r\n")) ||
               secondFile().contains(QStringLiteral("Kartenbild=\n"));
      },
      test::kPatienceMs));
}

TEST_F(CardDecks, TheKeptChoiceIsShownAtTheStart) {
  WriteFile(f.dir.filePath(QStringLiteral("Morva-Spiel.ini")), "[Optionen]\nKartenbild=good\n");
  f.start();
  EXPECT_FALSE(art().ownFaces());
  EXPECT_TRUE(f.window->action("mnukartenbild_good")->isChecked());
  EXPECT_EQ(faceCentre(30), FaceColour(30));
  EXPECT_TRUE(failures().isEmpty());
}

TEST_F(CardDecks, ADeckThatCannotBeShownLeavesMorvasOwnWithOneMessage) {
  const struct {
    const char* action;
    const char* said;
  } cases[] = {{"mnukartenbild_holey", "queen_heart"}, {"mnukartenbild_broken", "broken.svgz"}};
  f.start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.action);
    // A working deck is chosen first in each round, so the checks below show that a failure goes
    // back to Morva's own faces and not to the deck shown before.
    f.trigger("mnukartenbild_good");
    f.trigger(c.action);
    EXPECT_TRUE(art().ownFaces());
    EXPECT_TRUE(f.window->action("mnukartenbild_morva")->isChecked());
    EXPECT_FALSE(f.window->action(c.action)->isChecked());
    ASSERT_TRUE(QTest::qWaitFor([&] { return failures().size() == 1; }, test::kPatienceMs));
    EXPECT_TRUE(failures().front()->text().contains(QString::fromUtf8(c.said)))
        << failures().front()->text().toStdString();
    // The box has to be gone before the next round, which expects exactly one again.
    failures().front()->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return failures().isEmpty(); }, test::kPatienceMs));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !secondFile().contains(QStringLiteral("Kartenbild=good")); },
                        test::kPatienceMs));
  }
}

TEST_F(CardDecks, AKeptDeckThatIsGoneLeavesMorvasOwnWithOneMessage) {
  WriteFile(f.dir.filePath(QStringLiteral("Morva-Spiel.ini")), "[Optionen]\nKartenbild=gone\n");
  f.start();
  EXPECT_TRUE(art().ownFaces());
  EXPECT_TRUE(f.window->action("mnukartenbild_morva")->isChecked());
  ASSERT_TRUE(QTest::qWaitFor([&] { return failures().size() == 1; }, test::kPatienceMs));
  EXPECT_TRUE(failures().front()->text().contains(QStringLiteral("gone")));
  failures().front()->close();
}

TEST_F(CardDecks, FacesAreDrawnFromTheSvgAtTheDeviceSize) {
  f.start();
  f.trigger("mnukartenbild_good");
  // The ace of clubs' halves meet in its middle: at twice the size the edge falls between two
  // device pixels, each wholly of its half, as no stretched bitmap would have it.
  const CardImage ace{PictureKind::Face, 0, kGround};
  // The halves meet at 146 / 2 = 73, so pixel 72 is the last red one and 73 the first blue. At the
  // natural width of 73 the edge would lie at 36.5, inside pixel 36, and stretching that picture
  // would carry the mixed column along.
  const QPixmap* large = art().pictureAt(ace, QSize(146, 194), 1);
  ASSERT_NE(large, nullptr);
  const QImage image = large->toImage();
  EXPECT_EQ(image.pixelColor(72, 97), QColor(0xff, 0, 0));
  EXPECT_EQ(image.pixelColor(73, 97), QColor(0, 0, 0xff));
  const QPixmap* larger = art().pictureAt(ace, QSize(292, 388), 2);
  ASSERT_NE(larger, nullptr);
  EXPECT_EQ(larger->toImage().pixelColor(145, 194), QColor(0xff, 0, 0));
  EXPECT_EQ(larger->toImage().pixelColor(146, 194), QColor(0, 0, 0xff));
}

TEST(DesktopDecks, TheDebianDecksLoadWhole) {
  const auto decks = InstalledDecks({QStringLiteral("/usr/share")});
  // The folder is given outright, so the XDG variables play no part; a machine without decks there
  // skips the test.
  if (decks.empty()) GTEST_SKIP() << "kdegames-card-data-kf5 is not installed";
  for (const DeckInfo& d : decks) {
    QString error;
    EXPECT_NE(SvgDeck::Load(d.file, &error), nullptr)
        << d.id.toStdString() << ": " << error.toStdString();
  }
}

}  // namespace
}  // namespace morva
