// SPDX-License-Identifier: GPL-3.0-or-later
// Actions lost to a kill right after the board showed them, counted from outside the program.
//
//   kill_figures APP_FOLDER KILLS
//
// Each round starts APP_FOLDER/morva (its files beside it), deals (the first round) or resumes
// the saved game (F3), then clicks the stock once or twice (XTest, alternately), each click
// after the one before it showed on the screen. The moment an action showed is the first XDamage
// report of the waste's place after the click. A random 0-50 ms after the last one the program
// is killed (SIGKILL), and Morva-Spiel.ini's count of steps made ("Gemacht") tells how many of
// the shown actions it holds. Printed: the actions lost per round, and the rounds by how many.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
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
#include <random>
#include <sstream>
#include <string>
#include <thread>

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
  Atom type = 0;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  long pid = -1;
  if (XGetWindowProperty(x.dpy, w, x.netWmPid, 0, 1, False, XA_CARDINAL, &type, &format, &items,
                         &after, &data) == Success &&
      data) {
    if (items == 1 && format == 32) pid = *reinterpret_cast<long*>(data);
    XFree(data);
  }
  return pid;
}

struct Run {
  pid_t pid = -1;
  Window window = 0;
  std::map<Window, Damage> damages;
  int width = 0, height = 0;
  Clock::time_point lastDamage{};
  Clock::time_point lastWaste{};  // the last damage of the waste's place
  int wasteReports = 0;
};

// The waste's place in window pixels: the table (582 px high) fills the window below the menu.
bool OverWaste(const Run& r, const XRectangle& a) {
  const int top = r.height - 582;
  const int x0 = 7080 / 15 - 10, x1 = x0 + 100, y0 = top + 6720 / 15 - 10, y1 = y0 + 120;
  return a.x < x1 && a.x + a.width > x0 && a.y < y1 && a.y + a.height > y0;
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
      if (OverWaste(r, d.area)) {
        r.lastWaste = r.lastDamage;
        ++r.wasteReports;
      }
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

// The steps made of the saved game, or -1 when the file holds none.
int StepsMade(const std::string& second) {
  std::ifstream in(second);
  std::string line;
  bool game = false;
  while (std::getline(in, line)) {
    if (line.starts_with('[')) game = line.starts_with("[Spiel]");
    if (game && line.starts_with("Gemacht=")) return std::atoi(line.c_str() + 8);
  }
  return -1;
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
  int lostActions = 0, shownActions = 0;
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
    const int before = StepsMade(second);
    const int clicks = 1 + round % 2;
    int shown = 0;
    for (; shown < clicks; ++shown) {
      const int reports = r.wasteReports;
      const auto clicked = Clock::now();
      ClickStock(x, r);
      while (r.wasteReports == reports && Ms(clicked) < 3000) Pump(x, r, 0.2);
      if (r.wasteReports == reports) break;
    }
    if (shown == clicks) Pump(x, r, after(rng) - Ms(r.lastWaste));
    kill(r.pid, SIGKILL);
    waitpid(r.pid, nullptr, 0);
    for (const auto& [w, damage] : r.damages) XDamageDestroy(x.dpy, damage);
    XSync(x.dpy, True);
    if (shown < clicks || before < 0) {
      // The stock could not be turned (or no game was saved): a new deal next time.
      dealt = false;
      continue;
    }
    const int lost = before + clicks - StepsMade(second);
    std::printf("round %3d: %d shown, %d lost\n", round, clicks, lost);
    ++rounds[lost];
    lostActions += lost;
    shownActions += clicks;
    ++round;
  }
  std::printf("%d kills, %d actions shown, %d lost;", kills, shownActions, lostActions);
  for (const auto& [lost, n] : rounds) std::printf(" %d round(s) with %d lost", n, lost);
  std::printf("\n");
}
