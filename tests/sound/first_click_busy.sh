#!/usr/bin/env bash
# Barnyx's real binary under Xvfb, on a machine kept busy by processes that spin, three
# for each core: a click on a square sent the moment the main window maps, as the window
# first paints and while the program has yet to load its sound module, decode its sounds
# and reach the sound server, is heard. The 300 ms after which a sound is dropped are the
# server's: the program's own start-up does not count against them. Four starts whose
# click went out within 50 ms of the map must each be heard. (Two spinning processes on two cores leave the start-up short enough that a
# click is heard even where it counts; three a core make it last past 300 ms.)
#   first_click_busy.sh BINARY TONESCAN SERVER_DIR CLICKONMAP
set -euo pipefail
binary=$1 tonescan=$2 clickonmap=$4
# shellcheck source-path=SCRIPTDIR source=barnyx.sh
. "$(dirname "$0")/barnyx.sh"

sound_session "$3"
program=$(sound_scratch "$binary" horse cow applause kongas)
# shellcheck disable=SC2119 # the default screen
e2e_start_x
# Stopped with everything else this script started, when it ends.
hogs=$((3 * $(nproc)))
for _ in $(seq 1 "$hogs"); do
    sh -c 'while :; do :; done' &
    e2e_pids+=($!)
done
echo "$hogs processes keep the cores busy"

# A start whose click went out late (the clicker, too, waits its turn on a busy machine)
# proves nothing and is not counted.
heard=0 starts=0
while [ "$heard" -lt 4 ]; do
    starts=$((starts + 1))
    if [ "$starts" -gt 12 ]; then
        echo "FAIL: in 12 starts only $heard clicks went out within 50 ms of the window's map" >&2
        exit 1
    fi
    sound_wait_quiet
    mark=$(sound_mark)
    # X's square at row 1, column 1, the moment the window maps.
    coproc clicker { "$clickonmap" "Barnyx..." 283 $((12 + 32)) $((15 + 37)) 10000; }
    read -r ready <&"${clicker[0]}"
    [ "$ready" = ready ] || { echo "FAIL: clickonmap did not start" >&2; exit 1; }
    e2e_start_program "$program"
    if ! read -r _ ms <&"${clicker[0]}"; then
        echo "FAIL: Barnyx's window did not map (start $starts)" >&2
        exit 1
    fi
    if [ "$ms" -le 50 ]; then
        echo "start $starts: clicked $ms ms after the window mapped"
        sound_heard horse "$mark"
        heard=$((heard + 1))
    else
        echo "start $starts: clicked only $ms ms after the window mapped, not counted"
    fi
    kill "${e2e_pids[-1]}"
    wait "${e2e_pids[-1]}" 2>/dev/null || true
done
echo "PASS"
