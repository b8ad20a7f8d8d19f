# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the scripts that run the real program under their own X server: sourced after
# `set -euo pipefail`. Gives $work (a scratch folder removed at the end), $DISPLAY, and helpers
# that poll against deadlines.

# Titles and files are UTF-8 ("Morva Läuft schon"): xdotool, grep and the program read them so
# whatever locale the machine has (a new system has none); the program speaks German there.
unset LANGUAGE LC_MESSAGES
export LC_ALL=C.UTF-8

for tool in Xvfb xdotool setpriv; do
  command -v "$tool" >/dev/null || { echo "$0: $tool is missing (run scripts/setup)" >&2; exit 1; }
done

work=$(mktemp -d /tmp/morva-run-XXXXXX)
chmod 755 "$work"
pids=()
xvfb=""

cleanup() {
  local rc=$?
  for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null || true; done
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  chmod -R u+rwx "$work" 2>/dev/null || true
  rm -rf "$work"
  exit "$rc"
}
trap cleanup EXIT

fail() {
  echo "$(basename "$0"): FAIL: $*" >&2
  exit 1
}

# How long a wait may take before it gives up: the tests run on loaded machines (a sanitized
# build on two busy cores), and every wait ends as soon as its condition holds.
patience=120

# poll SECONDS COMMAND...: true once COMMAND succeeds, false when the time is up.
poll() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# A child that has ended (a zombie until it is reaped counts as ended).
ended() {
  ! kill -0 "$1" 2>/dev/null || [ "$(cut -d' ' -f3 "/proc/$1/stat" 2>/dev/null)" = Z ]
}

# Waits for a launched program to end and leaves its exit code in $status.
await_end() {
  poll "$patience" ended "$1" || fail "$2 did not end"
  status=0
  wait "$1" || status=$?
}

# launch PROGRAM LOG [COMMAND PREFIX...]: starts the program, its pid in $pid.
launch() {
  local program=$1 log=$2
  shift 2
  "$@" env QT_QPA_PLATFORM=xcb "$program" >"$log" 2>&1 &
  pid=$!
  pids+=("$pid")
}

# The first visible window of a process whose title matches, waited for.
window_of() { # window_of PID TITLE-REGEX
  timeout "$patience" xdotool search --sync --all --onlyvisible --pid "$1" --name "$2" 2>/dev/null | head -1
}

# The player is an ordinary user: as root, nobody with a home of its own in $work.
player_home="$work/home"
mkdir -p "$player_home" "$work/xdg-player"
chmod 700 "$work/xdg-player"
as_player=()
if [ "$(id -u)" -eq 0 ]; then
  chown 65534:65534 "$player_home" "$work/xdg-player"
  as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
as_player+=(env HOME="$player_home" XDG_CONFIG_HOME= XDG_RUNTIME_DIR="$work/xdg-player")

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -ac -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
exec 3>&-
poll "$patience" test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(head -1 "$work/display")"
