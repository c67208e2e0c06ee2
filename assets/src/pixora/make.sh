#!/bin/sh
# Remakes every Pixora picture in assets/pixora from the drawings in this folder.
# Needs Debian's python3 with python3-pil, and rsvg-convert (librsvg2-bin).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=$(cd "$here/../../pixora" && pwd)
python=/usr/bin/python3
for drawing in icon logo camera shutter chimp; do
    "$python" "$here/$drawing.py" "$out"
done
echo "Pixora pictures written to $out"
