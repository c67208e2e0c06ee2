#!/usr/bin/env bash
# Starts a real program as a Wayland client of a headless weston and checks that its main
# window is shown with the expected title and size, and that the program prints nothing:
# no warning from Qt's Wayland platform. Weston, not the program, places windows there.
#   wayland_window_maps.sh BINARY TITLE (client|outer) WIDTH HEIGHT [menu]
# client: WIDTH and HEIGHT are the client area's, and with menu the window may be taller
# by a menu bar; outer: they are the window's with the frame Qt draws around it.
set -euo pipefail
binary=$1 title=$2 sizing=$3 width=$4 height=$5 menu=${6:-}
# shellcheck source-path=SCRIPTDIR source=wsession.sh
. "$(dirname "$0")/wsession.sh"

wl_start headless
wl_start_program "$binary"
read -r layer x1 y1 x2 y2 ox1 oy1 ox2 oy2 < <(wl_wait_view "$title")
echo "window '$title' in layer $layer: $((ox2 - ox1))x$((oy2 - oy1)) inside a frame of" \
    "$((x2 - x1))x$((y2 - y1)), at $x1,$y1"
if [ "$sizing" = outer ]; then
    w=$((x2 - x1)) h=$((y2 - y1))
else
    w=$((ox2 - ox1)) h=$((oy2 - oy1))
fi
e2e_check_size "$w" "$h" "$width" "$height" "$menu"
sleep 0.5 # anything the first frames would print
wl_check_quiet "$binary"
echo "PASS"
