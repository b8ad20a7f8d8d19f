// SPDX-License-Identifier: GPL-3.0-or-later
// The real program under an X server of its own, played with xdotool and killed (SIGKILL) at
// random moments of a scripted game: after each restart F3 brings back the last action or the
// one under way, never anything else, and the game goes on from there.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <thread>

#include "board/resume.h"
#include "store/second_file.h"
#include "support/fakes.h"
#include "support/patience.h"
#include "support/spawn.h"
#include "support/temp_folder.h"

namespace morva {
namespace {

using namespace test;
namespace fs = std::filesystem;

std::string Output(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[256];
    while (fgets(buffer, sizeof buffer, p)) out += buffer;
    pclose(p);
  }
  return out;
}

bool PollFor(const std::function<bool()>& done, int seconds = kPatienceSeconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

class RealProgram {
 public:
  RealProgram(const fs::path& folder, const std::string& display)
      : folder_(folder), display_(display) {}
  ~RealProgram() {
    if (pid_ > 0) KillNow(pid_);
  }
  // Started, its window found and where the table lies in it.
  bool launch() {
    pid_ = Spawn((folder_ / "morva").string(), {}, nullptr,
                 {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + display_});
    if (pid_ <= 0) return false;
    window_ = Output("timeout " + std::to_string(kPatienceSeconds) +
                     " xdotool search --sync --onlyvisible --pid " + std::to_string(pid_) +
                     " --name '^Morva$' | head -1");
    if (window_.empty()) return false;
    window_.pop_back();
    int x = 0, y = 0, height = 0;
    const std::string g = Output("xdotool getwindowgeometry --shell " + window_);
    if (std::sscanf(g.c_str() + g.find("X="), "X=%d\nY=%d\nWIDTH=%*d\nHEIGHT=%d", &x, &y,
                    &height) != 3) {
      return false;
    }
    // The table (582 pixels high) fills the window below the menu bar.
    stockX_ = x + 5880 / 15 + 36;
    stockY_ = y + height - 582 + 6720 / 15 + 48;
    return true;
  }
  // Sent and awaited; or, with `sent`, left running so that a kill can meet it on its way.
  void key(const char* keys, pid_t* sent = nullptr) const {
    xdotool("windowfocus --sync " + window_ + " key " + keys, sent);
  }
  void clickStock(pid_t* sent = nullptr) const {
    xdotool("mousemove " + std::to_string(stockX_) + " " + std::to_string(stockY_) + " click 1",
            sent);
  }
  static void xdotool(const std::string& args, pid_t* sent) {
    const pid_t pid = Spawn("/bin/sh", {"-c", "exec xdotool " + args});
    if (sent) {
      *sent = pid;
    } else if (pid > 0) {
      waitpid(pid, nullptr, 0);
    }
  }
  bool kill() {
    const bool killed = KillNow(pid_);
    pid_ = -1;
    return killed;
  }

 private:
  fs::path folder_;
  std::string display_;
  pid_t pid_ = -1;
  std::string window_;
  int stockX_ = 0, stockY_ = 0;
};

TEST(ResumeKill, F3AfterEachKillBringsBackTheLastActionOrTheOneBefore) {
  for (const char* tool : {"Xvfb", "xdotool"}) {
    ASSERT_FALSE(Output(std::string("command -v ") + tool).empty()) << tool << " is missing";
  }
  const TempFolder temp;
  const fs::path app = temp.path / "app";
  fs::create_directory(app);
  fs::copy_file(MORVA_PROGRAM, app / "morva");
  const std::string second = SecondFilePath((app / "Morva.ini").string());

  int xvfbOut = -1;
  std::string xvfbPath = Output("command -v Xvfb");
  xvfbPath.pop_back();
  const pid_t xvfb = Spawn(
      xvfbPath, {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}, &xvfbOut);
  ASSERT_GT(xvfb, 0);
  std::string number;
  for (char c = 0; read(xvfbOut, &c, 1) == 1 && c != '\n';) number += c;
  ASSERT_FALSE(number.empty()) << "Xvfb did not start";
  const std::string display = ":" + number;
  setenv("DISPLAY", display.c_str(), 1);
  struct Stop {
    pid_t pid;
    int fd;
    ~Stop() {
      KillNow(pid);
      close(fd);
    }
  } stopXvfb{xvfb, xvfbOut};

  RealProgram morva(app, display);
  ASSERT_TRUE(morva.launch());
  morva.key("F2");
  std::optional<SavedGame> dealt;
  ASSERT_TRUE(PollFor([&] { return (dealt = ReadSavedGame(second)).has_value(); }));

  // The same game played through the core: what the file must hold after each action.
  Fixture model;
  const auto start = Rebuild(*dealt);
  ASSERT_TRUE(start);
  model.session().restore({start->pos, start->history, dealt->dealNumber, 0, false});
  model.settings().cardBack = dealt->back;
  const auto expected = [&] {
    SavedGame s = SavedGameOf(model.session(), model.settings().cardBack);
    s.seconds = 0;
    return s;
  };
  const auto inFile = [&] {
    auto s = ReadSavedGame(second);
    if (s) s->seconds = 0;
    return s;
  };
  std::mt19937 rng(20261221);
  // A stock turn, an undo or a redo, sent to the program and made on the model.
  const auto act = [&](pid_t* sent) {
    const auto roll = rng() % 10;
    if (roll < 2 && model.session().canUndo()) {
      morva.key("ctrl+z", sent);
      model.actions().undo();
    } else if (roll < 3 && model.session().canRedo()) {
      morva.key("ctrl+y", sent);
      model.actions().redo();
    } else {
      morva.clickStock(sent);
      model.actions().stockClick();
    }
  };

  int underWay = 0;
  constexpr int kKills = 12;
  for (int round = 0; round <= kKills; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // Each action is awaited in the file; the first after a restart also shows that F3 put the
    // game back as it was, or the turn or undo would not give the model's next file.
    const int awaited = 1 + static_cast<int>(rng() % 3);
    for (int k = 0; k < awaited; ++k) {
      act(nullptr);
      ASSERT_TRUE(PollFor([&] { return inFile() == expected(); }))
          << "the file does not show action " << k << " of the round";
    }
    if (round == kKills) break;
    const Position pos = model.session().position();
    const History history = model.session().history();
    const SavedGame before = expected();
    pid_t sent = -1;
    act(&sent);
    // Before the action arrives, while the program handles it, or after it is saved.
    std::this_thread::sleep_for(std::chrono::microseconds(rng() % 40000));
    ASSERT_TRUE(morva.kill());
    waitpid(sent, nullptr, 0);
    const auto file = inFile();
    ASSERT_TRUE(file) << "the file holds no game after the kill";
    ASSERT_TRUE(*file == before || *file == expected()) << "neither the last action nor the next";
    if (*file == before) {
      model.session().restore({pos, history, model.session().dealNumber(), 0, false});
    } else {
      ++underWay;
    }
    ASSERT_TRUE(morva.launch());
    morva.key("F3");
  }
  ASSERT_TRUE(morva.kill());
  RecordProperty("kills_after_the_action_under_way_was_saved", underWay);
}

}  // namespace
}  // namespace morva
