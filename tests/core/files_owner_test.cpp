// SPDX-License-Identifier: GPL-3.0-or-later
// Two users: root (as `sudo -E` runs the game on a player's folder) and a player (`nobody`).
// A file or folder root makes in a player's folder is the player's; in a folder everyone may
// write to (sticky, world-writable), a link is followed only when it belongs to the folder's
// owner or to the one running the game, as the kernel's protected links have it.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "store/files.h"
#include "store/location.h"
#include "store/second_file.h"
#include "support/temp_folder.h"

namespace morva {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kPlayer = 65534;  // nobody
constexpr gid_t kPlayerGroup = 65534;

// Runs `what` as the player in a child process; true when it returned true there.
bool AsPlayer(const std::function<bool()>& what) {
  const pid_t pid = fork();
  if (pid == 0) {
    const bool ok = setgid(kPlayerGroup) == 0 && setuid(kPlayer) == 0 && what();
    _exit(ok ? 0 : 1);
  }
  int status = 0;
  return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

uid_t OwnerOf(const fs::path& p) {
  struct stat st {};
  return lstat(p.c_str(), &st) == 0 ? st.st_uid : static_cast<uid_t>(-1);
}

class TwoUsers : public testing::Test {
 protected:
  void SetUp() override {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to act as two users";
    // The player must reach the folders below.
    fs::permissions(temp_.path,
                    fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  }
  // A folder of `owner`'s with the mode given.
  fs::path folder(const std::string& name, uid_t owner, mode_t mode) const {
    const fs::path p = temp_.path / name;
    fs::create_directory(p);
    EXPECT_EQ(chown(p.c_str(), owner, owner == 0 ? 0 : kPlayerGroup), 0);
    EXPECT_EQ(chmod(p.c_str(), mode), 0);
    return p;
  }
  test::TempFolder temp_;
};

TEST_F(TwoUsers, AFileOrFolderRootMakesInAPlayersFolderIsThePlayers) {
  const fs::path home = folder("home", kPlayer, 0755);
  const fs::path second = home / kSecondFileName;
  ASSERT_EQ(UpdateSecondFile(second.string(),
                             [](ProfileFile& f) { f.set("Statistik", "Gespielt", "1"); }),
            std::nullopt);
  EXPECT_EQ(OwnerOf(second), kPlayer);
  // The player can save it again afterwards.
  EXPECT_TRUE(AsPlayer([&] {
    return !UpdateSecondFile(second.string(),
                             [](ProfileFile& f) { f.set("Statistik", "Gespielt", "2"); });
  }));
  // The configuration folder made for the player's settings is the player's too.
  const auto chosen = ChooseSettingsFolder("/nonexistent", (home / ".config/morva").string(),
                                           ProgramCopy::Installed);
  ASSERT_TRUE(std::holds_alternative<std::string>(chosen));
  EXPECT_EQ(OwnerOf(home / ".config"), kPlayer);
  EXPECT_EQ(OwnerOf(home / ".config/morva"), kPlayer);
}

TEST_F(TwoUsers, ALinkInASharedFolderIsFollowedOnlyWhenItsOwnerMayBeTrusted) {
  const fs::path elsewhere = folder("elsewhere", 0, 0755);
  struct Case {
    const char* name;
    uid_t folderOwner;
    bool plantedByPlayer;
    bool followed;
  };
  const Case cases[] = {
      {"a player's link in root's shared folder", 0, true, false},
      {"root's own link in root's shared folder", 0, false, true},
      {"the folder owner's link in the player's shared folder", kPlayer, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path shared = folder(std::string("shared-") + c.name, c.folderOwner, 01777);
    const fs::path target = elsewhere / (std::string("target-") + c.name);
    const fs::path link = shared / "Morva.ini";
    const auto plant = [&] { return symlink(target.c_str(), link.c_str()) == 0; };
    ASSERT_TRUE(c.plantedByPlayer ? AsPlayer(plant) : plant());

    const auto error = WriteFileAtomic(link.string(), "[Morva]\n");
    EXPECT_EQ(fs::exists(target), c.followed);
    EXPECT_EQ(error.has_value(), !c.followed) << error.value_or("");
    int readError = 0;
    EXPECT_EQ(ReadFileBytes(link.string(), readError).has_value(), c.followed);
    if (!c.followed) {
      EXPECT_NE(error.value_or("").find("Verknüpfung"), std::string::npos) << *error;
      EXPECT_EQ(readError, kUntrustedLink);
      EXPECT_TRUE(fs::is_symlink(link)) << "the planted link was replaced";
    }
  }
}

}  // namespace
}  // namespace morva
