#!/usr/bin/env bash
# Barnyx's scores and who opens, with real clicks: X wins the top row, the message box is
# closed, and X's score label changes while O's stays; the next game opens with O (the
# loser), whose mark is red; O then wins the bottom row and O's label changes in turn.
# Read back from the screen.
#   barnyx_scores.sh BINARY
set -euo pipefail
binary=$1
# The squares, the winner's message box and the marks, as the Barnyx sound tests use them.
# shellcheck source-path=SCRIPTDIR source=../sound/barnyx.sh
. "$(dirname "$0")/../sound/barnyx.sh"

e2e_start_x
e2e_open_main "$binary" "Barnyx..." 283

# The score labels "X = " and "O = " at 245,121 and 245,138 of the client area, each read
# as the 44x15 strip beside the board where its text lies.
score_shot() {
    e2e_window_shot "$main" "$e2e_work/window.png"
    convert "$e2e_work/window.png" -crop "44x15+245+$((menu + 121))" +repage "$e2e_work/x-$1.png"
    convert "$e2e_work/window.png" -crop "44x15+245+$((menu + 138))" +repage "$e2e_work/o-$1.png"
}
same() {
    [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" = 0 ]
}
# Wins the game with the squares given, closes the message box and waits for the board
# to be empty again.
win_with() {
    barnyx_click_squares "$@"
    barnyx_wait_winner
    barnyx_close_winner
    board_empty() {
        ! barnyx_mark_shown 1 1 X && ! barnyx_mark_shown 1 1 O
    }
    e2e_until board_empty || { echo "FAIL: the board keeps its marks after the win"; exit 1; }
}

score_shot start
win_with "1 1" "2 1" "1 2" "2 2" "1 3"
score_shot after-x
same "$e2e_work/x-start.png" "$e2e_work/x-after-x.png" && { echo "FAIL: X's score did not change when X won"; exit 1; }
same "$e2e_work/o-start.png" "$e2e_work/o-after-x.png" || { echo "FAIL: O's score changed when X won"; exit 1; }
echo "X won the top row: X's score changed, O's did not"

barnyx_click_squares "3 3"
e2e_until barnyx_mark_shown 3 3 O || { echo "FAIL: the next game did not open with O, the loser"; exit 1; }
echo "O, the loser, opened the next game"
win_with "1 1" "3 2" "1 2" "3 1"
score_shot after-o
same "$e2e_work/o-after-x.png" "$e2e_work/o-after-o.png" && { echo "FAIL: O's score did not change when O won"; exit 1; }
same "$e2e_work/x-after-x.png" "$e2e_work/x-after-o.png" || { echo "FAIL: X's score changed when O won"; exit 1; }
echo "O won the bottom row: O's score changed, X's did not"
echo "PASS"
