#!/bin/bash
# Installs the Debian packages that building, testing and running Movira need, and only those
# that are missing. Safe to run again: when everything is there it changes nothing.
# With package names as arguments it installs those instead (a tool's own needs).
set -euo pipefail

packages=(
  # build
  cmake g++ make pkg-config
  # windows, widgets, printing (brings moc/rcc and the OpenGL headers Qt's CMake files ask for)
  qt6-base-dev
  # reminder sound: mp3 through the GStreamer backend
  qt6-multimedia-dev gstreamer1.0-plugins-good
  # Italian texts in Qt's own dialogs
  qt6-translations-l10n
  # PDF export
  libhpdf-dev
  # the families the windows are designed in
  fonts-liberation fonts-dejavu-core
  # opening files, web addresses and mail links in the user's programs
  xdg-utils
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev poppler-utils
  # starting the program on a machine without a display
  xvfb xauth
)
if [ $# -gt 0 ]; then packages=("$@"); fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = installed ] || missing+=("$p")
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
  else
    echo "These packages are missing and installing them needs root (no sudo here): ${missing[*]}" >&2
    exit 1
  fi
fi

"${as_root[@]}" apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -q --no-install-recommends "${missing[@]}"
