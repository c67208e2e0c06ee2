#!/usr/bin/env bash
# Tilora's real binary under Xvfb with a tone of its own pitch for each sound: a confirmed
# Start sounds left.wav, a slide ok.wav, a click that moves nothing uhoh.wav, and a target
# arrangement reached (through the hidden solver) applause.wav; each reaches the sound
# server after its event. With "no-server" the same flow, with no sound server at all,
# must go through with no stall: every step shows on the screen within the waits.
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
# With a server nothing is printed; without one, only the program's own line saying why
# sounds cannot be heard, once a sound was asked for.
if [ "${4:-}" = no-server ]; then
    e2e_expect_nothing_printed '^Tilora: sounds cannot be heard: '
    [ "$(grep -c . "$e2e_program_errors")" -eq 1 ] || { echo "FAIL: the reason was not said once" >&2; exit 1; }
else
    e2e_expect_nothing_printed
fi
echo "PASS"
