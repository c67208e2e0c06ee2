#!/usr/bin/env bash
# Tilora's real binary under Xvfb with a tone of its own pitch for each sound: a confirmed
# Start sounds left.wav, a slide ok.wav, a click that moves nothing uhoh.wav, and a target
# arrangement reached (through the hidden solver) applause.wav; each reaches the sound
# server after its event. With "no-server" the same flow, with no sound server at all,
# must go through with no stall: every step shows on the screen within the waits. Either
# way Exit, confirmed, ends the program, which has printed nothing.
#   tilora_effects.sh BINARY TONESCAN SERVER_DIR [no-server]
set -euo pipefail
binary=$1 tonescan=$2
# shellcheck source-path=SCRIPTDIR source=tilora.sh
. "$(dirname "$0")/tilora.sh"

sound_session "$3" "${4:-}"
tilora_open

tilora_start_and_confirm
sound_heard left "$mark"
tilora_wait_tile 1 1 shown
tilora_wait_tile 4 4 blank
echo "Start dealt the board"

sound_after ok tilora_click_tile 4 3
tilora_wait_tile 4 4 shown
echo "the tile beside the blank slid into it"

sound_after uhoh tilora_click_tile 1 1

# The solver loads arrangement 1, whose blank is far from the last click: it is announced.
tilora_reveal_solver
sound_after applause tilora_click_resolver
e2e_wait_window "Good" >/dev/null
echo "the winner dialog opened"
tilora_close_winner
tilora_exit
sound_expect_silent_run "$program_pid"
echo "PASS"
