#!/usr/bin/env bash
# Tilora as a native Wayland client of mutter, as a user gets it who asks for Wayland
# (QT_QPA_PLATFORM=wayland) on GNOME: Start's question "Hey!" names the main window as
# its parent (xdg_toplevel.set_parent, read from the program's WAYLAND_DEBUG output), and
# a click on the main window beside it leaves it in sight. mutter lists no windows of its
# Wayland clients, so the screen tells where they are: the main window is what its
# mapping changed on the screen, "Hey!" is where its blue question shows.
#   wayland_dialog_parent.sh BINARY
set -euo pipefail
binary=$1
# shellcheck source-path=SCRIPTDIR source=xsession.sh
. "$(dirname "$0")/xsession.sh"

E2E_DESKTOP=mutter-wayland E2E_PLATFORM=wayland e2e_start_x
blue='#0000FF'

# The screen as mutter leaves it before any window, once it has settled.
screen_settled() {
    e2e_on_screen import -window root "$e2e_work/empty.png" && sleep 0.3 &&
        e2e_on_screen import -window root "$e2e_work/empty-again.png" &&
        [ "$(compare -metric AE "$e2e_work/empty.png" "$e2e_work/empty-again.png" null: 2>&1)" = 0 ]
}
e2e_until screen_settled || { echo "FAIL: mutter's screen never settled"; exit 1; }
e2e_start_program "$binary"
# The main window is the part of the screen that changed (beyond the background's
# dithering) once it has drawn its frame
# and its board (Qt draws the frame itself here: 3 pixels aside and below, 30 above).
main_drawn() {
    e2e_on_screen import -window root "$e2e_work/main.png" &&
        read -r mw mh mx my < <(compare -metric AE -fuzz 8% "$e2e_work/empty.png" "$e2e_work/main.png" \
            -compose src -highlight-color white -lowlight-color black png:- 2>/dev/null |
            convert png:- -trim -format '%w %h %X %Y\n' info: 2>/dev/null | tr -d '+') &&
        ((mw >= 420 && mh >= 353))
}
e2e_until main_drawn || { echo "FAIL: Tilora's main window did not show"; exit 1; }
cx=$((mx + 3)) cy=$((my + 30))
menu=$(e2e_menu_bar_height_at "$e2e_work/main.png" "$cx" "$cy" 420)
echo "main window ${mw}x${mh} at $mx,$my: a menu bar of $menu over the client area"

# Start, 75x44 at 342,15 of the client area.
e2e_move_pointer $((cx + 342 + 37)) $((cy + menu + 15 + 22))
e2e_on_screen xdotool click 1
blue_pixels() {
    e2e_on_screen import -window root "$e2e_work/screen.png" &&
        e2e_colour_count "$e2e_work/screen.png" 1280x1024+0+0 "$blue" | awk '{print $1}'
}
question_shown() {
    asked=$(blue_pixels) && [ "$asked" -gt 500 ]
}
e2e_until question_shown || { echo "FAIL: Start showed no question"; exit 1; }
echo "'Hey!' shows its question: $asked blue pixels"

parent=$(e2e_wayland_parents | awk -F'\t' '$1 == "Hey!" { p = $2 } END { print p }')
if [ "$parent" != "Tilora" ]; then
    echo "FAIL: 'Hey!' gave '${parent:-no window}' as its parent (set_parent), not 'Tilora'"
    exit 1
fi
echo "'Hey!' named 'Tilora' as its parent"

# A click near the bottom-left corner of the main window's client area, which the
# question, placed over the middle of its parent, leaves bare.
e2e_move_pointer $((cx + 8)) $((cy + 353 - 8))
e2e_on_screen xdotool click 1
e2e_park_pointer
sleep 0.5
after=$(blue_pixels)
if [ "$after" -ne "$asked" ]; then
    echo "FAIL: after a click on the main window, 'Hey!' shows $after blue pixels of its $asked"
    exit 1
fi
echo "a click on the main window leaves 'Hey!' in sight"
echo "PASS"
