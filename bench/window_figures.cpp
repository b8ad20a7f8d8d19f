// SPDX-License-Identifier: GPL-3.0-or-later
// The figures a player sees, taken from outside the program by the X server's own account: each
// run starts a program, and the time of each figure ends at an event the server sends us.
//
//   window_figures RUNS DEALS LABEL=PROGRAM[,fresh] ...
//
// The programs are run in turn, run after run, so that the machine's drift falls on all alike.
// With ",fresh" each run copies the program's folder's files (but no Morva*.ini) into a new
// folder and starts the copy there: a first start.
//
// Per run:
//  - start-up: from just before fork() to the first XDamage report (raw rectangles) of the
//    program's top-level window, the window mapped, after which the table shows: at each report
//    until then, one pixel of the empty table (half the width, three quarters of the height) is
//    read back (XGetImage) and must be the table's green. The damage is created when the window
//    is made (CreateNotify), before anything can draw into it. (The read-back is one round trip
//    after the report, so a frame that lands within it would be counted at the report before.)
//  - a new deal, DEALS times, the program quiet for 300 ms before each: XTest presses and
//    releases F2 on the focused window; time from the press to the first damage report of the
//    window after it ("deal"), and to the last report before 150 ms without any ("settled").
//  - Ctrl+Q: XTest presses Control_L, q, and releases them; time to the window's unmapping and
//    to the process's end (its pidfd readable).

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "bench/window_pid.h"

namespace {

double Now() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "window_figures: %s\n", what.c_str());
  std::exit(1);
}

struct Program {
  std::string label;
  std::string path;
  bool fresh = false;
  std::map<std::string, std::vector<double>> figures;
};

// The X side: the root's children are watched for creation and mapping.
struct Server {
  Display* dpy = nullptr;
  Window root = 0;
  int damageEvent = 0;
  Atom netWmPid = 0;
};

// One started program and the X events heard of it.
struct Run {
  pid_t pid = -1;
  int pidfd = -1;
  bool ended = false;
  double endedAt = -1;
  Window window = 0;       // its mapped top-level window
  double mapped = -1;      // when it was mapped
  double lastDamage = -1;  // the last damage report of the window
  int damages = 0;         // reports of the window since it was mapped
  double tableShown = -1;  // the first report after which the table's green shows
  bool unmapped = false;
  double unmappedAt = -1;
  std::map<Window, Damage> damages_;  // every top-level window made while it runs
};

long PidOf(const Server& x, Window w) {
  return bench::WindowPid(x.dpy, x.netWmPid, w);
}

bool TablePainted(Server& x, Window w) {
  XWindowAttributes a{};
  XGetWindowAttributes(x.dpy, w, &a);
  XImage* image = XGetImage(x.dpy, w, a.width / 2, a.height * 3 / 4, 1, 1, AllPlanes, ZPixmap);
  if (!image) return false;
  const unsigned long pixel = XGetPixel(image, 0, 0);
  XDestroyImage(image);
  // Both tables are 0x008000 where no card lies.
  return pixel == 0x008000;
}

// Handles what the server has sent; returns when the queue is empty.
void Drain(Server& x, Run& r) {
  while (XPending(x.dpy)) {
    XEvent e;
    XNextEvent(x.dpy, &e);
    const double at = Now();
    if (e.type == CreateNotify && e.xcreatewindow.parent == x.root) {
      const Window w = e.xcreatewindow.window;
      r.damages_[w] = XDamageCreate(x.dpy, w, XDamageReportRawRectangles);
    } else if (e.type == MapNotify && e.xmap.event == x.root && r.window == 0) {
      const Window w = e.xmap.window;
      if (PidOf(x, w) == r.pid && !e.xmap.override_redirect) {
        r.window = w;
        r.mapped = at;
      }
    } else if (e.type == UnmapNotify && e.xunmap.window == r.window && r.window != 0) {
      r.unmapped = true;
      r.unmappedAt = at;
    } else if (e.type == x.damageEvent + XDamageNotify) {
      const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(e);
      if (d.drawable == r.window && r.window != 0) {
        if (std::getenv("WINDOW_FIGURES_TRACE")) {
          std::fprintf(stderr, "%10.3f damage %dx%d+%d+%d\n", at, d.area.width, d.area.height,
                       d.area.x, d.area.y);
        }
        r.lastDamage = at;
        ++r.damages;
        if (r.tableShown < 0 && TablePainted(x, r.window)) r.tableShown = at;
      }
    }
  }
}

