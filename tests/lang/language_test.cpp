// SPDX-License-Identifier: GPL-3.0-or-later
// The game in the system's language, on the real windows: run once per language with LANG set
// (tests/CMakeLists.txt), MORVA_LANGUAGE naming what it must speak, MORVA_EXCHANGE_DIR where it
// leaves its settings files and MORVA_READ_DIR the files another language's run left there.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <cerrno>
#include <cmath>
#include <ostream>

#include "art/card_art.h"
#include "board/card_names.h"
#include "dialogs/help.h"
#include "dialogs/highscore_window.h"
#include "dialogs/statistics_window.h"
#include "dialogs/translations.h"
#include "shell/platform.h"
#include "shell/status_line.h"
#include "store/files.h"
#include "support/gui.h"

// Failures show the texts, not their UTF-16 units.
inline void PrintTo(const QString& s, std::ostream* os) {
  *os << '"' << s.toStdString() << '"';
}
// In the global namespace, where Qt's types live, because gtest finds PrintTo through the
// namespace of its argument.
inline void PrintTo(const QStringList& l, std::ostream* os) {
  *os << '[' << l.join(QStringLiteral(", ")).toStdString() << ']';
}

namespace morva {
namespace {

using namespace test;

// Any value other than "en", an unset variable included, counts as German.
bool English() {
  return qEnvironmentVariable("MORVA_LANGUAGE") == QLatin1String("en");
}

// German and English of one text; the run picks the one its language must show.
struct Said {
  const char* de;
  const char* en;
  // The literals hold UTF-8, so umlauts and dashes need fromUtf8; a Latin-1 conversion would
  // garble them.
  QString wanted() const { return QString::fromUtf8(English() ? en : de); }
};

// SetUp leaves f.start() to the tests, because the reading test must put its files in place before
// the game starts.
class Language : public ::testing::Test {
 protected:
  // Runs once before the first test, so the translations are loaded on the application before a
  // window takes its texts from them.
  static void SetUpTestSuite() { ASSERT_TRUE(LoadQtTranslations(*QCoreApplication::instance())); }
  void SetUp() override {
    // A fatal failure here skips the test body: a run that got the wrong language stops at this
    // line, not at every text.
    ASSERT_EQ(GameLanguage(), English() ? QStringLiteral("en") : QStringLiteral("de"));
    // The reading test expects this date in the first highscore entry. Day 18 cannot pass for a
    // month, so swapped fields would show.
    f.clock.date = Date{2026, 12, 18};
    f.dateFormat = &systemDates;
  }
  // Null when no action has this name. The menu test relies on that to tell whole menus from
  // single items.
  QAction* action(const char* name) {
    return f.window->findChild<QAction*>(QString::fromUtf8(name));
  }
  // A file that cannot be opened reads as empty.
  QByteArray bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // Declared before f and so destroyed after it: the fixture holds a pointer to this format.
  QtDateFormat systemDates;
  GuiFixture f;
};

TEST_F(Language, TheMenusSpeakIt) {
  f.start();
  const struct {
    const char* name;
    Said caption;
  } cases[] = {
      {"mnuSpiel", {"Spiel", "Game"}},
      {"mnuneuesspiel", {"&Neues Spiel", "&New Game"}},
      {"mnurueckgaengig", {"&Rückgängig", "&Undo"}},
      {"mnuspielnr", {"S&piel Nr. …", "Deal N&o. …"}},
      {"mnuexit", {"&Benden", "E&xit"}},
      {"mnuoptionen", {"Optionen", "Options"}},
      {"mnurückseite", {"&Rückseite", "Card &Back"}},
      {"mnuhintergrund", {"&Hintergrundfarbe", "&Table Colour"}},
      {"mnusammler", {"Auto. Sammler", "Auto. Collector"}},
      {"mnustatistik", {"S&tatistik", "S&tatistics"}},
      {"mnuhilfe", {"&Hilfe", "&Help"}},
      {"mnuüber", {"&Über", "&About"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QAction* a = action(c.name);
    if (!a) {
      auto* menu = f.window->findChild<QMenu*>(QString::fromUtf8(c.name));
      ASSERT_NE(menu, nullptr);
      // A menu's caption belongs to its menuAction(), so menus and items go through the same
      // comparison.
      a = menu->menuAction();
    }
    EXPECT_EQ(a->text(), c.caption.wanted());
  }
  // No caption of the menu bar is left in the other language.
  QStringList titles;
  for (const QAction* a : f.window->menuBar()->actions()) titles << a->text();
  EXPECT_EQ(titles, English() ? QStringList({"Game", "Options", "&Help"})
                              : QStringList({"Spiel", "Optionen", "&Hilfe"}));
}

TEST_F(Language, TheStatisticsAndTheirQuestionSpeakIt) {
  f.start();
  Statistics s = f.w().session().statistics();
  s.played = 3;
  s.won = 1;
  s.streak = 2;
  s.fewestMoves = 120;
  s.shortestSeconds = 125;
  s.longestWins = 2;
  f.w().session().restoreStatistics(s);
  f.trigger("mnustatistik");
  auto* w = f.window->findChild<StatisticsWindow*>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), (Said{"Statistik", "Statistics"}.wanted()));
  const QStringList lines = w->text().split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 11);
  EXPECT_EQ(lines[0], (Said{"Gespielte Spiele: 3", "Games played: 3"}.wanted()));
  EXPECT_EQ(lines[2], (Said{"Anteil gewonnen: 33,3 %", "Share won: 33.3%"}.wanted()));
  EXPECT_EQ(lines[3], (Said{"Aktuelle Serie: 2 Siege", "Current streak: 2 wins"}.wanted()));
  EXPECT_EQ(lines[7], (Said{"Kürzeste Zeit: 2:05", "Shortest time: 2:05"}.wanted()));

