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
      # reminder sound: mp3 through the GStreamer backend
      qt6-multimedia-dev gstreamer1.0-plugins-good
      # Italian texts in Qt's own dialogs
      qt6-translations-l10n
      # PDF export
      libhpdf-dev
      # printing: reports go to the print queues (CUPS) as the program's own PDF
      libcups2-dev
      # the families the windows are designed in
      fonts-liberation fonts-dejavu-core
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
    )
    ;;
  desktop)
    packages=(
      # a virtual X server with a window manager, shown in a web page through VNC
      xvfb xauth openbox x11vnc novnc websockify
      # what the desktop opens the program's documents with: PDF files, and the spreadsheets
      # (HTML tables named .xls, which only a file-name lookup tells from a web page)
      xpdf gnumeric libfile-mimeinfo-perl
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

[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
  else
    echo "These packages are missing and installing them needs root (no sudo here): ${missing[*]}" >&2
    exit 1
  fi
fi

# apt's progress goes to a log, shown only when something fails.
log=$(mktemp "${TMPDIR:-/tmp}/movira-deps.XXXXXX")
echo "Installing missing packages (this may take a few minutes): ${missing[*]}"
if "${as_root[@]}" apt-get update -q >"$log" 2>&1 &&
   "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
     apt-get install -y -q --no-install-recommends "${missing[@]}" >>"$log" 2>&1; then
  rm -f "$log"
else
  tail -n 30 "$log" >&2
  echo "Installing the packages failed; the whole output is in $log" >&2
  exit 1
fi
