#!/usr/bin/env bash
# Barnyx's real binary under Xvfb, against a server of its own with two outputs (null
# sinks) whose default is the second, as where the user chose headphones: X's horse.wav is
# heard on the second and not on the first. The default switched back to the first while
# Barnyx runs, O's cow.wav is heard there and not on the second.
#   two_sinks.sh BINARY TONESCAN own:KIND
set -euo pipefail
binary=$1 tonescan=$2
# shellcheck source-path=SCRIPTDIR source=barnyx.sh
. "$(dirname "$0")/barnyx.sh"

first=$pulse_sink second=trio_second
sound_session "$3"
sound_server_add_sink "$second"
sound_record "$second"
sound_server_default "$second"
echo "the default output is $second"
barnyx_open horse cow applause kongas

# Plays the sound of CLICK... (a square) and checks that NAME is heard on sink HEARD and
# not on sink SILENT.
#   heard_on_only HEARD SILENT NAME CLICK...
heard_on_only() {
    local heard=$1 silent=$2 name=$3 heard_mark silent_mark
    shift 3
    sound_listen "$heard"
    heard_mark=$(sound_mark)
    sound_listen "$silent"
    silent_mark=$(sound_mark)
    "$@"
    sound_listen "$heard"
    sound_heard "$name" "$heard_mark"
    sound_listen "$silent"
    sound_expect_silence "$silent_mark" "$name"
    echo "  on $heard, not on $silent"
}

heard_on_only "$second" "$first" horse barnyx_click_square 1 1
sound_server_default "$first"
echo "the default output is $first again"
heard_on_only "$first" "$second" cow barnyx_click_square 2 1
echo "PASS"
