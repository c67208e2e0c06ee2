#!/usr/bin/env bash
# Tilora's real binary under Xvfb with a tone for each sound: with the check mark of
# Options > Sound removed, neither a confirmed Start nor a click that moves nothing lets
# anything reach the sound server; marked again, the next click is heard.
#   tilora_sound_switch.sh BINARY TONESCAN SERVER_DIR
set -euo pipefail
binary=$1 tonescan=$2
# shellcheck source-path=SCRIPTDIR source=tilora.sh
. "$(dirname "$0")/tilora.sh"

sound_session "$3"
tilora_open

toggle_sound() {
    xdotool windowfocus --sync "$main"
    xdotool key alt+o
    sleep 0.3
    xdotool key s
}

toggle_sound
silent_from=$(sound_mark)
tilora_start_and_confirm
tilora_wait_tile 1 1 shown
tilora_click_tile 1 1
sound_expect_silence "$silent_from"
echo "with Sound unchecked nothing reached the server"

toggle_sound
# Another tile: xdotool's wait for the pointer to arrive would wait long for a pointer
# that is there already.
sound_after uhoh tilora_click_tile 1 2
echo "PASS"
