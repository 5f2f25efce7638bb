#!/bin/bash
# Runs a program on a virtual X server of its own (1366 x 768), with openbox managing its windows
# as on the program's desktop; both are stopped when it ends. Its exit status is the program's.
# With --without-window-manager no window manager runs, and the program finds
# MOVIRA_DESK_WITHOUT_MANAGER set; with --window-manager NAME that manager runs instead of openbox
# (fluxbox, say: it tells a window's frame only once the window is on the screen).
# Usage: under-window-manager.sh [--without-window-manager | --window-manager NAME] PROGRAM [ARGS...]
set -uo pipefail

manager_name=openbox
case "${1:-}" in
  --without-window-manager)
    manager_name=
    shift
    ;;
  --window-manager)
    manager_name=${2:?the window manager to run}
    shift 2
    ;;
esac

for tool in Xvfb $manager_name xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/deps.sh test" >&2; exit 1; }
done

folder=$(mktemp -d "${TMPDIR:-/tmp}/movira-desk.XXXXXX") || exit 1
chmod 700 "$folder"
server=
manager=
# The manager goes first, while its server still answers (fluxbox, its server gone from under
# it, hangs instead of ending); one that has not ended in two seconds is ended by force.
finish() {
  if [ -n "$manager" ]; then
    kill "$manager" 2>/dev/null
    for ((i = 0; i < 20; i++)); do
      kill -0 "$manager" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$manager" 2>/dev/null
  fi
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
if [ -z "$manager_name" ]; then
  MOVIRA_DESK_WITHOUT_MANAGER=1 QT_QPA_PLATFORM=xcb "$@"
  exit
fi

# Its settings, which some managers write on their first run, go with the folder. Fluxbox's
# style would set a wallpaper through a tool that is not there, and say so in a window.
if [ "$manager_name" = fluxbox ]; then
  mkdir -p "$folder/.fluxbox" && echo 'background: none' >"$folder/.fluxbox/overlay"
fi
HOME=$folder "$manager_name" >"$folder/manager.log" 2>&1 &
manager=$!
# Started once the window manager answers for the desktop: the toolkit reads what the manager
# supports when it connects.
for ((i = 0; i < 100; i++)); do
  xdotool get_desktop >/dev/null 2>&1 && break
  kill -0 "$manager" 2>/dev/null || { cat "$folder/manager.log" >&2; exit 1; }
  sleep 0.1
done

QT_QPA_PLATFORM=xcb "$@"
