# shellcheck shell=bash
# Sourced after xsession.sh by the scripts that click Barnyx's squares or read their marks:
# where the nine squares lie in its main window. Each is 64x74; they lie 76 apart across
# and 85 down from 12,15 of the client area, which begins under the menu bar. The
# functions work on the main window as e2e_open_main leaves it: its id in `main`, the
# height of its menu bar in `menu`.

barnyx_square_width=64
barnyx_square_height=74

# Prints "LEFT TOP": the top-left corner of the square at ROW, COL in the main window.
#   barnyx_square ROW COL
barnyx_square() {
    local row=$1 col=$2
    echo $((12 + 76 * (col - 1))) $((${menu:?} + 15 + 85 * (row - 1)))
}

# Clicks the middle of each square given as "ROW COL", one after the other, PAUSE seconds
# apart (none unless given).
#   barnyx_click_squares [-p PAUSE] "ROW COL"...
barnyx_click_squares() {
    local pause=0 square left top
    if [ "${1:-}" = -p ]; then
        pause=$2
        shift 2
    fi
    for square in "$@"; do
        # shellcheck disable=SC2086 # "ROW COL" splits into its two numbers
        read -r left top < <(barnyx_square $square)
        e2e_click "${main:?}" $((left + barnyx_square_width / 2)) $((top + barnyx_square_height / 2))
        sleep "$pause"
    done
}

# Prints WxH+X+Y: the part of the main window the nine squares cover.
barnyx_board() {
    local left top right bottom
    read -r left top < <(barnyx_square 1 1)
    read -r right bottom < <(barnyx_square 3 3)
    echo "$((right + barnyx_square_width - left))x$((bottom + barnyx_square_height - top))+$left+$top"
}
