#!/usr/bin/env bash
# Tilora's main window and its "Hey!" dialog, both of one size, under Wine with a window
# manager (openbox): Windows holds them without a sizing border or a maximise box, and a
# drag of the frame's bottom-right corner, where openbox offers resizing, leaves each its
# size.
#   fixed_size.sh SHORTCUT WINDOWSTYLE
#     WINDOWSTYLE  tests/windows/windowstyle.cpp built for Windows
set -euo pipefail
shortcut=$1 windowstyle=$2
# shellcheck source-path=SCRIPTDIR source=wine.sh
. "$(dirname "$0")/wine.sh"
# shellcheck source-path=SCRIPTDIR source=../e2e/xsession.sh
. "$(dirname "$0")/../e2e/xsession.sh"

# Fails unless the window with this id and title keeps its size through a drag of its
# frame's corner and Windows gives it no sizing border.
check_fixed() {
    local id=$1 title=$2 style w h x y outer_w outer_h after
    style=$("$wine" "$windowstyle" "$title" | tr -d '\r')
    if [ "$style" != "sizing border no, maximise box no" ]; then
        echo "FAIL: '$title' has $style"
        exit 1
    fi
    read -r w h < <(e2e_window_size "$id")
    read -r x y outer_w outer_h < <(e2e_outer_geometry "$id")
    # Two pixels inside the corner: openbox's grip where a window may be resized.
    e2e_move_pointer $((x + outer_w - 2)) $((y + outer_h - 2))
    e2e_on_screen xdotool mousedown 1
    for step in 20 60 120; do
        e2e_move_pointer $((x + outer_w - 2 + step)) $((y + outer_h - 2 + step * 2 / 3))
    done
    e2e_on_screen xdotool mouseup 1
    # A window manager resizes while the button is held: what it did is done by now.
    sleep 0.5
    after=$(e2e_window_size "$id")
    if [ "$after" != "$w $h" ]; then
        echo "FAIL: '$title' is ${after/ /x} after a drag of its frame's corner; it was ${w}x${h}"
        exit 1
    fi
    echo "'$title': $style; ${w}x${h} after a drag of its frame's corner"
}

# shellcheck disable=SC2119 # the default screen
E2E_DESKTOP=openbox e2e_start_x
trap 'windows_stop; e2e_cleanup; rm -rf "$e2e_work"' EXIT
e2e_open_main "$shortcut" "Tilora" 335
check_fixed "$main" "Tilora"

# Start (74x45 at 342,15) asks "Hey!"; its CANCEL (93x32 at 101,176) closes it.
e2e_click "$main" $((342 + 37)) $((menu + 15 + 22))
hey=$(e2e_wait_window "Hey!")
check_fixed "$hey" "Hey!"
e2e_click "$hey" $((101 + 46)) $((176 + 16))
e2e_wait_gone "Hey!"
echo "PASS"
