// SPDX-License-Identifier: GPL-3.0-or-later
// The file layer under attack: the leftovers of cut saves go and nothing else does, a replaced
// file keeps its owner, a read-only mount and a failed folder flush are told as what they are,
// and a file too large to be ours is neither read nor written over.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/deal_number.h"
#include "store/files.h"
#include "store/game_file.h"
#include "store/second_file.h"
#include "store/statistics.h"
#include "store/table_options.h"
#include "support/fakes.h"
#include "support/saves.h"
#include "support/temp_folder.h"

namespace morva {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

void Touch(const std::string& path, std::time_t when) {
  std::ofstream(path) << "x";
  const struct timespec times[2] = {{when, 0}, {when, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

TEST(RemoveSaveLeftovers, RemovesOnlyOldTemporaryFilesOfExactlyTheirForm) {
  const std::time_t now = std::time(nullptr);
  const std::timespec lockTaken{now, 0};
  const struct Case {
    const char* name;
    bool leftover;
  } cases[] = {
      {".Morva.ini.morva-tmp-Ab12Cd", true},
      {".Morva.ini.morva-tmp-000000", true},
      {".Morva-Spiel.ini.morva-tmp-zZ9yY8", true},
      // What players call their copies, and the names of saves before the marker.
      {"Morva.ini.backup", false},
      {"Morva.ini.sicher", false},
      {"Morva.ini.Kopie1", false},
      {"Morva-Spiel.ini.backup", false},
      {"Morva.ini.Ab12Cd", false},
      {"Morva-Spiel.ini.x9Y8z7", false},
      // Near misses of the form.
      {"Morva.ini.morva-tmp-Ab12Cd", false},
      {".Morva.ini.morva-tmp-Ab12C", false},
      {".Morva.ini.morva-tmp-Ab12Cd7", false},
      {".Morva.ini.morva-tmp-Ab-2Cd", false},
      {".Morva.ini.morva-tmpAb12Cd", false},
      {".Anders.ini.morva-tmp-Ab12Cd", false},
  };
  // In a folder of its own (the program's or the configuration folder), and beside the target
  // of a link.
  for (const bool linked : {false, true}) {
    SCOPED_TRACE(linked ? "beside the link's target" : "in the folder");
    TempFolder dir;
    const std::string home = dir.path.string();
    const std::string files = linked ? home + "/ziel" : home;
    if (linked) {
      fs::create_directory(files);
      std::ofstream(files + "/Morva.ini") << "[Morva]\n";
      std::ofstream(files + "/Morva-Spiel.ini") << "[Statistik]\n";
      fs::create_symlink("ziel/Morva.ini", home + "/Morva.ini");
      fs::create_symlink("ziel/Morva-Spiel.ini", home + "/Morva-Spiel.ini");
    } else {
      std::ofstream(files + "/Morva.ini") << "[Morva]\n";
      std::ofstream(files + "/Morva-Spiel.ini") << "[Statistik]\n";
    }
    std::vector<std::string> kept = {"Morva-Spiel.ini", "Morva.ini"};
    for (const Case& c : cases) {
      Touch(files + "/" + c.name, now - 3600);
      if (!c.leftover) kept.push_back(c.name);
    }
    // Of the right form but not a leftover: written after the lock was taken, a folder, a link.
    for (const char* name : {".Morva.ini.morva-tmp-Fresh1", ".Morva.ini.morva-tmp-Dir123",
                             ".Morva.ini.morva-tmp-Link12"}) {
      kept.push_back(name);
    }
    Touch(files + "/.Morva.ini.morva-tmp-Fresh1", now + 5);
    fs::create_directory(files + "/.Morva.ini.morva-tmp-Dir123");
    fs::create_symlink("Morva.ini", files + "/.Morva.ini.morva-tmp-Link12");
    if (linked) kept.push_back("ziel");
    std::sort(kept.begin(), kept.end());

    EXPECT_EQ(RemoveSaveLeftovers(home + "/Morva.ini", lockTaken) +
                  RemoveSaveLeftovers(home + "/Morva-Spiel.ini", lockTaken),
              3);
    std::vector<std::string> now_there = Names(files);
    if (linked) {
      EXPECT_EQ(Names(home), (std::vector<std::string>{"Morva-Spiel.ini", "Morva.ini", "ziel"}));
      kept.erase(std::find(kept.begin(), kept.end(), "ziel"));
    }
    EXPECT_EQ(now_there, kept);
  }
}

// Every step of a save fails at the seam as the system's call would; what the save makes
// meanwhile is seen from inside the fault.
struct Faults : ::testing::Test {
  ~Faults() override { SetFileFault(nullptr); }
  TempFolder dir;
  std::string file = dir.file("Morva.ini");
};

TEST_F(Faults, TheTemporaryFileIsHiddenAndMarked) {
  std::ofstream(file) << "alt\n";
  std::vector<std::string> during;
  SetFileFault([&](FileStep step) {
    if (step == FileStep::Rename) during = Names(dir.path.string());
    return 0;
  });
  ASSERT_EQ(WriteFileAtomic(file, "neu\n"), std::nullopt);
  ASSERT_EQ(during.size(), 2u);
  EXPECT_TRUE(IsSaveTempName(during[0], "Morva.ini")) << during[0];
  EXPECT_EQ(during[0].rfind(".Morva.ini.morva-tmp-", 0), 0u) << during[0];
  EXPECT_EQ(Names(dir.path.string()), std::vector<std::string>{"Morva.ini"});
}

TEST_F(Faults, AFailedStepLeavesTheOldFileAndAFailedFolderFlushIsTold) {
  const struct {
    FileStep step;
    int error;
    const char* told;
    const char* after;
  } cases[] = {
      {FileStep::Create, ENOSPC, "Auf dem Datenträger ist kein Platz mehr frei", "alt\n"},
      {FileStep::Write, EFBIG, "Die Datei wird größer, als erlaubt ist", "alt\n"},
      {FileStep::Sync, EIO, "Ein- oder Ausgabefehler", "alt\n"},
      {FileStep::Rename, EROFS, "Das Dateisystem ist schreibgeschützt", "alt\n"},
      // The new file is in place, but the player must know it may not outlast a power cut.
      {FileStep::SyncFolder, EIO,
       "Der Ordner ließ sich nicht auf den Datenträger schreiben: Ein- oder Ausgabefehler",
       "neu\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.told);
    std::ofstream(file) << "alt\n";
    SetFileFault([&](FileStep step) { return step == c.step ? c.error : 0; });
    EXPECT_EQ(WriteFileAtomic(file, "neu\n"), c.told);
    SetFileFault(nullptr);
    EXPECT_EQ(test::Slurp(file), c.after);
    EXPECT_EQ(Names(dir.path.string()), std::vector<std::string>{"Morva.ini"});
  }
  // A file system that cannot flush a folder at all is no failure.
  SetFileFault([](FileStep step) { return step == FileStep::SyncFolder ? EINVAL : 0; });
  EXPECT_EQ(WriteFileAtomic(file, "neu\n"), std::nullopt);
}

TEST(WriteFileAtomic, AReplacedFileKeepsItsOwnerAndGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  TempFolder dir;
  const std::string file = dir.file("Morva.ini");
  std::ofstream(file) << "[Morva]\n";
  ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
  ASSERT_EQ(::chown(file.c_str(), 4321, 5432), 0);
  ASSERT_EQ(WriteFileAtomic(file, "[Morva]\nSound=True\n"), std::nullopt);
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 4321u);
  EXPECT_EQ(st.st_gid, 5432u);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(test::Slurp(file), "[Morva]\nSound=True\n");
  // A new file is the writer's own.
  const std::string fresh = dir.file("Morva-Spiel.ini");
  ASSERT_EQ(WriteFileAtomic(fresh, "x"), std::nullopt);
  ASSERT_EQ(::stat(fresh.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 0u);
}

// A small file system of its own, mounted read-only once its files are made.
struct ReadOnlyMount {
  TempFolder dir;
  bool made = false;
  bool readOnly = false;
  ReadOnlyMount() {
    made = ::mount("morva-test", dir.path.c_str(), "tmpfs", 0, "size=1m") == 0;
    if (!made) return;
    std::ofstream(dir.file("Morva.ini")) << "[Morva]\n";
    std::ofstream(dir.file("Frozen.ini")) << "[Morva]\n";
    ::chmod(dir.file("Frozen.ini").c_str(), 0444);
    readOnly = ::mount(nullptr, dir.path.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  }
  ~ReadOnlyMount() {
    if (made) ::umount(dir.path.c_str());
  }
};

TEST(WriteFileAtomic, AReadOnlyFileSystemIsToldAsSuchNotAsAProtectedFile) {
  ReadOnlyMount ro;
  if (!ro.readOnly) GTEST_SKIP() << "no mount allowed here: " << std::strerror(errno);
  const std::string told = "Das Dateisystem ist schreibgeschützt";
  EXPECT_EQ(WriteFileAtomic(ro.dir.file("Morva.ini"), "x"), told);
  EXPECT_EQ(WriteFileAtomic(ro.dir.file("Frozen.ini"), "x"), told);
  EXPECT_EQ(WriteFileAtomic(ro.dir.file("Neu.ini"), "x"), told);
  EXPECT_EQ(test::Slurp(ro.dir.file("Morva.ini")), "[Morva]\n");
  // On a writable one, the frozen file is the player's choice.
  TempFolder rw;
  std::ofstream(rw.file("Frozen.ini")) << "[Morva]\n";
  ::chmod(rw.file("Frozen.ini").c_str(), 0444);
  EXPECT_EQ(WriteFileAtomic(rw.file("Frozen.ini"), "x"), "Die Datei ist schreibgeschützt");
}

// A foreign second file far past any the program writes.
std::string Oversized() {
  std::string s = "[Statistik]\nGespielt=7\nGewonnen=3\n[Optionen]\nStatuszeile=False\n";
  s.resize(kMaxSecondFileBytes + 1, 'x');
  return s;
}

TEST(SecondFile, AFileTooLargeIsIgnoredAndKeptAsideNotRewritten) {
  TempFolder dir;
  const std::string second = dir.file(kSecondFileName);
  const std::string foreign = Oversized();
  std::ofstream(second, std::ios::binary) << foreign;
  int error = 0;
  EXPECT_EQ(ReadFileBytes(second, kMaxSecondFileBytes, error), std::nullopt);
  EXPECT_EQ(error, EFBIG);
  // Read as empty: its values are not taken, as a damaged file's are not.
  EXPECT_EQ(test::LoadStatistics(second), Statistics{});
  EXPECT_EQ(test::LoadTableOptions(second), TableOptions{});
  EXPECT_EQ(ReadSavedGame(second), std::nullopt);
  EXPECT_EQ(Names(dir.path.string()), std::vector<std::string>{kSecondFileName});

  // The first save renames it aside, whole, and starts a new file with the program's values.
  Statistics s;
  s.played = 2;
  ASSERT_EQ(test::SaveStatistics(second, s), std::nullopt);
  const std::string aside = second + kKeptAsideSuffix;
  EXPECT_EQ(test::Slurp(aside), foreign);
  EXPECT_EQ(test::LoadStatistics(second), s);
  EXPECT_LT(fs::file_size(second), 1000u);
  // Another one later does not take the first one's place.
  std::ofstream(second, std::ios::binary) << foreign << "y";
  ASSERT_EQ(test::SaveStatistics(second, s), std::nullopt);
  EXPECT_EQ(test::Slurp(aside), foreign);
  EXPECT_EQ(test::Slurp(aside + "-2"), foreign + "y");
  EXPECT_EQ(Names(dir.path.string()),
            (std::vector<std::string>{kSecondFileName, std::string(kSecondFileName) + ".zu-gross",
                                      std::string(kSecondFileName) + ".zu-gross-2"}));
}

TEST(SecondFile, ALongGameStaysFarBelowTheLimit) {
  // The most the program writes: the longest game it keeps, every step at its longest.
  SavedGame s;
  s.dealNumber = kLastDealNumber;
  s.steps.assign(kMaxSavedSteps, SavedStep{kMaxSavedMoves, {"113-111"}});
  s.steps.back().moves.assign(kMaxStepMoves, "113-111");
  s.done = s.steps.size();
  s.moves = kMaxSavedMoves;
  s.seconds = kMaxSavedSeconds;
  ProfileFile f;
  PutSavedGame(f, s);
  EXPECT_LT(f.serialize().size(), kMaxSecondFileBytes / 8);
  EXPECT_EQ(GetSavedGame(ProfileFile::parse(f.serialize())), s);
}

}  // namespace
}  // namespace morva
