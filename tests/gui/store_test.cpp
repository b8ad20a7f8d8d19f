// SPDX-License-Identifier: GPL-3.0-or-later
// Where the settings live, the lock beside them, and saves that are never lost unseen: the
// real start-up and main window over real folders and files.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <functional>

#include "dialogs/backs.h"
#include "dialogs/name.h"
#include "shell/instance.h"
#include "shell/startup.h"
#include "store/game_file.h"
#include "store/second_file.h"
#include "store/settings.h"
#include "store/statistics.h"
#include "store/table_options.h"
#include "support/gui.h"

namespace morva {
namespace {

using namespace test;

// Permission bits do not stop root: the player is nobody while the block runs.
class AsNobody {
 public:
  // For any user other than root this class does nothing, and the block runs with that user's own
  // rights.
  AsNobody() : root_(geteuid() == 0) {
    // Only the effective user changes here. The real user stays root, which is what lets the
    // destructor switch back.
    if (root_ && seteuid(65534) != 0) ADD_FAILURE() << "seteuid";
  }
  ~AsNobody() {
    // Staying nobody would make the remaining tests fail for unrelated reasons, so the whole run
    // stops here.
    if (root_ && seteuid(0) != 0) std::abort();
  }

 private:
  bool root_;
};

// A folder nobody may use, removed with everything in it.
struct Folder {
  // The result of chown is not looked at: without root it fails, and the folder stays with the
  // user who runs the tests, the same one AsNobody then leaves in effect.
  Folder() { chown(QFile::encodeName(dir.path()).constData(), 65534, 65534); }
  QString path(const QString& name = {}) const {
    return name.isEmpty() ? dir.path() : dir.filePath(name);
  }
  QTemporaryDir dir;
};

// One line per entry with name and size, sorted by name, so two listings of a folder can be
// compared as strings. It shows entries added, removed, renamed or resized, hidden ones included,
// but not a rewrite of the same length, and it does not look into subfolders.
QString Listing(const QString& folder) {
  QString out;
  for (const QFileInfo& i : QDir(folder).entryInfoList(
           QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
    out += i.fileName() + QLatin1Char(' ') + QString::number(i.size()) + QLatin1Char('\n');
  }
  return out;
}

// Starts up with stand-ins and answers any box that comes; what the boxes said is in `boxes`.
// The width a title bar needs for a box's title in the application's font, beside the icon
// and the buttons a window manager puts there.
int TitleRoom(const QMessageBox& box) {
  const int bar = box.style()->pixelMetric(QStyle::PM_TitleBarHeight);
  // Four bar heights stand for the icon and buttons: with a bar of 24 pixels and a title 150 wide,
  // the box needs 246.
  return QFontMetrics(QApplication::font()).horizontalAdvance(box.windowTitle()) + 4 * bar;
}

// Runs a whole start-up in its constructor and keeps the outcome: the window or null, the end
// reported, and the boxes in the order they came, each as "title|text". Start-up is given the
// addresses of members, so the object must stay where it was built.
struct Start {
  explicit Start(const QString& appDir, const QString& configDir = {}) {
    Platform p;
    p.sound = &sound;
    p.clock = &clock;
    p.dates = &dates;
    p.configDir = configDir;
    // Set up before StartUp is called, because a modal box holds up the caller until something
    // answers it.
    ModalAnswer answer([this](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      // A failed ASSERT inside a lambda leaves only the lambda. The start-up around it carries on.
      ASSERT_NE(box, nullptr);
      boxes << box->windowTitle() + QLatin1Char('|') + box->text();
      narrowerThanTitle += box->width() < TitleRoom(*box);
      box->accept();
    });
    window = StartUp(appDir, p, &end);
  }
  RecordingSound sound;
  FakeClock clock;
  GermanDates dates;
  QStringList boxes;
  int narrowerThanTitle = 0;  // boxes that would cut their own title short
  StartUpEnd end = StartUpEnd::Failed;
  // Declared last so that it is destroyed first, while the sound, clock and dates handed to
  // start-up still exist.
  std::unique_ptr<MainWindow> window;
};

// Each row sets up a program folder and a home folder, starts once as nobody, and checks which
// folder was chosen. The third row shows that an existing Morva.ini keeps the program folder in
// use even when that folder is read-only.
TEST(SettingsPlace, BesideTheProgramOrInTheUsersConfigurationFolder) {
  struct Case {
    const char* name;
    bool programWritable;
    bool holdsIni;
    bool configUsable;
    const char* where;  // "program", "config" or "" for the start-up error
  };
  const Case cases[] = {
      {"writable program folder", true, false, true, "program"},
      {"installed program", false, false, true, "config"},
      {"read-only folder that holds Morva.ini", false, true, true, "program"},
      {"neither can be used", false, false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Folder program, home;
    if (c.holdsIni) {
      QFile ini(program.path("Morva.ini"));
      ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
      ini.write("[Morva]\nSpielername=Vorhanden\n");
    }
    // The mode is set after Morva.ini is written, since a folder at 0555 takes no new files from
    // an ordinary user. Reading and listing it still work.
    chmod(QFile::encodeName(program.path()).constData(), c.programWritable ? 0755 : 0555);
    if (!c.configUsable) chmod(QFile::encodeName(home.path()).constData(), 0555);
    // Neither .config nor morva exists yet, so start-up has to create both. A home folder at 0555
    // prevents that, which makes the last row fail.
    const QString config = home.path(".config/morva");
    const QString before = Listing(program.path());
    std::unique_ptr<Start> s;
    {
      // Only the start-up runs as nobody. The pointer is declared outside the block so that the
      // checks can run afterwards with the original rights.
      AsNobody nobody;
      s = std::make_unique<Start>(program.path(), config);
    }
    const std::string where = c.where;
    if (where.empty()) {
      EXPECT_EQ(s->window, nullptr);
      ASSERT_EQ(s->boxes.size(), 1);
      EXPECT_TRUE(s->boxes[0].startsWith("Morva|Die Einstellungen können weder im Programmordner"))
          << s->boxes[0].toStdString();
      EXPECT_FALSE(QFile::exists(config));
      EXPECT_EQ(Listing(program.path()), before);
      continue;
    }
    ASSERT_NE(s->window, nullptr) << s->boxes.join("; ").toStdString();
    const QString folder = where == "program" ? program.path() : config;
    MainWindow& g = *s->window;
    EXPECT_EQ(QString::fromStdString(g.settings().iniPath), folder + "/Morva.ini");
    // The program folder stays the place for the program's own files even when the settings went
    // to the configuration folder.
    EXPECT_EQ(QString::fromStdString(g.settings().appDir), program.path() + "/")
        << "sounds and help";
    EXPECT_TRUE(QFile::exists(folder + "/Morva.ini"));
    EXPECT_EQ(ReadIni(g.settings(), kSection, "Spielername").value_or(""),
              c.holdsIni ? "Vorhanden" : "Spieler 1");
    if (where == "config") {
      EXPECT_EQ(Listing(program.path()), before);
      // Qt keeps the group's rights in the hex digit 0x0070 and those of others in 0x0007, so this
      // mask is hexadecimal, unlike the octal modes given to chmod.
      EXPECT_EQ(QFileInfo(config).permissions() & 0x0077, 0) << "a private folder";
    }
    s->window.reset();
    // Write permission has to come back before the temporary folders are removed, or an ordinary
    // user could not delete what is in them.
    chmod(QFile::encodeName(program.path()).constData(), 0755);
    chmod(QFile::encodeName(home.path()).constData(), 0755);
  }
}

// Each case puts something unreadable where Morva.ini belongs and expects one box with the
// matching reason, no window and an unchanged folder. The device case links to /dev/zero, which
// never ends: a plain read to the end of the file would not return.
TEST(SettingsPlace, AFileThatCannotBeReadEndsTheStartWritingNothing) {
  const struct {
    const char* name;
    std::function<void(const QString&)> make;
    const char* why;
  } cases[] = {
      {"no read permission",
       [](const QString& p) {
         QFile f(p);
         f.open(QIODevice::WriteOnly);
         f.write("[Morva]\nSpielername=Anna\n");
         f.close();
         // The owner may write but not read. With the file then given to nobody, start-up could
         // overwrite it, so the unchanged listing shows that it chose not to.
         chmod(QFile::encodeName(p).constData(), 0200);
         chown(QFile::encodeName(p).constData(), 65534, 65534);
       },
       "Keine Berechtigung"},
      {"a folder", [](const QString& p) { QDir().mkdir(p); }, "Das ist ein Ordner"},
      {"a link to a device", [](const QString& p) { QFile::link("/dev/zero", p); },
       "Das ist keine gewöhnliche Datei"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Folder program;
    c.make(program.path("Morva.ini"));
    const QString before = Listing(program.path());
    std::unique_ptr<Start> s;
    {
      AsNobody nobody;
      // The configuration folder lies inside the program folder here, so falling back to it would
      // show up in the listing compared below.
      s = std::make_unique<Start>(program.path(), program.path("config"));
    }
    EXPECT_EQ(s->window, nullptr);
    EXPECT_EQ(s->end, StartUpEnd::Failed);
    EXPECT_EQ(s->boxes, QStringList(QStringLiteral("Morva|Die Einstellungsdatei „%1“ kann nicht "
                                                   "gelesen werden: %2")
                                        .arg(program.path("Morva.ini"), QString::fromUtf8(c.why))));
    EXPECT_EQ(Listing(program.path()), before);
  }
}

// Three starts on one folder: the first cleans up and holds the lock, the second is refused and
// must leave a new leftover alone, the third gets the lock and removes it. The two files with
// similar names but without the temporary pattern must survive.
TEST(SettingsPlace, LeftoversOfCutSavesGoAtStartUpWhileTheLockIsHeld) {
  Folder program;
  const QStringList leftovers = {".Morva.ini.morva-tmp-Ab12Cd",
                                 ".Morva-Spiel.ini.morva-tmp-x9Y8z7"};
  for (const QString& name : leftovers + QStringList{"Morva.ini.Notiz", "Morva.ini.backup"}) {
    QFile f(program.path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Morva]\n");
  }
  Start first(program.path());
  ASSERT_NE(first.window, nullptr);
  for (const QString& name : leftovers)
    EXPECT_FALSE(QFile::exists(program.path(name))) << name.toStdString();
  EXPECT_TRUE(QFile::exists(program.path("Morva.ini.Notiz")));
  EXPECT_TRUE(QFile::exists(program.path("Morva.ini.backup")));

  // A copy refused by the lock touches nothing of the running one.
  QFile late(program.path(".Morva.ini.morva-tmp-Q1w2E3"));
  ASSERT_TRUE(late.open(QIODevice::WriteOnly));
  late.close();
  Start second(program.path());
  EXPECT_EQ(second.window, nullptr);
  EXPECT_EQ(second.end, StartUpEnd::AlreadyRunning);
  EXPECT_EQ(second.boxes, QStringList("Morva Läuft schon|Morva läuft bereits!"));
  EXPECT_EQ(second.narrowerThanTitle, 0);
  EXPECT_TRUE(QFile::exists(program.path(".Morva.ini.morva-tmp-Q1w2E3")));

  // Destroying the window gives the lock back. Without this the third start would be refused like
  // the second.
  first.window.reset();
  Start third(program.path());
  EXPECT_NE(third.window, nullptr);
  EXPECT_FALSE(QFile::exists(program.path(".Morva.ini.morva-tmp-Q1w2E3")));
}

// Neither temporary folder exists and the two names differ, so a lock kept under TMPDIR would fail
// or miss the other copy.
TEST(SingleInstance, TheLockIsTheSettingsFolderWhateverTheTempFolder) {
  Folder settings;
  const QByteArray was = qgetenv("TMPDIR");
  qputenv("TMPDIR", "/nonexistent/morva-tmp-a");
  SingleInstance first(settings.path());
  EXPECT_EQ(first.state(), SingleInstance::State::First) << first.error().toStdString();
  qputenv("TMPDIR", "/nonexistent/morva-tmp-b");
  // This second try comes from the same process while the first object still lives, so the lock
  // has to conflict between two objects of one process. A POSIX record lock taken with fcntl would
  // not.
  EXPECT_EQ(SingleInstance(settings.path()).state(), SingleInstance::State::AlreadyRunning);
  qputenv("TMPDIR", was);
  Folder other;
  EXPECT_TRUE(SingleInstance(other.path()).isFirst());
}

// A child process takes the lock and dies by a signal, so no destructor runs and only the system
// can release what it held.
TEST(SingleInstance, AKilledCopyLeavesNoLockBehind) {
  Folder settings;
  for (const int sig : {SIGKILL, SIGXFSZ}) {
    const pid_t child = fork();
    if (child == 0) {
      SingleInstance held(settings.path());
      if (held.isFirst()) kill(getpid(), sig);
      // Reached only if the lock was not obtained. The child then exits normally, and the
      // WIFSIGNALED check in the parent fails. Using _exit keeps the child from running the exit
      // handlers copied from the test program.
      _exit(3);
    }
    int status = 0;
    // Waiting first makes sure the child is gone before the lock is tried again.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_TRUE(SingleInstance(settings.path()).isFirst()) << sig;
  }
}

// Being unable to lock and finding the lock taken are told apart: this case must end as Failed
// with its reason, not as AlreadyRunning.
TEST(SingleInstance, ALockThatCannotBeTakenIsAStartUpErrorNotARunningCopy) {
  Folder program;
  // Writable but not readable: the settings stay here, and the folder cannot be opened to lock.
  chmod(QFile::encodeName(program.path()).constData(), 0333);
  std::unique_ptr<Start> s;
  {
    AsNobody nobody;
    s = std::make_unique<Start>(program.path(), program.path("config"));
  }
  chmod(QFile::encodeName(program.path()).constData(), 0755);
  EXPECT_EQ(s->window, nullptr);
  EXPECT_EQ(s->end, StartUpEnd::Failed);
  EXPECT_EQ(s->boxes, QStringList(QStringLiteral("Morva|Der Einstellungsordner „%1/“ kann nicht "
                                                 "gesperrt werden: Keine Berechtigung")
                                      .arg(program.path())));
}

// Each change the player makes is in the file before the next event.
// Replaces a file the first time it reads a date, as start-up does while it reads the settings:
// a reading of that file before the settings and one after them would see two different files.
class ReplacingDates : public GermanDates {
 public:
  std::optional<Date> parse(const std::string& text) const override {
    // Text still present means the swap has not happened yet. Clearing it limits the swap to one,
    // and the test reads the empty string as proof that it took place.
    if (!replacement.empty()) {
      WriteFile(path, QByteArray::fromStdString(replacement));
      replacement.clear();
    }
    return GermanDates::parse(text);
  }
  QString path;
  // Mutable because parse is const and still has to clear it.
  mutable std::string replacement;
};

// Plays a little to get a genuine second file, derives two versions from it, and swaps one for the
// other in the middle of start-up. Options, statistics and saved game must then all match the same
// version.
TEST(SecondFile, StartUpTakesTheOptionsTheStatisticsAndTheGameFromOneReading) {
  GuiFixture f;
  f.start();
  f.trigger("mnuneuesspiel");
  f.click(kStockCell);
  f.trigger("mnustatuszeile");
  f.window->close();
  f.window.reset();
  const QString path = f.dir.filePath(QStringLiteral("Morva-Spiel.ini"));
  // Two versions of the file: a game with the status line off and five games played, and no
  // game with the status line on and nine games played.
  ProfileFile first = ReadSecondFile(path.toStdString());
  ASSERT_TRUE(GetSavedGame(first)) << first.serialize();
  Statistics counted = GetStatistics(first);
  counted.played = 5;
  PutStatistics(first, counted);
  // Copied before the edits, so the two versions differ only in the three things checked: saved
  // game, table options and games played.
  ProfileFile second = first;
  second.removeSection(kGameSection);
  PutTableOptions(second, TableOptions{});
  counted.played = 9;
  PutStatistics(second, counted);
  WriteFile(path, QByteArray::fromStdString(first.serialize()));

  ReplacingDates dates;
  dates.path = path;
  dates.replacement = second.serialize();
  f.dateFormat = &dates;
  f.start();
  // If no date were read during start-up, the file would never be swapped and the checks below
  // would pass without testing anything.
  ASSERT_TRUE(dates.replacement.empty()) << "the file was replaced while start-up ran";
  // All three from the first version, or all three from the second.
  const bool fromFirst = !f.window->action("mnustatuszeile")->isChecked();
  EXPECT_EQ(f.window->session().statistics().played, fromFirst ? 5 : 9);
  EXPECT_EQ(f.window->action("mnufortsetzen")->isEnabled(), fromFirst);
}

// Each change gets a fresh fixture, is made through the menu or dialog a player uses, and is then
// looked up in the settings under its key.
TEST(SaveAtOnce, OptionsColoursBackAndNameAreWrittenWhenChanged) {
  struct Change {
    const char* name;
    std::function<void(GuiFixture&)> make;
    const char* key;
    const char* value;
  };
  const Change changes[] = {
      {"sound", [](GuiFixture& f) { f.trigger("mnusound"); }, "Sound", "False"},
      {"show cards", [](GuiFixture& f) { f.trigger("mnushwcrd"); }, "Zeige Karten", "True"},
      {"collector", [](GuiFixture& f) { f.trigger("mnusammler"); }, "Sammler", "True"},
      {"random back", [](GuiFixture& f) { f.trigger("mnurndback"); }, "zufällige_Rückseite",
       "True"},
      {"table colour",
       [](GuiFixture& f) {
         // The stored number has red in the lowest byte: 0x12 + 0x34 * 256 + 0x56 * 65536 = 18 +
         // 13312 + 5636096 = 5649426. Pure red in the next case is therefore just 255.
         ModalAnswer answer(ChooseColour(QColor(0x12, 0x34, 0x56)));
         f.trigger("mnuhintergrund");
       },
       "Hintergrund", "5649426"},
      {"empty-cell colour",
       [](GuiFixture& f) {
         ModalAnswer answer(ChooseColour(QColor(0xFF, 0, 0)));
         f.trigger("mnuleefeld");
       },
       "Leerfeld", "255"},
      {"card back",
       [](GuiFixture& f) {
         f.trigger("mnurückseite");
         auto* b = qobject_cast<BackChooser*>(f.window->backsWindow.data());
         ASSERT_NE(b, nullptr);
         // The button at index 5 is stored as 59, so the key does not hold the button's position.
         b->options[5]->setChecked(true);
         b->okButton->click();
       },
       "Rückseite", "59"},
      {"name",
       [](GuiFixture& f) {
         f.trigger("mnuspielername");
         auto* n = qobject_cast<NameDialog*>(f.window->nameWindow.data());
         ASSERT_NE(n, nullptr);
         n->nameEdit->setText(QStringLiteral("Zoë Neu"));
         n->okButton->click();
       },
       "Spielername", "Zoë Neu"},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    GuiFixture f;
    f.start();
    // The value must differ beforehand, or finding it afterwards would prove nothing.
    ASSERT_NE(ReadIni(f.w().settings(), kSection, c.key).value_or(""), c.value);
    c.make(f);
    f.window->flushSaves();
    EXPECT_EQ(ReadIni(f.w().settings(), kSection, c.key).value_or(""), c.value);
  }
}

TEST(SaveAtOnce, AFailedSaveDuringPlayShowsOneWarningAndPlayGoesOn) {
  GuiFixture f;
  f.start();
  // There is no AsNobody here. Under root the mode bits alone stop no write, so the refusal
  // expected below has to come from the program's own look at them.
  chmod(f.w().settings().iniPath.c_str(), 0444);
  QStringList seen;
  ModalAnswer answer(RecordBox(seen));
  // Two failures in one step are told once.
  f.trigger("mnusound");
  f.trigger("mnushwcrd");
  // The warning is not expected inside the triggers themselves, so the test lets events run until
  // it has been seen.
  ASSERT_TRUE(QTest::qWaitFor([&] { return seen.size() == 1; }, test::kPatienceMs));
  EXPECT_TRUE(seen[0].startsWith("SaveFailed|Die Einstellungsdatei")) << seen[0].toStdString();
  EXPECT_TRUE(seen[0].contains("schreibgeschützt")) << seen[0].toStdString();
  f.trigger("mnuneuesspiel");
  EXPECT_EQ(f.w().session().position().stockCount, 76) << "the deal went on";
  // The file still cannot be written: the player, told already, is not told again.
  f.window->writer().flush();
  // Gives a second warning, if one were queued, the chance to open before its absence is checked.
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(seen.size(), 1);
  EXPECT_TRUE(f.window->isVisible());
}

// Both runs see exactly two boxes. The first is answered with "Wiederholen" while the file is
// still read-only, so the save fails again. At the second, one run makes the file writable and
// retries, the other gives up the change.
TEST(SaveAtExit, AFailedSaveAsksAndTheProgramEndsOnlyAfterAnAnswer) {
  for (const bool retry : {true, false}) {
    SCOPED_TRACE(retry ? "Wiederholen" : "Verwerfen");
    GuiFixture f;
    f.start();
    const std::string ini = f.w().settings().iniPath;
    chmod(ini.c_str(), 0444);
    const std::string before = Slurp(ini);
    // Changed directly in memory, so this name reaches the file only if the save on closing
    // succeeds.
    f.w().settings().playerName = "Nicht verlieren";
    QStringList seen;
    bool visibleWhileAsked = false;
    ModalAnswer answer([&](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      ASSERT_NE(box, nullptr);
      visibleWhileAsked = f.window->isVisible();
      QStringList buttons;
      for (QAbstractButton* b : box->buttons()) buttons << b->text();
      seen << box->objectName() + QLatin1Char('|') + buttons.join(QLatin1Char(','));
      // The first answer is always "Wiederholen" with the file still frozen: it asks again.
      const bool again = seen.size() == 1 || retry;
      // The file must become writable before the click, because the click sets off the next
      // attempt.
      if (seen.size() == 2 && retry) chmod(ini.c_str(), 0644);
      box->findChild<QPushButton*>(again ? "Wiederholen" : "Verwerfen")->click();
    });
    f.window->close();
    // Checked straight after close(), which means that both questions were asked and answered
    // before it returned.
    EXPECT_EQ(seen, QStringList(2, "SaveAtExitFailed|Wiederholen,Verwerfen"));
    EXPECT_TRUE(visibleWhileAsked);
    EXPECT_FALSE(f.window->isVisible());
    EXPECT_EQ(ReadIni(f.w().settings(), kSection, "Spielername").value_or(""),
              retry ? "Nicht verlieren" : "Spieler 1");
    if (!retry) {
      // Giving up leaves the file exactly as it was, byte for byte, with no partial write.
      EXPECT_EQ(Slurp(ini), before);
    }
  }
}

// The notice start-up leaves standing beside the window, once the window is up.
QString Notice(MainWindow& w) {
  QString text;
  // ASSERT macros return without a value, so they cannot stand directly in a function that returns
  // a QString. Inside this lambda a missing notice records a failure and the caller gets an empty
  // text.
  [&] {
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.findChild<QMessageBox*>("SettingsNotice"); },
                                test::kPatienceMs));
    auto* box = w.findChild<QMessageBox*>("SettingsNotice");
    // A modal notice would block play. This one only stands beside the window, which is why the
    // tests using it need no ModalAnswer.
    EXPECT_FALSE(box->isModal());
    // Line breaks and runs of spaces become single spaces, so callers can search for words
    // wherever the text wraps.
    text = box->text().simplified();
    box->close();
  }();
  return text;
}

// The same path leads to a different folder once the old one is renamed. Saves must then fail and
// touch neither the newcomer's files nor the renamed folder, and must work again when the locked
// folder is back.
TEST(SaveFolder, ASaveNeverGoesIntoAFolderWhoseLockItDoesNotHold) {
  GuiFixture f;
  f.start();
  f.dealInOrder();
  // Everything pending is written first, so any later change in the renamed folder would come from
  // the saves under test.
  ASSERT_TRUE(f.window->flushSaves().empty());
  const QString folder = f.dir.path();
  const QString moved = folder + "-umbenannt";
  // The folder is renamed under the running game, and a second copy makes its files anew.
  ASSERT_EQ(::rename(QFile::encodeName(folder).constData(), QFile::encodeName(moved).constData()),
            0);
  WriteFile(folder + "/Morva.ini", "[Morva]\nSpielername=Zweite Kopie\n");
  WriteFile(folder + "/Morva-Spiel.ini", "[Statistik]\nGespielt=5\n");
  const QString second = QDir(moved).filePath("Morva-Spiel.ini");
  const std::string movedGame = Slurp(second.toStdString());
  QStringList seen;
  ModalAnswer answer(RecordBox(seen));
  f.w().settings().playerName = "Erste Kopie";
  f.trigger("mnusound");
  f.trigger("mnuneuesspiel");
  // The result is empty when everything was saved, so a filled one means that at least one save
  // was refused.
  EXPECT_FALSE(f.window->flushSaves().empty());
  EXPECT_EQ(Slurp((folder + "/Morva.ini").toStdString()), "[Morva]\nSpielername=Zweite Kopie\n");
  EXPECT_EQ(Slurp((folder + "/Morva-Spiel.ini").toStdString()), "[Statistik]\nGespielt=5\n");
  EXPECT_EQ(Slurp(second.toStdString()), movedGame) << "the moved folder was written to";
  ASSERT_TRUE(QTest::qWaitFor([&] { return !seen.isEmpty(); }, test::kPatienceMs));
  EXPECT_TRUE(seen[0].startsWith("SaveFailed|")) << seen[0].toStdString();
  EXPECT_TRUE(seen[0].simplified().contains("verschoben oder gelöscht")) << seen[0].toStdString();
  // Back where it was, the folder is the locked one again and saves go on.
  QDir(folder).removeRecursively();
  ASSERT_EQ(::rename(QFile::encodeName(moved).constData(), QFile::encodeName(folder).constData()),
            0);
  f.trigger("mnuneuesspiel");
  EXPECT_TRUE(f.window->flushSaves().empty());
  // The name was set while saving was impossible. Finding it now shows that a refused save keeps
  // the change for a later one.
  EXPECT_EQ(ReadIni(f.w().settings(), kSection, "Spielername"), "Erste Kopie");
}

TEST(SaveFolder, AHugeSettingsFileIsNotReadAndItsFirstSaveKeepsItAside) {
  GuiFixture f;
  QByteArray huge = "[Morva]\nSpielername=Riese\nSound=false\n";
  // Each filler line is 101 bytes long: a semicolon, 99 letters and a line break. The file
  // therefore ends at most 101 bytes above the limit, which tests close to the border.
  while (huge.size() <= static_cast<qsizetype>(kMaxSettingsBytes)) {
    huge += ";" + QByteArray(99, 'x') + "\n";
  }
  const QString ini = f.dir.filePath("Morva.ini");
  WriteFile(ini, huge);
  f.start();
  const QString told = Notice(*f.window);
  EXPECT_TRUE(told.contains("zu groß")) << told.toStdString();
  EXPECT_TRUE(told.contains("Morva.ini.zu-gross")) << told.toStdString();
  // Not read: the values are a first start's.
  EXPECT_EQ(f.w().settings().playerName, "Spieler 1");
  // The file says Sound=false, so sound being on shows that its values were not taken over.
  EXPECT_TRUE(f.w().settings().switches.on(Switch::Sound));
  EXPECT_EQ(Slurp(ini.toStdString()), huge.toStdString()) << "changed before its first save";
  f.trigger("mnusound");
  ASSERT_TRUE(f.window->flushSaves().empty());
  EXPECT_EQ(Slurp((ini + ".zu-gross").toStdString()), huge.toStdString());
  // The new file is small: none of the filler was carried over, while the copy set aside above
  // holds all of it.
  EXPECT_LT(QFileInfo(ini).size(), 2048);
  EXPECT_EQ(ReadIni(f.w().settings(), kSection, "Sound"), "False");
  EXPECT_EQ(ReadIni(f.w().settings(), kSection, "Spielername"), "Spieler 1");
}

// Both files mix good and bad values. The bad ones are named in the notice, and each file is
// copied as a whole before anything replaces it.
TEST(SaveFolder, RefusedValuesAreKeptAsideWholeAndToldOnce) {
  GuiFixture f;
  const QString ini = f.dir.filePath("Morva.ini");
  const QString second = f.dir.filePath("Morva-Spiel.ini");
  QByteArray settings = "[Morva]\nSpielername=Ida\n";
  // 2147483648 is one more than a signed 32-bit number can hold, and the next entry is negative.
  // The third, with 88, is valid and must keep its place at index 2 although the two before it are
  // refused.
  settings += "Hs0=Ida                 #2147483648#100#01.01.2020\n";
  settings += "Hs1=Ida                 #-5#100#01.01.2020\n";
  settings += "Hs2=Ida                 #88#100#01.01.2020\n";
  // Seven won out of three played contradict each other, so the notice names both values.
  // 4294967296 is 2 to the power of 32, one more than an unsigned 32-bit number can hold.
  const QByteArray statistics =
      "[Statistik]\nGespielt=3\nGewonnen=7\nLaengste_Gewinnserie=4294967296\n";
  WriteFile(ini, settings);
  WriteFile(second, statistics);
  f.start();
  const QString told = Notice(*f.window);
  for (const char* refused :
       {"Hs0=", "Hs1=", "Gewonnen=7", "Gespielt=3", "Laengste_Gewinnserie=4294967296",
        "Morva.ini.abgelehnt", "Morva-Spiel.ini.abgelehnt"}) {
    EXPECT_TRUE(told.contains(refused)) << refused << " in " << told.toStdString();
  }
  EXPECT_FALSE(told.contains("Hs2=")) << told.toStdString();
  EXPECT_EQ(Slurp((ini + ".abgelehnt").toStdString()), settings.toStdString());
  EXPECT_EQ(Slurp((second + ".abgelehnt").toStdString()), statistics.toStdString());
  f.dealInOrder();
  ASSERT_TRUE(f.window->flushSaves().empty());
  EXPECT_NE(Slurp(ini.toStdString()), settings.toStdString());
  EXPECT_EQ(f.w().settings().highscores[2].moves, 88);
  // Told once: the next start finds the values the last one wrote.
  f.window->close();
  // The old window must be gone before the next start, because it holds the lock on the same
  // folder.
  f.window.reset();
  f.start();
  QCoreApplication::processEvents();
  EXPECT_EQ(f.window->findChild<QMessageBox*>("SettingsNotice"), nullptr);
}

}  // namespace
}  // namespace morva