  QString asked;
  QStringList buttons;
  ModalAnswer answer([&](QWidget* box) {
    auto* m = qobject_cast<QMessageBox*>(box);
    ASSERT_NE(m, nullptr);
    asked = m->windowTitle() + QLatin1Char('|') + m->text();
    for (const QAbstractButton* b : m->buttons()) buttons << b->text();
    m->reject();
  });
  auto* reset = w->findChild<QPushButton*>(QStringLiteral("cmdReset"));
  ASSERT_NE(reset, nullptr);
  EXPECT_EQ(reset->text(), (Said{"Zurücksetzen", "Reset"}.wanted()));
  reset->click();
  EXPECT_EQ(answer.answered(), 1);
  EXPECT_EQ(asked, (Said{"Statistik|Soll die Statistik wirklich auf null gesetzt werden?",
                         "Statistics|Really reset the statistics to zero?"}
                        .wanted()));
  buttons.sort();
  EXPECT_EQ(buttons, English() ? QStringList({"Cancel", "Reset"})
                               : QStringList({"Abbrechen", "Zurücksetzen"}));
  EXPECT_EQ(s.played, 3) << "declined, nothing reset";
}

TEST_F(Language, TheHelpTheStatusLineAndTheCoreTextsSpeakIt) {
  f.start();
  const QString assets = qEnvironmentVariable("MORVA_ASSET_DIR") + QLatin1Char('/');
  HelpWindow help(assets, nullptr);
  EXPECT_EQ(help.windowTitle(), (Said{"Morva – Hilfe", "Morva – Help"}.wanted()));
  auto* browser = help.findChild<QTextBrowser*>(QStringLiteral("browser"));
  ASSERT_NE(browser, nullptr);
  const QString text = browser->toPlainText();
  EXPECT_TRUE(text.contains(Said{"So wird gespielt", "How to play"}.wanted()))
      << text.left(200).toStdString();
  EXPECT_FALSE(text.contains(Said{"How to play", "So wird gespielt"}.wanted()));

  f.dealInOrder();
  EXPECT_TRUE(StatusText(f.w().session()).startsWith(Said{"Züge: 0", "Moves: 0"}.wanted()))
      << StatusText(f.w().session()).toStdString();
  // The card names the screen reader hears, and a file error the core words.
  EXPECT_EQ(CardName(4 * 6 + 2), (Said{"Herz Sieben", "Seven of Hearts"}.wanted().toStdString()));
  EXPECT_EQ(CellName(f.w().session().position(), kStockCell).substr(0, 5),
            English() ? "stock" : "Stape");
  EXPECT_EQ(GermanErrorText(EACCES),
            (Said{"Keine Berechtigung", "Permission denied"}.wanted().toStdString()));
}

// How far the top-left index of a card's picture is from `letter` set in the index's font:
// the mean difference of the grey levels over the letter's box, 0 for the very same pixels.
double IndexDistance(const QImage& card, const QString& letter) {
  QImage alone(card.size(), QImage::Format_RGB32);
  alone.fill(Qt::white);
  {
    QPainter p(&alone);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::Bold);
    font.setPixelSize(12);
    p.setFont(font);
    p.setPen(QColor(0x1a, 0x1a, 0x1a));
    p.drawText(QRectF(1, 2.5, 15, 13), Qt::AlignHCenter | Qt::AlignTop, letter);
  }
  const QRect box(2, 3, 13, 12);
  double sum = 0;
  for (int y = box.top(); y <= box.bottom(); ++y) {
    for (int x = box.left(); x <= box.right(); ++x)
      sum += std::abs(qGray(card.pixel(x, y)) - qGray(alone.pixel(x, y)));
  }
  return sum / (box.width() * box.height());
}

