// SPDX-License-Identifier: GPL-3.0-or-later
// Actions lost to a kill right after the board showed them, counted from outside the program.
//
//   kill_figures APP_FOLDER KILLS
//
// Each round starts APP_FOLDER/morva (its files beside it), deals (the first round) or resumes
// the saved game (F3), then, in turn, clicks the stock once, twice (XTest, each click after the
// one before it showed) or deals anew (F2). An action showed when the pixels of its place (the
// waste; for a deal the rows) differ from theirs before it, read back at each XDamage report of
// the window: a report alone is no proof, as a repaint of an unchanged place makes one too. A
// random 0-50 ms after the last action showed the program is killed (SIGKILL), and
// Morva-Spiel.ini tells how many of the shown actions it holds: its count of steps made
// ("Gemacht") for the clicks, its deal number for a deal. Printed: the actions lost per round,
// the rounds by how many, and the time from the key or click to its picture.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/window_pid.h"

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "kill_figures: %s\n", what.c_str());
  std::exit(1);
}

double Ms(Clock::time_point since) {
  return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

struct X {
  Display* dpy = nullptr;
  Window root = 0;
  int damageEvent = 0;
  Atom netWmPid = 0;
};

long PidOf(const X& x, Window w) {
  return bench::WindowPid(x.dpy, x.netWmPid, w);
}

struct Run {
  pid_t pid = -1;
  Window window = 0;
  std::map<Window, Damage> damages;
  int width = 0, height = 0;
  Clock::time_point lastDamage{};
  int reports = 0;
};

// A place of the window in pixels; the table (582 px high) fills the window below the menu.
struct Place {
  int x, y, width, height;
};

// The top card of the waste, inside its border.
Place Waste(const Run& r) {
  return {7080 / 15 + 4, r.height - 582 + 6720 / 15 + 4, 65, 89};
}

// The rows, above the stock and the waste.
Place Rows(const Run& r) {
  return {0, r.height - 582, r.width, 6720 / 15 - 10};
}

void Drain(X& x, Run& r) {
  while (XPending(x.dpy)) {
    XEvent e;
    XNextEvent(x.dpy, &e);
    if (e.type == CreateNotify && e.xcreatewindow.parent == x.root) {
      r.damages[e.xcreatewindow.window] =
          XDamageCreate(x.dpy, e.xcreatewindow.window, XDamageReportRawRectangles);
    } else if (e.type == MapNotify && e.xmap.event == x.root && r.window == 0 &&
               !e.xmap.override_redirect && PidOf(x, e.xmap.window) == r.pid) {
      r.window = e.xmap.window;
      XWindowAttributes a{};
      XGetWindowAttributes(x.dpy, r.window, &a);
      r.width = a.width;
      r.height = a.height;
    } else if (e.type == x.damageEvent + XDamageNotify) {
      const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(e);
      if (d.drawable != r.window || r.window == 0) continue;
      r.lastDamage = Clock::now();
      ++r.reports;
    }
  }
}

void Pump(X& x, Run& r, double ms) {
  const auto until = Clock::now() + std::chrono::microseconds(static_cast<long>(ms * 1000));
  do {
    Drain(x, r);
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  } while (Clock::now() < until);
  Drain(x, r);
}

void WaitQuiet(X& x, Run& r, double quiet, double limit) {
  const auto start = Clock::now();
  while (Ms(std::max(r.lastDamage, start)) < quiet && Ms(start) < limit) Pump(x, r, 5);
}

std::string Pixels(X& x, const Run& r, const Place& p) {
  XImage* image = XGetImage(x.dpy, r.window, p.x, p.y, static_cast<unsigned>(p.width),
                            static_cast<unsigned>(p.height), AllPlanes, ZPixmap);
  if (!image) return {};
  std::string bytes(image->data, static_cast<std::size_t>(image->bytes_per_line * image->height));
  XDestroyImage(image);
  return bytes;
}

// Waits until the place's pixels differ from `before`, reading them back after each damage
// report; the moment they did, or nothing after 3 s.
std::optional<Clock::time_point> Shows(X& x, Run& r, const Place& p, const std::string& before) {
  const auto start = Clock::now();
  int seen = r.reports;
  while (Ms(start) < 3000) {
    Pump(x, r, 0.2);
    if (r.reports == seen) continue;
    seen = r.reports;
    if (Pixels(x, r, p) != before) return Clock::now();
  }
  return std::nullopt;
}

void Key(X& x, KeySym sym) {
  XTestFakeKeyEvent(x.dpy, XKeysymToKeycode(x.dpy, sym), True, CurrentTime);
  XTestFakeKeyEvent(x.dpy, XKeysymToKeycode(x.dpy, sym), False, CurrentTime);
  XFlush(x.dpy);
}

void ClickStock(X& x, const Run& r) {
  int wx = 0, wy = 0;
  Window child = 0;
  XTranslateCoordinates(x.dpy, r.window, x.root, 0, 0, &wx, &wy, &child);
  const int top = r.height - 582;
  XTestFakeMotionEvent(x.dpy, -1, wx + 5880 / 15 + 36, wy + top + 6720 / 15 + 48, CurrentTime);
  XTestFakeButtonEvent(x.dpy, 1, True, CurrentTime);
  XTestFakeButtonEvent(x.dpy, 1, False, CurrentTime);
  XFlush(x.dpy);
}

// A value of the saved game ("Gemacht", "Spielnummer"), or -1 when the file holds none.
long long GameValue(const std::string& second, const std::string& key) {
  std::ifstream in(second);
  std::string line;
  bool game = false;
  while (std::getline(in, line)) {
    if (line.starts_with('[')) game = line.starts_with("[Spiel]");
    if (game && line.starts_with(key + "=")) return std::atoll(line.c_str() + key.size() + 1);
  }
  return -1;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

double Percentile90(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() * 9 / 10];
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: kill_figures APP_FOLDER KILLS\n");
    return 2;
  }
  const std::string app = argv[1];
  const int kills = std::atoi(argv[2]);
  const std::string program = app + "/morva", second = app + "/Morva-Spiel.ini";
  X x;
  x.dpy = XOpenDisplay(nullptr);
  if (!x.dpy) Fail("no display");
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  int error = 0;
  if (!XDamageQueryExtension(x.dpy, &x.damageEvent, &error)) Fail("no XDamage");
  x.root = DefaultRootWindow(x.dpy);
  x.netWmPid = XInternAtom(x.dpy, "_NET_WM_PID", False);
  XSelectInput(x.dpy, x.root, SubstructureNotifyMask);
  std::mt19937 rng(20270104);
  std::uniform_real_distribution<double> after(0.0, 50.0);
  std::map<int, int> rounds;  // actions lost: rounds
  int lostActions = 0, shownActions = 0, lostDeals = 0, deals = 0;
  std::vector<double> clickToPicture, dealToPicture;
  bool dealt = false;
  for (int round = 0; round < kills;) {
    Run r;
    XSync(x.dpy, False);
    Drain(x, r);
    r.pid = fork();
    if (r.pid == 0) {
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, 1);
      dup2(null, 2);
      execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    const auto started = Clock::now();
    while (r.window == 0 && Ms(started) < 20000) Pump(x, r, 5);
    if (r.window == 0) Fail("no window");
    WaitQuiet(x, r, 300, 5000);
    XSetInputFocus(x.dpy, r.window, RevertToParent, CurrentTime);
    Key(x, dealt ? XK_F3 : XK_F2);
    WaitQuiet(x, r, 300, 5000);
    dealt = true;
    const long long before = GameValue(second, "Gemacht");
    const long long number = GameValue(second, "Spielnummer");
    const bool deal = round % 3 == 2;
    const int actions = deal ? 1 : 1 + round % 3;
    int shown = 0;
    Clock::time_point last{};
    for (; shown < actions; ++shown) {
      // The place settled after the action before, so that its pixels before this one are whole.
      WaitQuiet(x, r, 30, 1000);
      const Place place = deal ? Rows(r) : Waste(r);
      const std::string pixels = Pixels(x, r, place);
      const auto sent = Clock::now();
      if (deal) {
        Key(x, XK_F2);
      } else {
        ClickStock(x, r);
      }
      const auto showed = Shows(x, r, place, pixels);
      if (!showed) break;
      last = *showed;
      (deal ? dealToPicture : clickToPicture)
          .push_back(std::chrono::duration<double, std::milli>(last - sent).count());
    }
    if (shown == actions) Pump(x, r, after(rng) - Ms(last));
    kill(r.pid, SIGKILL);
    waitpid(r.pid, nullptr, 0);
    for (const auto& [w, damage] : r.damages) XDamageDestroy(x.dpy, damage);
    XSync(x.dpy, True);
    if (shown < actions || before < 0) {
      // The stock could not be turned, or the same card came up (or no game was saved): a new
      // deal next time.
      dealt = false;
      continue;
    }
    const int lost = deal ? GameValue(second, "Spielnummer") == number
                          : static_cast<int>(before + actions - GameValue(second, "Gemacht"));
    std::printf("round %3d: %d %s shown, %d lost\n", round, actions, deal ? "deal" : "click(s)",
                lost);
    ++rounds[lost];
    lostActions += lost;
    shownActions += actions;
    if (deal) {
      ++deals;
      lostDeals += lost;
    }
    ++round;
  }
  std::printf("%d kills, %d actions shown (%d deals), %d lost (%d deals);", kills, shownActions,
              deals, lostActions, lostDeals);
  for (const auto& [lost, n] : rounds) std::printf(" %d round(s) with %d lost", n, lost);
  std::printf(
      "\nto the picture: click median %.1f ms, 90th %.1f ms; deal median %.1f ms, 90th "
      "%.1f ms\n",
      Median(clickToPicture), Percentile90(clickToPicture), Median(dealToPicture),
      Percentile90(dealToPicture));
}
