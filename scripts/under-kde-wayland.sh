#!/bin/bash
# Runs a test program on KDE's Wayland compositor (kwin_wayland), headless on a virtual screen of
# 1366 x 768, with XWayland, a session bus and a runtime folder of its own; all are stopped when
# it ends. The program finds in MOVIRA_WAYLAND_INPUT the client that types and clicks through the
# compositor's fake-input protocol (INPUT). It runs three times: as on a Plasma Wayland session
# (WAYLAND_DISPLAY and DISPLAY set, no QT_QPA_PLATFORM: the toolkit picks its platform as it does
# for the program), with QT_QPA_PLATFORM=wayland, as many users set it, and through XWayland
# (QT_QPA_PLATFORM=xcb). Its exit status is that of the first run that fails, else 0.
# Usage: under-kde-wayland.sh INPUT PROGRAM [ARGS...]
set -uo pipefail

input=${1:?the fake-input client}
shift
for tool in kwin_wayland Xwayland dbus-run-session xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/deps.sh test" >&2; exit 1; }
done

folder=$(mktemp -d "${TMPDIR:-/tmp}/movira-wayland.XXXXXX") || exit 1
chmod 700 "$folder"
runtime=$folder/runtime
mkdir -m 700 "$runtime"
session=
finish() {
  if [ -n "$session" ]; then
    kill -- "-$session" 2>/dev/null
    for ((i = 0; i < 30; i++)); do
      kill -0 -- "-$session" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL -- "-$session" 2>/dev/null
  fi
  wait 2>/dev/null
  rm -rf "$folder"
}
trap finish EXIT

# The installed compositor carries a file capability that a container refuses to start; a copy
# has none. XWayland's sockets go where every X server's do.
cp "$(command -v kwin_wayland)" "$folder/kwin_wayland" || exit 1
mkdir -p /tmp/.X11-unix 2>/dev/null && chmod 1777 /tmp/.X11-unix 2>/dev/null
socket=movira-wayland-$$
(
  unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS
  export XDG_RUNTIME_DIR=$runtime HOME=$folder XDG_CONFIG_HOME=$folder/config
  export KWIN_WAYLAND_NO_PERMISSION_CHECKS=1
  exec setsid dbus-run-session -- "$folder/kwin_wayland" --virtual --width 1366 --height 768 \
    --xwayland --socket "$socket" --no-lockscreen
) >"$folder/kwin.log" 2>&1 &
session=$!

# The compositor is ready once its socket is there and its XWayland answers: the display that
# XWayland took is the first word after its name on its command line.
display=
for ((i = 0; i < 300; i++)); do
  kill -0 "$session" 2>/dev/null || break
  if [ -S "$runtime/$socket" ] && [ -z "$display" ]; then
    display=$(ps -s "$session" -o args= 2>/dev/null | awk '$1 ~ /Xwayland$/ { print $2; exit }')
  fi
  [ -n "$display" ] && DISPLAY=$display xdotool getdisplaygeometry >/dev/null 2>&1 && break
  sleep 0.1
done
if [ -z "$display" ] || ! DISPLAY=$display xdotool getdisplaygeometry >/dev/null 2>&1; then
  echo "KDE's compositor did not start:" >&2
  tail -n 30 "$folder/kwin.log" >&2
  exit 1
fi

export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket DISPLAY=$display XDG_SESSION_TYPE=wayland
export MOVIRA_WAYLAND_INPUT=$input
status=0
echo "As on a Plasma Wayland session, the platform left to the toolkit:"
env -u QT_QPA_PLATFORM MOVIRA_DEFAULT_PLATFORM=1 "$@" || status=$?
for platform in wayland xcb; do
  echo "With QT_QPA_PLATFORM=$platform:"
  QT_QPA_PLATFORM=$platform "$@" || { [ "$status" -ne 0 ] || status=$?; }
done
exit "$status"
