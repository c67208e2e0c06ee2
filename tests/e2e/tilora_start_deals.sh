#!/usr/bin/env bash
# Tilora's real binary under Xvfb: Start asks "Hey!" for confirmation, over the main
# window, its title whole and the keyboard with it after a click behind it
# (e2e_check_modal; its oval buttons take no Enter, as on the classic desktop); CANCEL
# leaves the board empty, OK deals it; the solver revealed by its key code then loads an
# arrangement, and the winner dialog "Good" shows over the main window in the same way
# until its OK closes it.
# Read back from the screen: the navy numbers on the tiles.
#   tilora_start_deals.sh BINARY
set -euo pipefail
binary=$1
# shellcheck source-path=SCRIPTDIR source=xsession.sh
. "$(dirname "$0")/xsession.sh"

navy='#000080'

e2e_start_x
e2e_open_main "$binary" "Tilora" 335

# The sixteen tiles, 79x68 each, lie at 14,17 of the client area in four rows of four.
board="316x272+14+$((menu + 17))"

# Sets `tiles`: the navy pixel count and its signature for each tile, a line each in row order.
read_tiles() {
    e2e_window_shot "$main" "$e2e_work/shot.png"
    tiles=$(e2e_colour_count "$e2e_work/shot.png" "$board" "$navy" 4x4)
}

counts() {
    awk '{print $1}' <<<"$tiles" | xargs
}

is_empty() {
    [ "$(awk '$1 > 0' <<<"$tiles" | wc -l)" -eq 0 ]
}

# True when tiles 1..15 all carry a number, pairwise different, and the last is blank.
is_dealt() {
    [ "$(head -n 15 <<<"$tiles" | awk '$1 >= 40' | wc -l)" -eq 15 ] &&
        [ "$(tail -n 1 <<<"$tiles" | awk '{print $1}')" -eq 0 ] &&
        [ "$(head -n 15 <<<"$tiles" | awk '{print $2}' | sort -u | wc -l)" -eq 15 ]
}

# Clicks Start, then the confirmation's button at X (OK at 5, CANCEL at 101; 93x32 at y 176);
# with "check", checks the confirmation as a window over the main window first.
start_and_answer() {
    local answer_x=$1 check=${2:-} hey w h
    e2e_click "$main" $((342 + 37)) $((menu + 15 + 22))
    hey=$(e2e_wait_window "Hey!")
    read -r w h < <(e2e_window_size "$hey")
    if [ "$w" -ne 196 ] || [ "$h" -ne 214 ]; then
        echo "FAIL: 'Hey!' is ${w}x${h}, expected 196x214"
        exit 1
    fi
    [ -z "$check" ] || e2e_check_modal "$hey" "$main" || exit 1
    e2e_click "$hey" $((answer_x + 46)) $((176 + 16))
    e2e_wait_gone "Hey!"
}

read_tiles
is_empty || { echo "FAIL: the board shows numbers before any deal: $(counts)"; exit 1; }

start_and_answer 101 check
sleep 0.3
read_tiles
is_empty || { echo "FAIL: CANCEL dealt the board: $(counts)"; exit 1; }
echo "CANCEL: the board stays empty"

start_and_answer 5
shows_deal() {
    read_tiles && is_dealt
}
if ! e2e_until shows_deal; then
    echo "FAIL: after OK the board does not show fifteen different numbers and a blank last tile"
    echo "navy pixels per tile: $(counts)"
    exit 1
fi
echo "OK: navy pixels per tile: $(counts)"

# Alt with T, E, N and H reveals the solver; its Resolver (57x28 at 348,206) loads the
# arrangement its spin edit shows, which is a win.
e2e_focus "$main"
e2e_on_screen xdotool keydown alt key t key e key n key h keyup alt
sleep 0.3
e2e_click "$main" $((348 + 28)) $((menu + 206 + 14))
good=$(e2e_wait_window "Good")
e2e_check_modal "$good" "$main" || exit 1
# Its OK, 72x48, lies at 319,21.
e2e_click "$good" $((319 + 36)) $((21 + 24))
e2e_wait_gone "Good"
echo "the winner dialog showed over the main window and its OK closed it"
e2e_expect_nothing_printed
echo "PASS"
