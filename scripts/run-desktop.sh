#!/bin/bash
# Starts the program installed in FOLDER. With a display it opens there. Without one it runs on a
# virtual desktop that a web browser on this machine shows, until Ctrl+C here or until the
# program ends; then everything started for it is stopped.
# Usage: run-desktop.sh FOLDER
set -uo pipefail

folder=${1:?Usage: run-desktop.sh FOLDER}
scripts=$(cd "$(dirname "$0")" && pwd)

# Private (0700) folder for Qt's runtime files and the desktop's key and logs.
runtime=$(mktemp -d "${TMPDIR:-/tmp}/movira.XXXXXX") || exit 1
if [ -z "${XDG_RUNTIME_DIR:-}" ] || [ ! -O "$XDG_RUNTIME_DIR" ] ||
   [ "$(stat -c %a "$XDG_RUNTIME_DIR")" != 700 ]; then
  export XDG_RUNTIME_DIR=$runtime
fi

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  trap 'rm -rf "$runtime"' EXIT
  # Ctrl+C ends the program: a normal way to close it, not a failure.
  trap 'exit 0' INT
  cd "$folder" && ./movira
  exit
fi

xauth_file=$runtime/Xauthority
groups=()     # process groups of the desktop's servers, stopped last first
program=

alive() { kill -0 "$@" 2>/dev/null; }

# Waits up to about 3 seconds for the given process ids (or -groups) to end, then kills them.
stop() {
  local i p left
  [ $# -eq 0 ] && return
  kill -TERM -- "$@" 2>/dev/null
  for ((i = 0; i < 30; i++)); do
    left=()
    for p in "$@"; do alive -- "$p" && left+=("$p"); done
    [ ${#left[@]} -eq 0 ] && return
    sleep 0.1
  done
  kill -KILL -- "${left[@]}" 2>/dev/null
}

# Process group of a process, from /proc (its name, in brackets, may hold spaces).
group_of() {
  local stat fields
  read -r stat 2>/dev/null <"/proc/$1/stat" || return 1
  read -ra fields <<<"${stat##*) }"
  echo "${fields[2]}"
}

stop_all() {
  trap '' INT TERM HUP
  unset DISPLAY XAUTHORITY
  # The program first, with the documents it opened: those detach into sessions of their own,
  # but carry this desktop's key file in their environment. Whole groups are stopped at once, or
  # a shell waiting on a viewer would report it "Terminated". Then the servers, the X server last.
  local mine pid group targets=() found i
  mine=$(group_of $$)
  [ -n "$program" ] && targets+=("$program")
  mapfile -t found < <(grep -lzxF "XAUTHORITY=$xauth_file" /proc/[0-9]*/environ 2>/dev/null |
                       cut -d/ -f3)
  for pid in "${found[@]}"; do
    group=$(group_of "$pid") || continue
    if [ "$group" = "$mine" ]; then targets+=("$pid"); else targets+=("-$group"); fi
  done
  stop "${targets[@]}"
  for ((i = ${#groups[@]} - 1; i >= 0; i--)); do stop "-${groups[i]}"; done
  rm -rf "$runtime"
  [ -n "$program" ] && echo "Movira and its desktop have stopped."
}
trap stop_all EXIT
trap 'exit 0' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

bash "$scripts/deps.sh" desktop || exit 1

# The desk works in Italian: the desktop and what it opens (the PDF viewer, the spreadsheet)
# speak it too.
export LANG=it_IT.UTF-8 LANGUAGE=it
unset LC_ALL LC_MESSAGES

fail() {
  echo "$1" >&2
  [ -s "$2" ] && tail -n 20 "$2" >&2
  exit 1
}

listening() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

# Starts a server on the first free port of 127.0.0.1 from FIRST on ({port} in its arguments)
# and sets `port`. Another program may take a port between the look and the start: the server
# then ends at once and the next port is tried.
serve() {
  local first=$1 log=$2 p pid i
  shift 2
  for ((p = first; p < first + 50; p++)); do
    listening "$p" && continue
    setsid "${@//\{port\}/$p}" >>"$log" 2>&1 &
    pid=$!
    for ((i = 0; i < 100; i++)); do
      alive "$pid" || break
      if listening "$p"; then
        groups+=("$pid")
        port=$p
        return 0
      fi
      sleep 0.1
    done
    stop "-$pid"
  done
  return 1
}

# The X server takes the key whatever its display number, which it picks itself among the free ones.
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
: >"$xauth_file"
xauth -q -f "$xauth_file" add :0 . "$cookie"
setsid Xvfb -displayfd 3 -auth "$xauth_file" -nolisten tcp -screen 0 1280x800x24 \
  3>"$runtime/display" >"$runtime/xvfb.log" 2>&1 &
groups+=("$!")
for ((i = 0; i < 150; i++)); do
  [ -s "$runtime/display" ] && break
  alive "${groups[0]}" || break
  sleep 0.1
done
read -r number <"$runtime/display" 2>/dev/null ||
  fail "The virtual X server (Xvfb) did not start:" "$runtime/xvfb.log"
export DISPLAY=:$number XAUTHORITY=$xauth_file
xauth -q add "$DISPLAY" . "$cookie"

# A session bus of the desktop's own: the PDF viewer opens each document in its one window through
# it, and ends at once without one.
setsid dbus-daemon --session --nofork --nopidfile --address="unix:path=$runtime/bus" \
  >"$runtime/bus.log" 2>&1 &
groups+=("$!")
for ((i = 0; i < 50; i++)); do
  [ -S "$runtime/bus" ] && break
  sleep 0.1
done
[ -S "$runtime/bus" ] || fail "The desktop's message bus (dbus-daemon) did not start:" "$runtime/bus.log"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$runtime/bus"

setsid openbox --sm-disable >"$runtime/openbox.log" 2>&1 &
groups+=("$!")

serve 5900 "$runtime/vnc.log" x11vnc -display "$DISPLAY" -localhost -noipv6 -rfbport '{port}' \
  -forever -shared -nopw -quiet ||
  fail "The VNC server (x11vnc) did not start:" "$runtime/vnc.log"
vnc_port=$port
serve 6080 "$runtime/web.log" websockify --web /usr/share/novnc '127.0.0.1:{port}' \
  "127.0.0.1:$vnc_port" ||
  fail "The web server of the desktop (websockify) did not start:" "$runtime/web.log"
web_port=$port

(cd "$folder" && exec ./movira) &
program=$!

echo
echo "Movira is running on a virtual desktop. Open it in a web browser on this machine:"
echo
echo "    http://localhost:$web_port/vnc.html?autoconnect=1&resize=scale"
echo
echo "Ctrl+C here ends the program and its desktop."
wait "$program"
