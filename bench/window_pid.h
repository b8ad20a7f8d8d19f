// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which process made a top-level window: the timing programs tell the game's window from the
// bare one's (and from any other client's) by it. Qt sets _NET_WM_PID on every window it maps.

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace bench {

// The window's _NET_WM_PID, or -1 when it has none.
inline long WindowPid(Display* dpy, Atom netWmPid, Window w) {
  Atom type = 0;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  long pid = -1;
  if (XGetWindowProperty(dpy, w, netWmPid, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                         &data) == Success &&
      data) {
    if (items == 1 && format == 32) pid = *reinterpret_cast<long*>(data);
    XFree(data);
  }
  return pid;
}

}  // namespace bench
