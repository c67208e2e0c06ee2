#!/usr/bin/env bash
# Barnyx's real binary under Xvfb, its kongas.wav replaced before the start by 29 bytes on
# which libsndfile 1.2.0 loops for good: Go! sounds the default sound, the intact horse.wav
# and cow.wav still play after it, and once the sounds are over the program uses no core:
# its CPU time (and that of any process it started) grows by little over a few idle
# seconds, and it has no child process left.
#   barnyx_hanging_file.sh BINARY TONESCAN SERVER_DIR
set -euo pipefail
binary=$1 tonescan=$2
# shellcheck source-path=SCRIPTDIR source=barnyx.sh
. "$(dirname "$0")/barnyx.sh"

sound_session "$3"
sound_scratch "$binary" kongas >/dev/null
printf 'RIFF\x44\0\0\0WAVELIST\x09\0\0\0\xf6\0\0\0\xf8\xff\xff\xff\0' >"$sound_dir/kongas.wav"
barnyx_open horse cow applause

sound_wait_quiet
sound_after sound barnyx_click_go
echo "  for the kongas.wav libsndfile loops on"
sound_after horse barnyx_click_square 1 1
sound_after cow barnyx_click_square 2 1
sound_wait_quiet

# The CPU time, in clock ticks, of the program and its children, live and reaped.
#   cpu_ticks PID
cpu_ticks() {
    local pid=$1 total=0 child fields
    read -r -a fields < <(sed 's/.*) //' "/proc/$pid/stat")
    # After the name: utime, stime, cutime and cstime are the 12th to 15th fields.
    total=$((fields[11] + fields[12] + fields[13] + fields[14]))
    for child in $(pgrep -P "$pid" || true); do
        total=$((total + $(cpu_ticks "$child")))
    done
    echo "$total"
}

idle_s=3
ticks=$(getconf CLK_TCK)
before=$(cpu_ticks "$program_pid")
sleep "$idle_s"
after=$(cpu_ticks "$program_pid")
used_ms=$(((after - before) * 1000 / ticks))
echo "idle for $idle_s s, the program used $used_ms ms of CPU time"
# A core kept busy would add 3000 ms; an idle Qt program with its sound thread, a few.
if [ "$used_ms" -gt 300 ]; then
    echo "FAIL: the program keeps a core busy while idle" >&2
    exit 1
fi
if pgrep -P "$program_pid" >/dev/null; then
    echo "FAIL: the program has child processes left:" >&2
    pgrep -a -P "$program_pid" >&2
    exit 1
fi

barnyx_click_exit
sound_expect_silent_run "$program_pid"
echo "PASS"
