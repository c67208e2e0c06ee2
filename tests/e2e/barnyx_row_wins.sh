#!/usr/bin/env bash
# Barnyx's real binary under Xvfb: X and O take turns at the mouse until X holds the top
# row; a message box titled with the application's title announces it, over the main
# window and its title whole (e2e_check_modal), Return closes it and the board is cleared
# for the next game. Read back from the screen: window titles
# and the blue and red marks on the squares.
#   barnyx_row_wins.sh BINARY
set -euo pipefail
binary=$1
# shellcheck source-path=SCRIPTDIR source=xsession.sh
. "$(dirname "$0")/xsession.sh"
# shellcheck source-path=SCRIPTDIR source=barnyxsquares.sh
. "$(dirname "$0")/barnyxsquares.sh"

e2e_start_x
e2e_open_main "$binary" "Barnyx..." 283

# Sets `blue` and `red`: the pixels of the marks on the board (X is blue, O is red).
read_marks() {
    local board
    board=$(barnyx_board)
    e2e_window_shot "$main" "$e2e_work/shot.png"
    blue=$(e2e_colour_count "$e2e_work/shot.png" "$board" '#0000FF' | awk '{print $1}')
    red=$(e2e_colour_count "$e2e_work/shot.png" "$board" '#FF0000' | awk '{print $1}')
}

# X, O, X, O: two of the top row each, no line yet.
barnyx_click_squares "1 1" "2 1" "1 2" "2 2"
sleep 0.2
if [ -n "$(e2e_find_windows "Barnyx")" ]; then
    echo "FAIL: a message box came before any line was complete"
    exit 1
fi
read_marks
echo "after four moves: $blue blue and $red red pixels of marks"
# Each move sounds its animal, through the sound module the program finds beside it. (A
# launcher's process is not the program's: there the sound tests of its platform tell.)
if [ -z "${E2E_LAUNCHER:-}" ] && [ -z "$(e2e_loaded 'libtoolkit_sound')" ]; then
    echo "FAIL: the moves made no sound effect: the program did not load its sound module"
    exit 1
fi
if [ "$blue" -eq 0 ] || [ "$red" -eq 0 ]; then
    echo "FAIL: the marks are not on the board"
    exit 1
fi

barnyx_click_squares "1 3"
box=$(e2e_wait_window "Barnyx")
[ "$box" != "$main" ] || { echo "FAIL: the message box is the main window"; exit 1; }
echo "message box $box titled '$(e2e_title_of "$box")'"
e2e_check_modal "$box" "$main" || exit 1

e2e_key "$box" Return
e2e_wait_gone "Barnyx"
echo "Return closed the message box"

board_cleared() {
    read_marks && [ "$blue" -eq 0 ] && [ "$red" -eq 0 ]
}
if ! e2e_until board_cleared; then
    echo "FAIL: the board keeps its marks after the win: $blue blue, $red red pixels"
    exit 1
fi
[ -n "$(e2e_find_windows "Barnyx...")" ] || { echo "FAIL: the main window went away"; exit 1; }
echo "the board is cleared for the next game"
e2e_expect_nothing_printed
echo "PASS"
