#!/usr/bin/env bash
# Start-up and idle benchmark of the three programs under Xvfb, against two Qt windows of
# the same size: a bare one, and one with a menu bar and a label (which, unlike the bare
# one, reads the system's font configuration before it maps); then how long Barnyx takes
# from a click to its mark on the screen and to its sound at a private PulseAudio and
# PipeWire server, and to its mark with the server stopped. Beside the times, the
# instructions each program and each yardstick runs until its first paint (callgrind:
# bench/firstpaint.sh), which do not vary with the machine's load.
# Not a test: it prints tables and passes no judgement.
#   scripts/benchmark.sh [RUNS] [start-up|clicks]   (both parts unless one is named)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-7}
part=${2:-all}
idle_seconds=10

bash "$here/scripts/setup.sh"
build="$here/build-bench"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTRIO_BUILD_TESTS=ON >/dev/null
cmake --build "$build" --target Tilora Barnyx Pixora bare_window text_window mapwatch clickprobe -j"$(nproc)" >/dev/null

# shellcheck source-path=SCRIPTDIR source=../tests/sound/soundsession.sh
. "$here/tests/sound/soundsession.sh"
# shellcheck source-path=SCRIPTDIR source=../tests/e2e/barnyxsquares.sh
. "$here/tests/e2e/barnyxsquares.sh"
pulse_dir="$build/sound-server"
pulse_start "$pulse_dir"
trap 'e2e_cleanup; rm -rf "$e2e_work"; pulse_stop "$pulse_dir"' EXIT
e2e_start_x
mapwatch="$build/bench/mapwatch"
ticks=$(getconf CLK_TCK)

median() { sort -n | awk '{a[NR]=$1} END {m=(NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2; printf "%.1f", m}'; }

# Starts the bare window, the text window and the program in turn, RUNS times each, so
# that a slower or faster spell of the machine falls on all alike; sets bare_ms, text_ms
# and median_ms to the median milliseconds until each window mapped. The program's last run is kept running,
# as last_pid, for the memory and idle measurements.
#   measure_starts TITLE BINARY WIDTH HEIGHT
measure_starts() {
    local title=$1 binary=$2 width=$3 height=$4
    local bare_times=() text_times=() times=() pid ms
    for ((i = 0; i < runs; i++)); do
        read -r pid ms < <(cd "$build/bench" && "$mapwatch" "bench-bare" 10000 "$build/bench/bare_window" "bench-bare" "$width" "$height")
        bare_times+=("$ms")
        stop "$pid"
        read -r pid ms < <(cd "$build/bench" && "$mapwatch" "bench-text" 10000 "$build/bench/text_window" "bench-text" "$width" "$height")
        text_times+=("$ms")
        stop "$pid"
        read -r pid ms < <(cd "$(dirname "$binary")" && "$mapwatch" "$title" 10000 "$binary")
        times+=("$ms")
        if ((i < runs - 1)); then stop "$pid"; fi
    done
    last_pid=$pid
    bare_ms=$(printf '%s\n' "${bare_times[@]}" | median)
    text_ms=$(printf '%s\n' "${text_times[@]}" | median)
    median_ms=$(printf '%s\n' "${times[@]}" | median)
}

# mapwatch's child is not ours to wait for: stop it and wait until it is gone.
stop() {
    kill "$1" 2>/dev/null || true
    while kill -0 "$1" 2>/dev/null; do sleep 0.05; done
}

