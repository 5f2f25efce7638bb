#!/bin/bash
# Runs a test program on a Wayland compositor, headless on a virtual screen of 1366 x 768, with
# XWayland, a session bus and a runtime folder of its own, in the environment its desktop's
# session gives a program (WAYLAND_DISPLAY, DISPLAY, XDG_CURRENT_DESKTOP, XDG_SESSION_TYPE, the
# session bus); all are stopped when it ends. The program finds in MOVIRA_WAYLAND_INPUT the
# client that types and clicks through the compositor (INPUT), and runs:
#   kwin    KDE's compositor, as on a Plasma session: three times, with the platform left to the
#           program, which runs natively on Wayland there; with QT_QPA_PLATFORM=wayland, as many
#           users set it; and through XWayland (QT_QPA_PLATFORM=xcb).
#   mutter  GNOME's compositor, as on a GNOME session: with the platform left to the program,
#           which runs through XWayland there.
#   sway    sway, as on a sway session, likewise; and with QT_QPA_PLATFORM=wayland, as sway's own
#           documentation advises for Qt programs. It takes input from programs only through a VNC
#           server of its session (wayvnc), whose local socket the client finds in
#           MOVIRA_WAYLAND_VNC. Sway refuses to run as root: under root it runs as nobody, and lets
#           root's programs into its XWayland.
# Its exit status is that of the first run that fails, else 0.
# Usage: under-wayland.sh kwin|mutter|sway INPUT PROGRAM [ARGS...]
set -uo pipefail

usage="Usage: $0 kwin|mutter|sway INPUT PROGRAM [ARGS...]"
compositor=${1:?$usage}
input=${2:?$usage}
shift 2
named=()
case "$compositor" in
  kwin) tools=(kwin_wayland) desktop=KDE session_desktop=KDE chosen=wayland named=(wayland xcb) ;;
  mutter) tools=(mutter) desktop=GNOME session_desktop=gnome chosen=xcb ;;
  sway) tools=(sway wayvnc) desktop=sway session_desktop=sway chosen=xcb named=(wayland) ;;
  *)
    echo "$usage" >&2
    exit 2
    ;;
esac
as_user=()
if [ "$compositor" = sway ] && [ "$(id -u)" -eq 0 ]; then
  tools+=(setpriv xhost)
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  # sway keeps its buffers and keymaps in /dev/shm. Where the user it runs as cannot write there
  # (a chroot that binds /dev without the tmpfs mounted on it), it gets a /dev/shm of its own.
  if ! "${as_user[@]}" test -w /dev/shm; then
    tools+=(unshare)
    # Private to the compositor's mount namespace, so nothing of it reaches the machine's /dev.
    as_user=(unshare --mount --propagation unchanged sh -c
      'mount --make-rprivate /dev && mount -t tmpfs -o mode=1777 tmpfs /dev/shm && exec "$@"'
      sh "${as_user[@]}")
  fi
fi
for tool in "${tools[@]}" Xwayland dbus-run-session xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/deps.sh test" >&2; exit 1; }
done

