#!/bin/sh
# Remakes every picture, sound and the clip from the sources in this folder.
# Needs: Debian's python3 with python3-pil and python3-numpy, and rsvg-convert
# (librsvg2-bin), plus the Liberation fonts (fonts-liberation) for the logos.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
assets=$(dirname "$here")
export PYTHONDONTWRITEBYTECODE=1
py=/usr/bin/python3
[ -x "$py" ] || py=python3

tilora="$assets/tilora"
barnyx="$assets/barnyx"
mkdir -p "$tilora" "$barnyx"

echo "Tilora pictures"
"$py" "$here/lib/pixelart.py" "$tilora" "$here"/tilora/*.px
"$py" "$here/lib/render.py" "$here/tilora/icon.svg" "$tilora/icon-256.png" 256 256
"$py" "$here/lib/hicolor.py" "$tilora/hicolor" --svg "$here/tilora/icon.svg" --icon32 "$tilora/icon.png" \
    --grid16 "$here/tilora/hicolor/16.px" --tuned 48="$here/tilora/hicolor/48.svg"
"$py" "$here/lib/render.py" "$here/school/logo-wide.svg" "$tilora/logo.jpg" 192 86

echo "Barnyx pictures"
"$py" "$here/lib/pixelart.py" "$barnyx" "$here"/barnyx/*.px
"$py" "$here/lib/render.py" "$here/barnyx/icon.svg" "$barnyx/icon-256.png" 256 256
"$py" "$here/lib/hicolor.py" "$barnyx/hicolor" --svg "$here/barnyx/icon.svg" --icon32 "$barnyx/icon.png" \
    --grid16 "$here/barnyx/hicolor/16.px"
"$py" "$here/lib/render.py" "$here/school/logo-tall.svg" "$barnyx/logo.jpg" 142 105

echo "Sounds"
"$py" "$here/sounds/synth.py" "$tilora" "$barnyx"

echo "Clip"
"$py" "$here/clip/cool.py" "$tilora/cool.avi"

echo "Pixora"
sh "$here/pixora/make.sh"
"$py" "$here/lib/pixelart.py" "$assets/pixora" "$here"/pixora/*.px

echo "Windows icons"
for program in tilora barnyx pixora; do
    "$py" "$here/lib/winicon.py" "$assets/$program/hicolor" "$assets/$program/icon.ico"
done