// Waits for the X connection or the process's end, at most `ms`.
void Wait(Server& x, Run& r, double ms) {
  XFlush(x.dpy);
  if (XPending(x.dpy)) {
    Drain(x, r);
    return;
  }
  pollfd fds[2] = {{ConnectionNumber(x.dpy), POLLIN, 0}, {r.pidfd, POLLIN, 0}};
  const int n = ::poll(fds, r.ended ? 1 : 2, std::max(0, static_cast<int>(ms + 0.999)));
  const double at = Now();
  if (n > 0 && !r.ended && (fds[1].revents & POLLIN)) {
    r.ended = true;
    r.endedAt = at;
  }
  Drain(x, r);
}

std::string FreshCopy(const std::string& path, int run) {
  const auto slash = path.rfind('/');
  const std::string from = slash == std::string::npos ? "." : path.substr(0, slash);
  const std::string name = path.substr(slash + 1);
  const char* tmp = std::getenv("TMPDIR");
  std::string to = std::string(tmp ? tmp : "/tmp") + "/window_figures." + std::to_string(getpid()) +
                   "." + std::to_string(run);
  if (::mkdir(to.c_str(), 0700) != 0 && errno != EEXIST) Fail("cannot make " + to);
  DIR* dir = ::opendir(from.c_str());
  if (!dir) Fail("cannot read " + from);
  while (dirent* d = ::readdir(dir)) {
    const std::string file = d->d_name;
    if (file.rfind("Morva", 0) == 0 && file.find(".ini") != std::string::npos) continue;
    struct stat st {};
    const std::string src = from + "/" + file;
    if (::stat(src.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    const std::string cmd = "cp -p '" + src + "' '" + to + "/'";
    if (std::system(cmd.c_str()) != 0) Fail("cannot copy " + src);
  }
  ::closedir(dir);
  return to + "/" + name;
}

void Key(Server& x, KeySym sym, bool down) {
  XTestFakeKeyEvent(x.dpy, XKeysymToKeycode(x.dpy, sym), down ? True : False, CurrentTime);
}

// Waits until the window has had no damage for `quiet` ms (or `limit` ms have gone).
void WaitQuiet(Server& x, Run& r, double quiet, double limit) {
  const double start = Now();
  double last = std::max(r.lastDamage, start);
  while (Now() - last < quiet && Now() - start < limit && !r.ended) {
    Wait(x, r, quiet - (Now() - last));
    last = std::max(r.lastDamage, last);
  }
}

void OneRun(Server& x, Program& p, int run, int deals) {
  const std::string path = p.fresh ? FreshCopy(p.path, run) : p.path;
  Run r;
  XSync(x.dpy, False);
  Drain(x, r);
  const double t0 = Now();
  r.pid = ::fork();
  if (r.pid == 0) {
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    ::dup2(null, 2);
    ::execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  r.pidfd = static_cast<int>(::syscall(SYS_pidfd_open, r.pid, 0));
  if (r.pidfd < 0) Fail("pidfd_open");
  while (r.tableShown < 0 && !r.ended && Now() - t0 < 20000) Wait(x, r, 1000);
  if (r.tableShown < 0) Fail(p.label + ": no damage of a mapped window showing the table");
  p.figures["start-up"].push_back(r.tableShown - t0);
  p.figures["start-up, damage reports"].push_back(r.damages);
  WaitQuiet(x, r, 300, 5000);

  XSetInputFocus(x.dpy, r.window, RevertToParent, CurrentTime);
  XSync(x.dpy, False);
  WaitQuiet(x, r, 300, 5000);
  for (int d = 0; d < deals; ++d) {
    const int before = r.damages;
    const double t = Now();
    Key(x, XK_F2, true);
    Key(x, XK_F2, false);
    XFlush(x.dpy);
    while (r.damages == before && !r.ended && Now() - t < 5000) Wait(x, r, 1000);
    if (r.damages == before) Fail(p.label + ": F2 painted nothing");
    const double first = r.lastDamage - t;
    WaitQuiet(x, r, 150, 5000);
    p.figures[d == 0 ? "first deal" : "later deals"].push_back(first);
    p.figures[d == 0 ? "first deal settled" : "later deals settled"].push_back(r.lastDamage - t);
    WaitQuiet(x, r, 300, 5000);
  }

  const double t = Now();
  Key(x, XK_Control_L, true);
  Key(x, XK_q, true);
  Key(x, XK_q, false);
  Key(x, XK_Control_L, false);
  XFlush(x.dpy);
  while ((!r.ended || !r.unmapped) && Now() - t < 10000) Wait(x, r, 1000);
  if (!r.ended) Fail(p.label + ": Ctrl+Q did not end it");
  p.figures["Ctrl+Q to window gone"].push_back(r.unmappedAt - t);
  // The pidfd is readable when the process has ended, before its parent has reaped it.
  int status = 0;
  ::waitpid(r.pid, &status, 0);
  ::close(r.pidfd);
  for (const auto& [w, damage] : r.damages_) XDamageDestroy(x.dpy, damage);
  XSync(x.dpy, True);  // the windows are gone: their errors and events go too
  p.figures["Ctrl+Q to process end"].push_back(r.endedAt - t);
  if (p.fresh) {
    const std::string cmd = "rm -rf '" + path.substr(0, path.rfind('/')) + "'";
    if (std::system(cmd.c_str()) != 0) Fail("cannot remove a fresh copy");
  }
}

double Quantile(std::vector<double> v, double q) {
  std::sort(v.begin(), v.end());
  const double at = q * static_cast<double>(v.size() - 1);
  const auto lo = static_cast<std::size_t>(at);
  const std::size_t hi = std::min(lo + 1, v.size() - 1);
  return v[lo] + (v[hi] - v[lo]) * (at - static_cast<double>(lo));
}

int IgnoreErrors(Display*, XErrorEvent*) {
  return 0;  // a window that went while we asked about it
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: window_figures RUNS DEALS LABEL=PROGRAM[,fresh] ...\n");
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  const int deals = std::atoi(argv[2]);
  std::vector<Program> programs;
  for (int i = 3; i < argc; ++i) {
    std::string arg = argv[i];
    const auto eq = arg.find('=');
    if (eq == std::string::npos) Fail("not LABEL=PROGRAM: " + arg);
    Program p{arg.substr(0, eq), arg.substr(eq + 1), false, {}};
    if (const auto comma = p.path.rfind(",fresh"); comma != std::string::npos) {
      p.fresh = true;
      p.path.resize(comma);
    }
    programs.push_back(p);
  }
  Server x;
  x.dpy = XOpenDisplay(nullptr);
  if (!x.dpy) Fail("no display");
  XSetErrorHandler(IgnoreErrors);
  int base = 0, error = 0, major = 0, minor = 0;
  if (!XDamageQueryExtension(x.dpy, &x.damageEvent, &error)) Fail("no XDamage");
  if (!XTestQueryExtension(x.dpy, &base, &error, &major, &minor)) Fail("no XTest");
  x.root = DefaultRootWindow(x.dpy);
  x.netWmPid = XInternAtom(x.dpy, "_NET_WM_PID", False);
  XSelectInput(x.dpy, x.root, SubstructureNotifyMask);

  for (int run = 0; run < runs; ++run) {
    for (Program& p : programs) OneRun(x, p, run, deals);
  }

  const char* order[] = {"start-up",
                         "start-up, damage reports",
                         "first deal",
                         "first deal settled",
                         "later deals",
                         "later deals settled",
                         "Ctrl+Q to window gone",
                         "Ctrl+Q to process end"};
  std::printf("%d runs of each, %d deals a run; ms: median (25th-75th percentile, min-max)\n", runs,
              deals);
  for (const char* figure : order) {
    std::printf("%s\n", figure);
    for (const Program& p : programs) {
      const auto found = p.figures.find(figure);
      if (found == p.figures.end() || found->second.empty()) continue;
      const auto& v = found->second;
      std::printf("  %-16s %7.2f  (%.2f-%.2f, %.2f-%.2f)  x %.2f\n", p.label.c_str(),
                  Quantile(v, 0.5), Quantile(v, 0.25), Quantile(v, 0.75), Quantile(v, 0),
                  Quantile(v, 1),
                  Quantile(v, 0.5) / Quantile(programs.front().figures.at(figure), 0.5));
    }
  }
  XCloseDisplay(x.dpy);
  return 0;
}
