#!/usr/bin/env bash
# Renders the programs' hand-drawn SVG icons (desktop/icons/*.svg) to the PNG sizes the
# hicolor theme is given (desktop/icons/<size>x<size>/). Run after changing an SVG and
# commit the PNGs with it; the build installs the committed files.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
command -v rsvg-convert >/dev/null || { echo "render-icons: rsvg-convert is missing (apt-get install librsvg2-bin)" >&2; exit 1; }
for svg in "$here"/desktop/icons/*.svg; do
    name=$(basename "$svg" .svg)
    for size in 16 32 48; do
        mkdir -p "$here/desktop/icons/${size}x${size}"
        rsvg-convert -w "$size" -h "$size" "$svg" -o "$here/desktop/icons/${size}x${size}/$name.png"
    done
done
