# shellcheck shell=bash
# Sourced by the Barnyx sound tests: soundsession.sh, and Barnyx's controls by their place
# in the client area, under the menu bar of height `menu` (set by e2e_open_main).

# shellcheck source-path=SCRIPTDIR source=soundsession.sh
. "$(dirname "${BASH_SOURCE[0]}")/soundsession.sh"
# shellcheck source=../e2e/barnyxsquares.sh
. "$(dirname "${BASH_SOURCE[0]}")/../e2e/barnyxsquares.sh"

# Clicks the middle of the square at ROW, COL.
#   barnyx_click_square ROW COL
barnyx_click_square() {
    barnyx_click_squares "$1 $2"
}

# Go! (44x103 at 242,10).
barnyx_click_go() {
    e2e_click "$main" $((242 + 22)) $((menu + 10 + 51))
}

# Waits for the message box that announces a winner; sets `box` to its id.
barnyx_wait_winner() {
    box=$(e2e_wait_window "Barnyx")
    [ "$box" != "$main" ] || { echo "FAIL: the message box is the main window" >&2; return 1; }
}

# Return on the message box, which closes it; the rules then go on.
barnyx_close_winner() {
    xdotool windowfocus --sync "$box"
    xdotool key Return
    e2e_wait_gone "Barnyx"
}

# Starts Barnyx from the scratch folder, with tones for the given sounds, and waits for
# its main window; sets `program_pid`.
#   barnyx_open NAME...
barnyx_open() {
    local program
    program=$(sound_scratch "$binary" "$@")
    # shellcheck disable=SC2119 # the default screen
    e2e_start_x
    e2e_open_main "$program" "Barnyx..." 283
    # shellcheck disable=SC2034 # read by the scripts that source this one
    program_pid=${e2e_pids[-1]}
}

# Exit (44x103 at 242,158): closes the main window, which ends the program.
barnyx_click_exit() {
    e2e_click "$main" $((242 + 22)) $((menu + 158 + 51))
}

# Whether the square at ROW, COL shows a mark of COLOUR: X's blue or O's red.
#   barnyx_mark_shown ROW COL X|O
barnyx_mark_shown() {
    local colour='#0000ff' count left top
    [ "$3" = X ] || colour='#ff0000'
    e2e_window_shot "$main" "$e2e_work/board.png"
    read -r left top < <(barnyx_square "$1" "$2")
    count=$(e2e_colour_count "$e2e_work/board.png" "${barnyx_square_width}x$barnyx_square_height+$left+$top" "$colour" |
        awk '{print $1}')
    [ "$count" -ge 20 ]
}