folder=$(mktemp -d "${TMPDIR:-/tmp}/movira-wayland.XXXXXX") || exit 1
chmod 700 "$folder"
runtime=$folder/runtime
mkdir -m 700 "$runtime"
# The compositor's own folder: its runtime folder (its sockets) and its home.
home=$runtime
if [ ${#as_user[@]} -gt 0 ]; then
  chmod 711 "$folder"
  home=$folder/compositor
  mkdir -m 700 "$home" && chown nobody:nogroup "$home" || exit 1
fi
session=
finish() {
  if [ -n "$session" ]; then
    local ours lock pid number
    ours=$(ps -s "$session" -o pid= 2>/dev/null | tr -d ' ')
    kill -- "-$session" 2>/dev/null
    for ((i = 0; i < 30; i++)); do
      kill -0 -- "-$session" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL -- "-$session" 2>/dev/null
    # The X displays the compositor took and left behind, and only those.
    for lock in /tmp/.X*-lock; do
      [ -e "$lock" ] || continue
      pid=$(tr -dc 0-9 <"$lock")
      [ -n "$pid" ] && grep -qxF "$pid" <<<"$ours" && ! kill -0 "$pid" 2>/dev/null || continue
      number=${lock#/tmp/.X}
      number=${number%-lock}
      rm -f "$lock" "/tmp/.X11-unix/X$number"
    done
  fi
  wait 2>/dev/null
  rm -rf "$folder"
}
trap finish EXIT

# XWayland's sockets go where every X server's do.
mkdir -p /tmp/.X11-unix 2>/dev/null && chmod 1777 /tmp/.X11-unix 2>/dev/null
socket=movira-wayland-$$
(
  unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS XAUTHORITY
  export XDG_RUNTIME_DIR=$home HOME=$home XDG_CONFIG_HOME=$home/config
  case "$compositor" in
    kwin)
      # The installed compositor carries a file capability that a container refuses to start; a
      # copy has none.
      cp "$(command -v kwin_wayland)" "$folder/kwin_wayland" || exit 1
      export KWIN_WAYLAND_NO_PERMISSION_CHECKS=1
      set -- "$folder/kwin_wayland" --virtual --width 1366 --height 768 --xwayland \
        --socket "$socket" --no-lockscreen
      ;;
    mutter)
      set -- mutter --wayland --headless --virtual-monitor 1366x768 --wayland-display "$socket"
      ;;
    sway)
      # Its XWayland starts with it, and lets in the user the program runs as.
      {
        echo "output HEADLESS-1 resolution 1366x768"
        echo "xwayland force"
        echo "exec wayvnc --unix-socket $home/vnc"
        if [ ${#as_user[@]} -gt 0 ]; then echo "exec xhost +si:localuser:$(id -un)"; fi
      } >"$folder/sway.config" && chmod 644 "$folder/sway.config" || exit 1
      export WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman
      set -- "${as_user[@]}" sway -c "$folder/sway.config"
      ;;
  esac
  # The session bus's address is for the program, as a desktop session gives it.
  exec setsid dbus-run-session -- bash -c 'echo "$DBUS_SESSION_BUS_ADDRESS" >"$0"; exec "$@"' \
    "$folder/bus" "$@"
) >"$folder/compositor.log" 2>&1 &
session=$!

# The compositor is ready once its socket is there (sway names its own) and its XWayland answers:
# the display that XWayland took is the first word after its name on its command line, and the
# file that lets a client in follows -auth there.
wayland=
display=
authority=
answers() { DISPLAY=$display XAUTHORITY=$authority xdotool getdisplaygeometry >/dev/null 2>&1; }
for ((i = 0; i < 300; i++)); do
  kill -0 "$session" 2>/dev/null || break
  if [ -z "$wayland" ]; then
    for candidate in "$home/$socket" "$home"/wayland-?; do
      [ -S "$candidate" ] && wayland=$candidate && break
    done
  fi
  if [ -n "$wayland" ] && [ -z "$display" ]; then
    read -r display authority < <(ps -s "$session" -o args= 2>/dev/null | awk '$1 ~ /Xwayland$/ {
      for (i = 3; i < NF; i++) if ($i == "-auth") auth = $(i + 1)
      print $2, auth; exit }')
  fi
  [ -n "$display" ] && answers && { [ "$compositor" != sway ] || [ -S "$home/vnc" ]; } && break
  sleep 0.1
done
if [ -z "$display" ] || ! answers || { [ "$compositor" = sway ] && [ ! -S "$home/vnc" ]; }; then
  echo "The compositor ($compositor) did not start:" >&2
  tail -n 30 "$folder/compositor.log" >&2
  exit 1
fi

# The compositor's socket by its name where the program's runtime folder is the compositor's, by
# its path where the compositor runs as another user.
[ "$home" = "$runtime" ] && wayland=${wayland##*/}
export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$wayland DISPLAY=$display XDG_SESSION_TYPE=wayland
export XDG_CURRENT_DESKTOP=$desktop XDG_SESSION_DESKTOP=$session_desktop
export DBUS_SESSION_BUS_ADDRESS=$(cat "$folder/bus")
if [ -n "$authority" ]; then export XAUTHORITY=$authority; else unset XAUTHORITY; fi
if [ "$compositor" = sway ]; then
  SWAYSOCK=$(ls "$home"/sway-ipc.*.sock 2>/dev/null | head -n1)
  export SWAYSOCK MOVIRA_WAYLAND_VNC=$home/vnc
fi
export MOVIRA_WAYLAND_INPUT=$input
status=0
echo "As on a $desktop Wayland session, the platform left to the program ($chosen):"
env -u QT_QPA_PLATFORM MOVIRA_DEFAULT_PLATFORM="$chosen" "$@" || status=$?
for platform in "${named[@]}"; do
  echo "With QT_QPA_PLATFORM=$platform:"
  QT_QPA_PLATFORM=$platform "$@" || { [ "$status" -ne 0 ] || status=$?; }
done
exit "$status"
