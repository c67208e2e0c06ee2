#!/usr/bin/env bash
# Barnyx's real binary under Xvfb, against a server of its own that hangs (SIGSTOP) or
# goes away (SIGKILL) while the game is played. Whatever the server does, each click
# paints its mark within 1 s (read back from the screen), the turns go on, and the program
# quits within 1 s with exit status 0, also right after its window maps, while its sounds
# are still being loaded. Once the server answers again (SIGCONT, or started anew), a
# sound asked for while it could not answer is not played late, and the next click is
# heard, and the program prints nothing. The cases:
#   stopped_from_start         stopped before Barnyx starts, continued during the game
#   stopped_after_first_sound  stopped after X's first sound was heard, continued, and
#                              stopped again before the quit
#   killed                     killed after the first sound; Barnyx plays on, quits, and
#                              is started and quit once more without a server
#   restarted                  killed after the first sound, then started anew
#   hung_server.sh BINARY TONESCAN own:KIND CASE
# Bounds of 1 s where a healthy run takes some tens of milliseconds: the fault they catch
# is a window that waits for the server, for 30 s or for ever.
set -euo pipefail
binary=$1 tonescan=$2 case=$4
# shellcheck source-path=SCRIPTDIR source=barnyx.sh
. "$(dirname "$0")/barnyx.sh"

# Short tones: the server has fallen quiet before it is stopped, so that whatever sounds
# once it answers again was asked for while it hung.
sound_tone_ms=600
prompt_ms=1000
sound_session "$3"
# shellcheck disable=SC2154 # set by sound_own_session
server=$sound_own_dir
program=$(sound_scratch "$binary" horse cow applause kongas)
# A small screen: each look at the board reads it all, and the time of a look counts in
# the time to paint.
e2e_start_x 640x480x24

milliseconds_since() {
    echo $(((${EPOCHREALTIME/./} - $1) / 1000))
}

# Opens Barnyx and keeps its process id in `pid`.
open_barnyx() {
    e2e_open_main "$program" "Barnyx..." 283 >/dev/null
    pid=${e2e_pids[-1]}
}

# Clicks the square at ROW, COL and waits until MARK (X or O) shows there.
#   click_paints ROW COL MARK
click_paints() {
    local row=$1 col=$2 mark=$3 start ms
    start=${EPOCHREALTIME/./}
    barnyx_click_square "$row" "$col"
    until barnyx_mark_shown "$row" "$col" "$mark"; do
        if [ "$(milliseconds_since "$start")" -gt $((5 * prompt_ms)) ]; then
            echo "FAIL: $mark never showed at row $row, column $col"
            exit 1
        fi
    done
    ms=$(milliseconds_since "$start")
    if [ "$ms" -gt "$prompt_ms" ]; then
        echo "FAIL: $mark at row $row, column $col painted only after $ms ms"
        exit 1
    fi
    echo "$mark at row $row, column $col painted within $ms ms"
}

# Clicks Exit and waits until the program ends.
quit_barnyx() {
    local what=$1 start ms status=0
    start=${EPOCHREALTIME/./}
    barnyx_click_exit
    while kill -0 "$pid" 2>/dev/null && [ "$(milliseconds_since "$start")" -le $((5 * prompt_ms)) ]; do
        sleep 0.02
    done
    ms=$(milliseconds_since "$start")
    if kill -0 "$pid" 2>/dev/null; then
        echo "FAIL: Barnyx still runs $ms ms after Exit, $what"
        exit 1
    fi
    wait "$pid" || status=$?
    if [ "$ms" -gt "$prompt_ms" ] || [ "$status" -ne 0 ]; then
        echo "FAIL: Barnyx ended $ms ms after Exit with exit status $status, $what"
        exit 1
    fi
    echo "Barnyx quit within $ms ms with exit status 0, $what"
}

# Barnyx started and quit at once, while it loads its sounds.
quit_right_after_start() {
    open_barnyx
    quit_barnyx "right after its window mapped, $1"
}

# A server that answers again after a hang of more than 300 ms: nothing of what was asked
# for meanwhile sounds. The recording stood still while the server could not answer: from
# MARK, its length then, on it holds only what came after. PulseAudio's null sink makes up
# for the time it stood still in one go, so the 1.5 s of silence are counted from there.
#   expect_nothing_late MARK
expect_nothing_late() {
    sound_until_recorded 1000 sound_reached $(($1 + 10)) || return 1
    sound_expect_silence "$1"
    echo "nothing asked for while the server hung sounded after it answered again"
}

stop_server() {
    sound_wait_quiet
    sound_server_signal "$server" STOP
    echo "the server is stopped"
}

continue_server() {
    local mark
    # The clicks' sounds are more than 300 ms old by now.
    sleep 0.4
    mark=$(sound_now)
    sound_server_signal "$server" CONT
    echo "the server goes on"
    expect_nothing_late "$mark"
}

kill_server() {
    sound_wait_quiet
    local pids
    pids=$(sound_server_pids "$server")
    sound_server_signal "$server" KILL
    # shellcheck disable=SC2086 # one id a word
    while kill -0 $pids 2>/dev/null; do sleep 0.05; done
    echo "the server is killed"
}

case $case in
stopped_from_start)
    sound_server_signal "$server" STOP
    quit_right_after_start "the server stopped"
    open_barnyx
    click_paints 1 1 X
    click_paints 2 1 O
    continue_server
    sound_after horse click_paints 1 2 X
    quit_barnyx "the server answering again"
    ;;
stopped_after_first_sound)
    quit_right_after_start "the server answering"
    open_barnyx
    sound_after horse click_paints 1 1 X
    stop_server
    click_paints 2 1 O
    click_paints 1 2 X
    continue_server
    sound_after cow click_paints 2 2 O
    stop_server
    quit_barnyx "the server stopped after a sound"
    ;;
killed)
    open_barnyx
    sound_after horse click_paints 1 1 X
    kill_server
    click_paints 2 1 O
    click_paints 1 2 X
    quit_barnyx "the server killed"
    quit_right_after_start "no server"
    ;;
restarted)
    open_barnyx
    sound_after horse click_paints 1 1 X
    kill_server
    click_paints 2 1 O
    sleep 0.4
    sound_server_restart "$server"
    sound_record "$pulse_sink"
    echo "the server is started anew"
    expect_nothing_late 0
    sound_after horse click_paints 1 2 X
    quit_barnyx "the server started anew"
    quit_right_after_start "the server started anew"
    ;;
*)
    echo "FAIL: no case '$case'" >&2
    exit 2
    ;;
esac
# Whatever the server did, no run printed anything.
# shellcheck disable=SC2119 # nothing at all is allowed
e2e_expect_nothing_printed
echo "PASS"