rss_mib() { awk '/^VmRSS:/ {printf "%.1f", $2 / 1024}' "/proc/$1/status"; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# Context switches, voluntary and not, of all the process's threads: each time one of
# them woke up.
context_switches() {
    cat "/proc/$1"/task/*/status 2>/dev/null |
        awk '/^(voluntary|nonvoluntary)_ctxt_switches:/ {n += $2} END {print n + 0}'
}

# Prints two cells, a tab between: the millions of instructions BINARY runs until its
# first paint, with the bare and the text window's of the same size; and the ratios of the
# program's to those.
#   first_paint_instructions BINARY WIDTH HEIGHT
first_paint_instructions() {
    local binary=$1 width=$2 height=$3 program bare text
    program=$("$here/bench/firstpaint.sh" "$(dirname "$binary")" "$binary")
    bare=$("$here/bench/firstpaint.sh" "$build/bench" "$build/bench/bare_window" bench-bare "$width" "$height")
    text=$("$here/bench/firstpaint.sh" "$build/bench" "$build/bench/text_window" bench-text "$width" "$height")
    awk -v p="$program" -v b="$bare" -v t="$text" \
        'BEGIN {printf "%.1f (bare %.1f, text %.1f)\t%.2f, %.2f\n", p / 1e6, b / 1e6, t / 1e6, p / b, p / t}'
}

start_up_table() {
printf '| program | start to mapped (median of %d, ms) | ratio to bare Qt window | ratio to Qt text window | instructions to the first paint (millions) | their ratio to bare, to text | resident after start (MiB) | CPU over %d s idle | wake-ups at rest (per s over %d s idle) | binary size (KiB) |\n' "$runs" "$idle_seconds" "$idle_seconds"
printf '|---|---|---|---|---|---|---|---|---|---|\n'
while read -r program title width height; do
    binary="$build/bin/$program/$program"
    measure_starts "$title" "$binary" "$width" "$height"
    ms=$median_ms
    pid=$last_pid
    # A text window of the same size idles beside the program, for its wake-ups.
    read -r text_pid _ < <(cd "$build/bench" && "$mapwatch" "bench-text" 10000 "$build/bench/text_window" "bench-text" "$width" "$height")
    sleep 1
    rss=$(rss_mib "$pid")
    before=$(cpu_ticks "$pid")
    switches_before=$(context_switches "$pid")
    text_switches_before=$(context_switches "$text_pid")
    sleep "$idle_seconds"
    after=$(cpu_ticks "$pid")
    switches_after=$(context_switches "$pid")
    text_switches_after=$(context_switches "$text_pid")
    stop "$pid"
    stop "$text_pid"

    cpu=$(awk -v t=$((after - before)) -v hz="$ticks" -v s="$idle_seconds" 'BEGIN {printf "%.2f%%", 100 * t / hz / s}')
    wakeups=$(awk -v n=$((switches_after - switches_before)) -v s="$idle_seconds" 'BEGIN {printf "%.1f", n / s}')
    text_wakeups=$(awk -v n=$((text_switches_after - text_switches_before)) -v s="$idle_seconds" 'BEGIN {printf "%.1f", n / s}')
    ratio=$(awk -v a="$ms" -v b="$bare_ms" 'BEGIN {printf "%.2f", a / b}')
    text_ratio=$(awk -v a="$ms" -v b="$text_ms" 'BEGIN {printf "%.2f", a / b}')
    size=$(($(stat -c %s "$binary") / 1024))
    IFS=$'\t' read -r instructions instruction_ratios < <(first_paint_instructions "$binary" "$width" "$height")
    printf '| %s | %s (bare %s, text %s) | %s | %s | %s | %s | %s | %s | %s (text %s) | %s |\n' \
        "$program" "$ms" "$bare_ms" "$text_ms" "$ratio" "$text_ratio" "$instructions" "$instruction_ratios" "$rss" "$cpu" "$wakeups" "$text_wakeups" "$size"
done <<'LIST'
Tilora Tilora 420 355
Barnyx Barnyx... 292 303
Pixora Pixora 546 410
LIST
}

# Clicks Barnyx's square at ROW, COL and prints "PAINT_MS SOUND_MS": from the click to the
# mark in the square (X blue, O red), and to the onset of NAME's tone at the sound server;
# with NAME "-", the paint alone.
#   probe_square ROW COL X|O NAME
probe_square() {
    local row=$1 col=$2 mark=$3 name=$4 left top colour=0000ff hz=- source=-
    read -r left top < <(barnyx_square "$row" "$col")
    [ "$mark" = X ] || colour=ff0000
    [ "$name" = - ] || { hz=${sound_hz[$name]}; source=$pulse_sink.monitor; }
    "$build/bench/clickprobe" "$main" $((left + barnyx_square_width / 2)) $((top + barnyx_square_height / 2)) \
        "$left" "$top" "$barnyx_square_width" "$barnyx_square_height" "$colour" "$hz" "$source"
}

# Prints the median of column COL of FILE, leaving out "-" (nothing came within the
# probe's patience) and saying how many were left out.
#   median_found FILE COL
median_found() {
    local file=$1 col=$2 values total found
    values=$(awk -v c="$col" '$c != "-" {print $c}' "$file")
    total=$(wc -l <"$file")
    found=$(grep -c . <<<"$values" || true)
    if [ "$found" -eq 0 ]; then printf 'none'; else median <<<"$values"; fi
    [ "$found" -eq "$total" ] || printf ' (%d of %d missing)' $((total - found)) "$total"
}

# Barnyx from a folder of test tones, started afresh RUNS times, against the private server
# in DIR; the times go to OUT/first, OUT/later and OUT/switch. In each run, with the
# program idle for a second: the first click (X, horse.wav); a later one (O, cow.wav) once
# that sound has ended; another later one (X); and, while its sound still plays, a switch
# (O, whose cow.wav cuts off the horse). With "hung", the server is stopped (SIGSTOP) once
# the program idles, and the paint alone is timed.
#   click_runs DIR OUT [hung]
click_runs() {
    local dir=$1 out=$2 hung=${3:-} program i x=horse o=cow
    # Tones of 1 s: each has ended by the next later click, 1.5 s on.
    sound_tone_ms=1000
    program=$(sound_scratch "$build/bin/Barnyx/Barnyx" horse cow applause kongas)
    mkdir -p "$out"
    : >"$out/first"; : >"$out/later"; : >"$out/switch"
    [ -z "$hung" ] || { x=-; o=-; }
    for ((i = 0; i < runs; i++)); do
        e2e_open_main "$program" "Barnyx..." 283 >/dev/null
        sleep 1
        [ -z "$hung" ] || sound_server_signal "$dir" STOP
        probe_square 1 1 X "$x" >>"$out/first"
        sleep 1.5
        probe_square 2 1 O "$o" >>"$out/later"
        sleep 1.5
        probe_square 1 2 X "$x" >>"$out/later"
        sleep 0.2
        probe_square 2 2 O "$o" >>"$out/switch"
        stop "${e2e_pids[-1]}"
        [ -z "$hung" ] || sound_server_signal "$dir" CONT
    done
}

# Prints one row of the click table: WHAT, then column COL (1 paint, 2 sound) of the
# first, later and switch times in OUT.
#   click_row WHAT OUT COL
click_row() {
    local column
    printf '| %s |' "$1"
    for column in first later switch; do printf ' %s |' "$(median_found "$2/$column" "$3")"; done
    printf '\n'
}

# The clicks against each kind of private server the machine can start (PipeWire: the
# system's, or the one the build tree holds when configured with TRIO_PRIVATE_PIPEWIRE=1),
# healthy and stopped.
click_table() {
    local kind dir name out="$e2e_work/clicks" kinds
    : "${PIPEWIRE_ROOT:=$build/pipewire/root}"
    export PIPEWIRE_ROOT
    kinds=$(sound_server_kinds)
    printf '| Barnyx, median of %d starts (ms) | first click | later click | switch |\n' "$runs"
    printf '|---|---|---|---|\n'
    for kind in $kinds; do
        dir="$build/click-server-$kind"
        sound_server_start "$kind" "$dir" >/dev/null
        # A null sink that no client asks for low latency renders up to 2 s ahead at a
        # time, which no sound card does: a recorder in 10 ms blocks, as the tests have,
        # keeps it near a card's latency for the probe's own short reads.
        parec -d "$pulse_sink.monitor" --latency-msec=10 >/dev/null 2>&1 &
        e2e_pids+=($!)
        click_runs "$dir" "$out/$kind"
        click_runs "$dir" "$out/$kind-hung" hung
        sound_server_stop "$dir"
        name=PulseAudio
        [ "$kind" = pulse ] || name=PipeWire
        click_row "click to sound, $name" "$out/$kind" 2
        click_row "click to paint, $name" "$out/$kind" 1
        click_row "click to paint, $name stopped (SIGSTOP)" "$out/$kind-hung" 1
    done
    grep -qx pipewire <<<"$kinds" ||
        echo "(no PipeWire on this machine: TRIO_PRIVATE_PIPEWIRE=1 unpacks one into the build tree)"
}

case $part in
start-up) start_up_table ;;
clicks) click_table ;;
*) start_up_table; echo; click_table ;;
esac
