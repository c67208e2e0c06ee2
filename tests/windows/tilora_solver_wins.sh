#!/usr/bin/env bash
# Tilora's hidden solver and winner dialog, with real keys and clicks: Alt held while T, E,
# N and H go down shows the Resolver button; Resolver loads the arrangement the selector
# names (the first, Horizontal) onto the board, which wins at once: the winner dialog
# "Good" opens with its clip playing from "cool.avi" beside the program (no error box
# "Tilora..." about it), and its OK closes it. Read back from the screen.
#   tilora_solver_wins.sh BINARY
set -euo pipefail
binary=$1
# shellcheck source-path=SCRIPTDIR source=../e2e/xsession.sh
. "$(dirname "$0")/../e2e/xsession.sh"

# shellcheck disable=SC2119 # the default screen
e2e_start_x
e2e_open_main "$binary" "Tilora" 335

# Resolver, 57x28 at 348,206 of the client area.
resolver="57x28+348+$((menu + 206))"
shot_of() {
    e2e_window_shot "$1" "$e2e_work/shot.png"
    convert "$e2e_work/shot.png" -crop "$2" +repage "$3"
}
differs() {
    [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" != 0 ]
}

shot_of "$main" "$resolver" "$e2e_work/hidden.png"
xdotool windowfocus --sync "$main"
xdotool keydown alt key t e n h keyup alt
resolver_shown() {
    shot_of "$main" "$resolver" "$e2e_work/shown.png" && differs "$e2e_work/hidden.png" "$e2e_work/shown.png"
}
e2e_until resolver_shown || { echo "FAIL: Alt with T, E, N, H did not show the Resolver button"; exit 1; }
echo "the key code showed the Resolver button"

e2e_click "$main" $((348 + 28)) $((menu + 206 + 14))
good=$(e2e_wait_window "Good")
echo "Resolver won: the winner dialog is up"

# The clip, 60x39 at 325,92 of the dialog, moves: two looks at it a few frames apart differ.
clip="60x39+325+92"
shot_of "$good" "$clip" "$e2e_work/clip1.png"
clip_moves() {
    sleep 0.2
    shot_of "$good" "$clip" "$e2e_work/clip2.png" && differs "$e2e_work/clip1.png" "$e2e_work/clip2.png"
}
e2e_until clip_moves || { echo "FAIL: the winner dialog's clip does not play"; exit 1; }
echo "the clip plays"
if e2e_has_window "Tilora..."; then
    echo "FAIL: an error box came with the winner dialog: the clip was not found beside the program"
    exit 1
fi

# OK, 72x48 at 319,21.
e2e_click "$good" $((319 + 36)) $((21 + 24))
e2e_wait_gone "Good"
echo "OK closed the winner dialog"
echo "PASS"
