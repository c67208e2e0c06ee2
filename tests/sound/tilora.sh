# shellcheck shell=bash
# Sourced by the Tilora sound tests: soundsession.sh, and Tilora's controls by their place
# in the client area, under the menu bar of height `menu` (set by e2e_open_main).

# shellcheck source-path=SCRIPTDIR source=soundsession.sh
. "$(dirname "${BASH_SOURCE[0]}")/soundsession.sh"

# Start (75x44 at 342,15), then OK in "Hey!" (93x32 at 5,176); returns once "Hey!" is
# gone. Sets `mark` (sound_mark) right before OK, which confirms the Start.
tilora_start_and_confirm() {
    local hey
    e2e_click "$main" $((342 + 37)) $((menu + 15 + 22))
    hey=$(e2e_wait_window "Hey!")
    mark=$(sound_mark)
    e2e_click "$hey" $((5 + 46)) $((176 + 16))
    e2e_wait_gone "Hey!"
}

# The tiles, 79x68, lie at 14,17 in four rows of four.
#   tilora_click_tile ROW COL
tilora_click_tile() {
    e2e_click "$main" $((14 + 79 * ($2 - 1) + 39)) $((menu + 17 + 68 * ($1 - 1) + 34))
}

# Waits until the tile at ROW, COL is blank (no navy digit) or shows a number.
#   tilora_wait_tile ROW COL blank|shown
tilora_wait_tile() {
    e2e_until tilora_tile_is "$@" && return 0
    echo "FAIL: the tile at row $1, column $2 is not $3" >&2
    return 1
}

tilora_tile_is() {
    local row=$1 col=$2 state=$3 navy
    e2e_window_shot "$main" "$e2e_work/tiles.png"
    navy=$(e2e_colour_count "$e2e_work/tiles.png" "79x68+$((14 + 79 * (col - 1)))+$((menu + 17 + 68 * (row - 1)))" '#000080' |
        awk '{print $1}')
    if [ "$state" = blank ]; then [ "$navy" -eq 0 ]; else [ "$navy" -ge 40 ]; fi
}

# Alt held with T, E, N and H shows the solver's spin edit and Resolver.
tilora_reveal_solver() {
    xdotool windowfocus --sync "$main"
    xdotool keydown alt key t key e key n key h keyup alt
}

# Resolver (57x28 at 348,206), once it shows: loads the arrangement the spin edit holds.
tilora_click_resolver() {
    e2e_until tilora_resolver_shown || { echo "FAIL: the solver did not show" >&2; return 1; }
    e2e_click "$main" $((348 + 28)) $((menu + 206 + 14))
}

tilora_resolver_shown() {
    e2e_window_shot "$main" "$e2e_work/solver.png"
    [ "$(convert "$e2e_work/solver.png" -crop "57x28+348+$((menu + 206))" +repage -format %k info:)" -gt 1 ]
}

# Starts Tilora from the scratch folder, with a tone for each of its sounds, and waits
# for its main window; sets `program_pid`.
tilora_open() {
    local program
    program=$(sound_scratch "$binary" left ok uhoh applause)
    # shellcheck disable=SC2119 # the default screen
    e2e_start_x
    e2e_open_main "$program" "Tilora" 335
    # shellcheck disable=SC2034 # read by the scripts that source this one
    program_pid=${e2e_pids[-1]}
}

# OK in the winner dialog "Good" (72x48 at 319,21), which closes it.
tilora_close_winner() {
    local good
    good=$(e2e_wait_window "Good")
    e2e_click "$good" $((319 + 36)) $((21 + 24))
    e2e_wait_gone "Good"
}

# Exit (75x44 at 342,87), then OK in "Hey!", which confirms it: the program ends.
tilora_exit() {
    local hey
    e2e_click "$main" $((342 + 37)) $((menu + 87 + 22))
    hey=$(e2e_wait_window "Hey!")
    e2e_click "$hey" $((5 + 46)) $((176 + 16))
}
