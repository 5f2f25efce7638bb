#!/bin/bash
# Runs a program on a virtual X server of its own (1366 x 768), with openbox managing its windows
# as on the program's desktop; both are stopped when it ends. Its exit status is the program's.
# With --without-window-manager no window manager runs, and the program finds
# MOVIRA_DESK_WITHOUT_MANAGER set; with --window-manager NAME that manager runs instead of openbox
# (fluxbox, say: it tells a window's frame only once the window is on the screen; or xfwm4, the
# XFCE desktop's, which obeys what a window says it allows and reads its settings over a session
# bus, started here as the XFCE session starts one).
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

tools=(Xvfb $manager_name xdotool xclip)
[ "$manager_name" = xfwm4 ] && tools+=(dbus-daemon)
for tool in "${tools[@]}"; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/deps.sh test" >&2; exit 1; }
done

folder=$(mktemp -d "${TMPDIR:-/tmp}/movira-desk.XXXXXX") || exit 1
chmod 700 "$folder"
server=
manager=
bus=
# The manager goes first, while its server still answers (fluxbox, its server gone from under
# it, hangs instead of ending); one that has not ended in two seconds is ended by force.
stop_manager() {
  [ -n "$manager" ] || return 0
  kill "$manager" 2>/dev/null
  for ((i = 0; i < 20; i++)); do
    kill -0 "$manager" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$manager" 2>/dev/null
  wait "$manager" 2>/dev/null
  manager=
}
stop_server() {
  [ -n "$server" ] || return 0
  kill "$server" 2>/dev/null
  wait "$server" 2>/dev/null
  server=
}
# The session bus goes last: the manager may still talk to it as it ends.
stop_bus() {
  [ -n "$bus" ] || return 0
  kill "$bus" 2>/dev/null
  bus=
}
finish() {
  stop_manager
  stop_bus
  stop_server
  wait 2>/dev/null
  rm -rf "$folder"
}
trap finish EXIT

# Waits up to ten seconds for COMMAND to succeed while process PID lives; fails if it ends first.
# Usage: wait_while_alive PID COMMAND [ARGS...]
wait_while_alive() {
  local pid=$1
  shift
  for ((i = 0; i < 100; i++)); do
    "$@" >/dev/null 2>&1 && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# A free display: the server names the one it took once it is ready, and is ready for the
# program once a client gets in.
start_server() {
  rm -f "$folder/display"
  Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$folder/display" 2>"$folder/xvfb.log" &
  server=$!
  if ! wait_while_alive "$server" test -s "$folder/display"; then
    echo "the X server did not start" >>"$folder/xvfb.log"
    return 1
  fi
  export DISPLAY=":$(head -n1 "$folder/display")"
  wait_while_alive "$server" xdotool getdisplaygeometry && return 0
  echo "nobody could connect to $DISPLAY" >>"$folder/xvfb.log"
  return 1
}

# Started once it answers for the desktop: the toolkit reads what the manager supports when it
# connects.
start_manager() {
  # Its settings, which some managers write on their first run, go with the folder. Fluxbox's
  # style would set a wallpaper through a tool that is not there, and say so in a window.
  if [ "$manager_name" = fluxbox ]; then
    mkdir -p "$folder/.fluxbox" && echo 'background: none' >"$folder/.fluxbox/overlay"
  fi
  if [ "$manager_name" = xfwm4 ] && [ -z "$bus" ]; then
    local address
    # The bus prints its address, then its process number, and goes into the background.
    { read -r address && read -r bus; } < <(dbus-daemon --session --fork --nosyslog \
      --print-address=1 --print-pid=1 2>>"$folder/manager.log")
    [ -n "$bus" ] || { echo "the session bus did not start" >>"$folder/manager.log"; return 1; }
    export DBUS_SESSION_BUS_ADDRESS=$address
  fi
  HOME=$folder XDG_RUNTIME_DIR=$folder "$manager_name" >"$folder/manager.log" 2>&1 &
  manager=$!
  wait_while_alive "$manager" xdotool get_desktop && return 0
  echo "$manager_name did not start" >>"$folder/manager.log"
  return 1
}

# Servers started side by side (the desk tests run at once) now and then leave one that its
# first client cannot reach: such a start is tried again, on a new server.
unset WAYLAND_DISPLAY XAUTHORITY
started=
for attempt in 1 2 3; do
  : >"$folder/manager.log"
  if start_server && { [ -z "$manager_name" ] || start_manager; }; then
    started=1
    break
  fi
  echo "the desk did not start (attempt $attempt):" >&2
  cat "$folder/xvfb.log" "$folder/manager.log" >&2
  stop_manager
  stop_server
done
[ -n "$started" ] || exit 1

export XDG_RUNTIME_DIR=$folder
if [ -z "$manager_name" ]; then
  MOVIRA_DESK_WITHOUT_MANAGER=1 QT_QPA_PLATFORM=xcb "$@"
  exit
fi

QT_QPA_PLATFORM=xcb "$@"
