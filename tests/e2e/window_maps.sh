#!/usr/bin/env bash
# Starts a real program under Xvfb and checks that its main window maps with the
# expected title and size, and that starting loaded neither the sound system (it is
# loaded at the first sound) nor image format plugins for formats the program has none of.
#   window_maps.sh BINARY TITLE WIDTH HEIGHT [MENU]
# With MENU, HEIGHT is the client height and the window may be taller by a menu bar.
set -euo pipefail
binary=$1 title=$2 width=$3 height=$4 menu=${5:-}
# shellcheck source-path=SCRIPTDIR source=xsession.sh
. "$(dirname "$0")/xsession.sh"

e2e_start_x
e2e_start_program "$binary"
id=$(e2e_wait_window "$title")
read -r w h < <(e2e_window_size "$id")
echo "window '$title': ${w}x${h}"

[ "$w" -eq "$width" ] || { echo "FAIL: width $w, expected $width"; exit 1; }
if [ -n "$menu" ]; then
    bar=$((h - height))
    # The client area is exactly HEIGHT; the menu bar above it is a line of text high.
    if [ "$bar" -lt 15 ] || [ "$bar" -gt 40 ]; then
        echo "FAIL: height $h leaves $bar pixels for the menu bar over a client height of $height"
        exit 1
    fi
else
    [ "$h" -eq "$height" ] || { echo "FAIL: height $h, expected $height"; exit 1; }
fi

sleep 0.5 # the window is drawn
unneeded=$(e2e_loaded 'libQt6Multimedia[^/]*|libtrio_sound[^/]*|imageformats/lib(qtiff|qwebp|qsvg|qicns|qtga|qwbmp|qmng|qico)\.so')
if [ -n "$unneeded" ]; then
    echo "FAIL: starting loaded libraries it does not need yet:" $unneeded
    exit 1
fi
echo "PASS"
