#!/usr/bin/env bash
# Barnyx's real binary under Xvfb, its sound files each broken in another way: for each,
# the default sound reaches the sound server instead, and the game goes on.
#   barnyx_default_sound.sh BINARY TONESCAN SERVER_DIR
set -euo pipefail
binary=$1 tonescan=$2
# shellcheck source-path=SCRIPTDIR source=barnyx.sh
. "$(dirname "$0")/barnyx.sh"

sound_session "$3"
barnyx_open cow
# horse.wav is missing; cow.wav ends inside its header; kongas.wav claims four billion
# bytes of 65535 channels at 4 GHz; applause.wav is a named pipe no one writes to.
head -c 30 "$sound_dir/cow.wav" >"$sound_dir/cow.part" && mv "$sound_dir/cow.part" "$sound_dir/cow.wav"
printf 'RIFF\xf8\xff\xff\xffWAVEfmt \x10\x00\x00\x00\x01\x00\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\x10\x00data\xf0\xff\xff\xff\x01\x02\x03\x04' \
    >"$sound_dir/kongas.wav"
mkfifo "$sound_dir/applause.wav"

# Runs the event, after a quiet spell, and waits for the default sound it should bring.
#   default_sound_after WHAT COMMAND...
default_sound_after() {
    local what=$1
    shift
    sound_wait_quiet
    sound_after sound "$@"
    echo "  for $what"
}

default_sound_after "a hostile kongas.wav" barnyx_click_go
default_sound_after "a missing horse.wav" barnyx_click_square 1 1
default_sound_after "a truncated cow.wav" barnyx_click_square 2 1
barnyx_click_square 1 2
barnyx_click_square 2 2
barnyx_click_square 1 3
barnyx_wait_winner
default_sound_after "applause.wav, a named pipe" barnyx_close_winner
[ -n "$(e2e_find_windows "Barnyx...")" ] || { echo "FAIL: the main window went away"; exit 1; }
echo "PASS"
