#!/bin/sh
# Re-renders every picture of forms/pictures from the SVG sources in this folder.
# Needs rsvg-convert (librsvg2-bin); pngquant and optipng are used when present
# to keep the PNG files small (palette images, without dithering: a dithered plain ground
# shows speckles).
# Usage: forms/pictures/src/render.sh [name ...]   (without names: all pictures)
set -eu
SRC=$(cd "$(dirname "$0")" && pwd)
OUT=$(dirname "$SRC")

command -v rsvg-convert >/dev/null 2>&1 || {
    echo "rsvg-convert not found (apt-get install librsvg2-bin)" >&2
    exit 1
}

if [ "$#" -gt 0 ]; then
    set -- $(for n in "$@"; do printf '%s/%s.svg\n' "$SRC" "${n%.svg}"; done)
else
    set -- "$SRC"/*.svg
fi

for svg in "$@"; do
    name=$(basename "$svg" .svg)
    # the pixel size is the width/height written on the root <svg> element
    w=$(sed -n 's/^<svg[^>]* width="\([0-9]*\)".*/\1/p' "$svg" | head -n 1)
    h=$(sed -n 's/^<svg[^>]* height="\([0-9]*\)".*/\1/p' "$svg" | head -n 1)
    png="$OUT/$name.png"
    rsvg-convert -w "$w" -h "$h" -o "$png" "$svg"
    if command -v pngquant >/dev/null 2>&1; then
        pngquant --force --skip-if-larger --nofs --quality=80-100 --speed 1 --output "$png" "$png" || true
    fi
    if command -v optipng >/dev/null 2>&1; then
        optipng -quiet -o5 -strip all "$png"
    fi
    echo "$name.png ${w}x${h} $(wc -c < "$png") bytes"
done
