// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/signals.h"

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QObject>
#include <QSocketNotifier>
#include <cerrno>

namespace morva {

namespace {

int wakeFds[2] = {-1, -1};

void OnSignal(int signal) {
  const int saved = errno;
  const char byte = static_cast<char>(signal);
  // Non-blocking: a full pipe already holds a pending close.
  [[maybe_unused]] const ssize_t n = ::write(wakeFds[1], &byte, 1);
  errno = saved;
}

}  // namespace

void CloseOnSignals(QObject* owner, std::function<void()> close) {
  if (wakeFds[0] < 0 &&
      ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, wakeFds) != 0) {
    return;
  }
  auto* notifier = new QSocketNotifier(wakeFds[0], QSocketNotifier::Read, owner);
  QObject::connect(notifier, &QSocketNotifier::activated, owner, [close = std::move(close)] {
    char bytes[64];
    while (::read(wakeFds[0], bytes, sizeof bytes) > 0) {
    }
    close();
  });
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int s : {SIGTERM, SIGHUP, SIGINT, SIGUSR1, SIGUSR2}) ::sigaction(s, &action, nullptr);
  // A closed pipe (a terminal gone) is an error return, never the end of the game.
  ::signal(SIGPIPE, SIG_IGN);
}

}  // namespace morva
