#!/usr/bin/env bash
# Start-up and idle benchmark of the three programs under Xvfb, against two Qt windows of
# the same size: a bare one, and one with a menu bar and a label (which, unlike the bare
# one, reads the system's font configuration before it maps). Not a test: it prints a
# table and passes no judgement.
#   scripts/benchmark.sh [RUNS]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-7}
idle_seconds=10

bash "$here/scripts/setup.sh"
build="$here/build-bench"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target Tilora Barnyx Pixora bare_window text_window mapwatch -j"$(nproc)" >/dev/null

. "$here/tests/e2e/xsession.sh"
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

printf '| program | start to mapped (median of %d, ms) | ratio to bare Qt window | ratio to Qt text window | resident after start (MiB) | CPU over %d s idle | binary size (KiB) |\n' "$runs" "$idle_seconds"
printf '|---|---|---|---|---|---|---|\n'
while read -r program title width height; do
    binary="$build/bin/$program/$program"
    measure_starts "$title" "$binary" "$width" "$height"
    ms=$median_ms
    pid=$last_pid
    sleep 1
    rss=$(rss_mib "$pid")
    before=$(cpu_ticks "$pid")
    sleep "$idle_seconds"
    after=$(cpu_ticks "$pid")
    stop "$pid"

    cpu=$(awk -v t=$((after - before)) -v hz="$ticks" -v s="$idle_seconds" 'BEGIN {printf "%.2f%%", 100 * t / hz / s}')
    ratio=$(awk -v a="$ms" -v b="$bare_ms" 'BEGIN {printf "%.2f", a / b}')
    text_ratio=$(awk -v a="$ms" -v b="$text_ms" 'BEGIN {printf "%.2f", a / b}')
    size=$(($(stat -c %s "$binary") / 1024))
    printf '| %s | %s (bare %s, text %s) | %s | %s | %s | %s | %s |\n' \
        "$program" "$ms" "$bare_ms" "$text_ms" "$ratio" "$text_ratio" "$rss" "$cpu" "$size"
done <<'LIST'
Tilora Tilora 420 355
Barnyx Barnyx... 292 303
Pixora Pixora 546 410
LIST
