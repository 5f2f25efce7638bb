#!/bin/bash
# Installs the Debian packages Movira needs, and only those that are missing. Safe to run again:
# when everything is there it changes nothing.
#   deps.sh           building and running the program (and building its tests)
#   deps.sh test      what the tests read the written files with (PDF tools, LibreOffice)
#   deps.sh desktop   the virtual desktop served to a browser when there is no display
#   deps.sh lan       the stress test of desks saving into one shared folder
set -euo pipefail

case "${1:-}" in
  "")
    packages=(
      # build
      cmake g++ make pkg-config
      # windows, widgets, printing (brings moc/rcc and the OpenGL headers Qt's CMake files ask for)
      qt6-base-dev
      # the toolkit's window-system events, where the keys the compositor sends to a window that
      # a modal window blocks are taken before the toolkit drops them
      qt6-base-private-dev
      # reminder sound: mp3 through the GStreamer backend
      qt6-multimedia-dev gstreamer1.0-plugins-good
      # asking the X server where the window manager put a window
      libxcb1-dev
      # the tests' keyboard and mouse on KDE's Wayland compositor (its fake-input protocol)
      libwayland-dev plasma-wayland-protocols
      # Italian texts in Qt's own dialogs
      qt6-translations-l10n
      # PDF export
      libhpdf-dev
      # printing: reports go to the print queues (CUPS) as the program's own PDF
      libcups2-dev
      # the families the windows are designed in (the condensed cut of DejaVu Sans, in
      # fonts-dejavu-extra, stands in for Tahoma)
      fonts-liberation fonts-dejavu-core fonts-dejavu-extra
      # opening files, web addresses and mail links in the user's programs
      xdg-utils
      # tests and benchmarks (the build includes them), and the code layout check
      libgtest-dev libgmock-dev libbenchmark-dev clang-format
    )
    ;;
  test)
    packages=(
      # how other programs read what the program writes: PDF tools, and LibreOffice for the
      # spreadsheets and the rich-text documents
      poppler-utils libreoffice-calc-nogui libreoffice-writer-nogui
      # real windows under the window manager of the program's desktop, driven by the mouse,
      # under one that tells a window's frame only once the window is on the screen, and under
      # the XFCE desktop's, which reads its settings over a session bus
      xvfb openbox fluxbox xdotool xfwm4 dbus-daemon
      # texts put on the clipboard by another program, as the user copies them
      xclip
      # real windows on KDE's Wayland compositor, natively through Qt's Wayland plugin and
      # through XWayland, and on GNOME's and sway's, where the program goes through XWayland;
      # the VNC server that gives sway the tests' keyboard and mouse, and the X access list its
      # XWayland lets the tests in by
      kwin-wayland xwayland qt6-wayland mutter sway wayvnc x11-xserver-utils
      # KDE's window decoration, which every Plasma desktop has: the title bars and frames that
      # KDE's compositor draws around the windows, and so where it puts them, are the users'
      kwin-style-breeze
    )
    ;;
  desktop)
    packages=(
      # a virtual X server with a window manager, shown in a web page through VNC
      xvfb xauth openbox x11vnc novnc websockify
      # the desktop's message bus, which the PDF viewer needs
      dbus-daemon
      # what the desktop opens the program's documents with: PDF files, and the spreadsheets
      # (HTML tables named .xls, which only a file-name lookup tells from a web page); both
      # speak Italian
      qpdfview qpdfview-translations gnumeric libfile-mimeinfo-perl
      # the desktop runs in Italian: the Italian locale is made from these sources
      locales
    )
    ;;
  lan)
    packages=(
      # the stress test of desks sharing a folder: a Samba server and SMB client mounts
      samba smbnetfs fuse3
    )
    ;;
  *)
    echo "Usage: $0 [test|desktop|lan]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = installed ] || missing+=("$p")
done

# The Italian locale of the virtual desktop, made once from the sources of the package locales
# and kept in the system's list, so that a later rebuild of the locales keeps it too.
italian_locale_missing() {
  [ "${1:-}" = desktop ] && ! locale -a 2>/dev/null | grep -qix 'it_IT\.utf-\?8'
}

[ ${#missing[@]} -eq 0 ] && ! italian_locale_missing "${1:-}" && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
  else
    echo "Installing what is missing needs root (no sudo here): ${missing[*]:-the Italian locale}" >&2
    exit 1
  fi
fi

# Runs one apt-get step as root; while another apt or dpkg (an automatic update, say) holds the
# package system's lock, waits for it, up to ten minutes.
apt_step() {
  local i
  for ((i = 0; i < 60; i++)); do
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q "$@" 2>&1 | tee "$out_log"
    [ "${PIPESTATUS[0]}" -eq 0 ] && return 0
    grep -q 'Could not get lock' "$out_log" || return 1
    echo "Waiting for the other program that is installing packages to finish..."
    sleep 10
  done
  return 1
}

if [ ${#missing[@]} -gt 0 ]; then
  # apt's progress is shown as it goes (a first install fetches a few hundred packages).
  out_log=$(mktemp "${TMPDIR:-/tmp}/movira-deps.XXXXXX")
  echo "Installing ${#missing[@]} missing packages and what they need: ${missing[*]}"
  echo "On a new machine this takes a few minutes; apt-get's progress follows."
  if apt_step update && apt_step install -y --no-install-recommends "${missing[@]}"; then
    rm -f "$out_log"
    echo "The packages are installed."
  else
    echo "Installing the packages failed: apt-get's output is above." >&2
    rm -f "$out_log"
    exit 1
  fi
fi

if italian_locale_missing "${1:-}"; then
  echo "Making the Italian locale (it_IT.UTF-8) of the virtual desktop."
  if ! grep -qx 'it_IT.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
    echo 'it_IT.UTF-8 UTF-8' | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
  fi
  "${as_root[@]}" locale-gen >/dev/null || { echo "Making the Italian locale failed." >&2; exit 1; }
fi
