#!/usr/bin/env bash
# Barnyx's real binary under Xvfb with a tone of its own pitch for each sound: Go! sounds
# kongas.wav, an X horse.wav, an O cow.wav and a win, once its message box is closed,
# applause.wav; each reaches the sound server after its event, and an O placed while X's
# sound still plays cuts it off. With "no-server" the same game, with no sound server at
# all, must go through with no stall: every step shows on the screen within the waits.
# Either way Exit ends the program, which has printed nothing.
#   barnyx_effects.sh BINARY TONESCAN SERVER_DIR [no-server]
set -euo pipefail
binary=$1 tonescan=$2
# shellcheck source-path=SCRIPTDIR source=barnyx.sh
. "$(dirname "$0")/barnyx.sh"

sound_session "$3" "${4:-}"
barnyx_open horse cow applause kongas

sound_after kongas barnyx_click_go
sound_after horse barnyx_click_square 1 1
sound_after cow barnyx_click_square 2 1

horse_mark=$(sound_mark)
sound_after horse barnyx_click_square 1 2
mark=$(sound_mark)
barnyx_click_square 2 2
sound_expect_cut_off horse "$horse_mark" cow "$mark"

sound_after horse barnyx_click_square 1 3
barnyx_wait_winner
echo "X's top row brought the message box"
sound_after applause barnyx_close_winner
[ -n "$(e2e_find_windows "Barnyx...")" ] || { echo "FAIL: the main window went away"; exit 1; }
barnyx_click_exit
sound_expect_silent_run "$program_pid"
echo "PASS"
