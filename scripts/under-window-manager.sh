#!/bin/bash
# Runs a program on a virtual X server of its own (1366 x 768), with openbox managing its windows
# as on the program's desktop; both are stopped when it ends. Its exit status is the program's.
# With --without-window-manager no window manager runs, and the program finds
# MOVIRA_DESK_WITHOUT_MANAGER set.
# Usage: under-window-manager.sh [--without-window-manager] PROGRAM [ARGUMENTS...]
set -uo pipefail

with_manager=1
if [ "${1:-}" = --without-window-manager ]; then
  with_manager=0
  shift
fi

for tool in Xvfb openbox xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/deps.sh test" >&2; exit 1; }
done

folder=$(mktemp -d "${TMPDIR:-/tmp}/movira-desk.XXXXXX") || exit 1
chmod 700 "$folder"
server=
manager=
finish() {
  [ -n "$manager" ] && kill "$manager" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$folder"
}
trap finish EXIT

# A free display: the server names the one it took once it is ready.
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$folder/display" 2>"$folder/xvfb.log" &
server=$!
for ((i = 0; i < 100; i++)); do
  [ -s "$folder/display" ] && break
  kill -0 "$server" 2>/dev/null || { cat "$folder/xvfb.log" >&2; exit 1; }
  sleep 0.1
done
[ -s "$folder/display" ] || { echo "the X server did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$folder/display")"
unset WAYLAND_DISPLAY XAUTHORITY

export XDG_RUNTIME_DIR=$folder
if [ "$with_manager" = 0 ]; then
  MOVIRA_DESK_WITHOUT_MANAGER=1 QT_QPA_PLATFORM=xcb "$@"
  exit
fi

openbox 2>"$folder/openbox.log" &
manager=$!
# Started once the window manager answers for the desktop: the toolkit reads what the manager
# supports when it connects.
for ((i = 0; i < 100; i++)); do
  xdotool get_desktop >/dev/null 2>&1 && break
  kill -0 "$manager" 2>/dev/null || { cat "$folder/openbox.log" >&2; exit 1; }
  sleep 0.1
done

QT_QPA_PLATFORM=xcb "$@"