TEST_F(Language, TheCardIndicesSpeakIt) {
  f.start();
  const struct {
    int rank;
    Said index;
  } ranks[] = {{1, {"A", "A"}}, {11, {"B", "J"}}, {12, {"D", "Q"}}, {13, {"K", "K"}}};
  for (const auto& r : ranks) {
    SCOPED_TRACE(testing::Message() << "rank " << r.rank);
    // The clubs of that rank, as the table shows it.
    const QPixmap* picture =
        f.window->cardArt().picture(CardImage{PictureKind::Face, (r.rank - 1) * 4, 0x008000}, 1);
    ASSERT_NE(picture, nullptr);
    const QImage card = picture->toImage().convertToFormat(QImage::Format_RGB32);
    const double wanted = IndexDistance(card, r.index.wanted());
    EXPECT_LT(wanted, 8) << r.index.wanted().toStdString();
    // The other language's letter, where it differs, is far off.
    const QString other = QString::fromUtf8(English() ? r.index.de : r.index.en);
    if (other != r.index.wanted()) {
      EXPECT_GT(IndexDistance(card, other), 4 * wanted + 10) << other.toStdString();
    }
  }
}

// A first start names the player in the player's language; a name the file holds stays, whatever
// the language that wrote it.
TEST_F(Language, AFirstStartNamesThePlayerInItsLanguage) {
  f.start();
  const Said player{"Spieler 1", "Player 1"};
  EXPECT_EQ(QString::fromStdString(f.w().settings().playerName), player.wanted());
  EXPECT_EQ(QString::fromStdString(ReadIni(f.w().settings(), kSection, "Spielername").value_or("")),
            player.wanted());
  f.trigger("mnuhighscore");
  auto* scores = f.window->findChild<HighscoreWindow*>();
  ASSERT_NE(scores, nullptr);
  EXPECT_EQ(scores->grid()->item(1, 0)->text().trimmed(), player.wanted());
  scores->close();
  f.window->close();

  GuiFixture stored;
  WriteFile(stored.dir.filePath(QStringLiteral("Morva.ini")),
            "[Morva]\nSpielername=Spieler 1\nHs0=Spieler 1#999#999#18.12.2026\n");
  stored.start();
  EXPECT_EQ(stored.w().settings().playerName, "Spieler 1");
  EXPECT_EQ(stored.w().settings().highscores[0].name, "Spieler 1           ");
}

// Leaves this language's files for the run of another language.
TEST_F(Language, WritesItsSettingsFiles) {
  f.start();
  // The reading run looks for exactly this value.
  f.window->set(Switch::Sound, false);
  f.window->close();
  const QDir out(qEnvironmentVariable("MORVA_EXCHANGE_DIR"));
  ASSERT_TRUE(QDir().mkpath(out.path()));
  for (const char* name : {"Morva.ini", "Morva-Spiel.ini"}) {
    // QFile::copy does not overwrite, so a file left by an earlier run would make the copy fail.
    QFile::remove(out.filePath(QLatin1String(name)));
    const QString from = f.dir.filePath(QLatin1String(name));
    // Morva-Spiel.ini may be absent; only Morva.ini is required, by the check at the end.
    if (QFile::exists(from)) {
      ASSERT_TRUE(QFile::copy(from, out.filePath(QLatin1String(name))));
    }
  }
  ASSERT_TRUE(QFile::exists(out.filePath(QStringLiteral("Morva.ini"))));
}

// Reads the files another language wrote: the same values, and after a save the same bytes.
TEST_F(Language, ReadsAnotherLanguagesFilesUnchanged) {
  const QDir in(qEnvironmentVariable("MORVA_READ_DIR"));
  ASSERT_TRUE(QFile::exists(in.filePath(QStringLiteral("Morva.ini")))) << in.path().toStdString();
  QStringList names;
  for (const char* name : {"Morva.ini", "Morva-Spiel.ini"}) {
    if (!QFile::exists(in.filePath(QLatin1String(name)))) continue;
    names << QLatin1String(name);
    ASSERT_TRUE(QFile::copy(in.filePath(QLatin1String(name)), f.dir.filePath(QLatin1String(name))));
  }
  f.start();
  EXPECT_FALSE(f.window->isOn(Switch::Sound)) << "the other run turned the sound off";
  const HighscoreEntry& first = f.w().settings().highscores[0];
  EXPECT_EQ(first.date.year, 2026);
  EXPECT_EQ(first.date.month, 12);
  EXPECT_EQ(first.date.day, 18) << first.storedDate;
  f.trigger("mnuhighscore");
  auto* scores = f.window->findChild<HighscoreWindow*>();
  ASSERT_NE(scores, nullptr);
  EXPECT_EQ(scores->grid()->item(0, 3)->text(), (Said{"Datum", "Date"}.wanted()));
  // Shown the reader's way; the file keeps the writer's.
  EXPECT_EQ(scores->grid()->item(1, 3)->text().toStdString(), systemDates.format(first.date));
  EXPECT_EQ(scores->windowTitle(), (Said{"Highscore Liste", "High Score List"}.wanted()));
  scores->close();
  // A change and its undoing make the game save; the files come out as they went in.
  f.window->set(Switch::Sound, true);
  f.window->set(Switch::Sound, false);
  f.window->close();
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    EXPECT_EQ(bytes(f.dir.filePath(name)), bytes(in.filePath(name)));
  }
}

}  // namespace
}  // namespace morva
