#!/usr/bin/env bash
# Start-up, memory and idle benchmark of the three programs under Xvfb, beside two Qt
# windows (a bare one, and one with a menu bar and a label, which unlike the bare one reads
# the font configuration before it maps) and the peers a user would pick instead, where
# installed: sgt-fifteen (Debian sgt-puzzles) and gnome-taquin (gnome-taquin). Each starts
# with the machine's own fonts, and with a desktop's 2,600 (bench/fontset.sh: unpacked into
# a folder of their own that fontconfig is pointed at, the machine's untouched), in one run
# of interleaved rounds, so that a slower or faster spell of the machine falls on all
# alike. Beside the times, the instructions each runs until its first frame
# (bench/firstpaint.sh), which do not vary with the machine's load. Then how long Barnyx
# takes from a click to its mark on the screen and to its sound at a private PulseAudio and
# PipeWire server, and to its mark with the server stopped.
# Everything runs on two cores (BENCH_CPUS, by default the last two this process may use),
# with a private session bus, PulseAudio server and user folders.
# Not a test: it prints tables and passes no judgement.
#   scripts/benchmark.sh [ROUNDS] [start-up|clicks]   (15 rounds; both parts unless one is named)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:-15}
part=${2:-all}
idle_seconds=10

# The last two processors in a list such as "0-3,8,10-11".
last_two_cpus() {
    awk '/^Cpus_allowed_list:/ {
        n = split($2, ranges, ",")
        for (i = 1; i <= n; i++) {
            if (split(ranges[i], ends, "-") == 1) ends[2] = ends[1]
            for (c = ends[1]; c <= ends[2]; c++) print c
        }
    }' /proc/self/status | tail -n 2 | paste -sd,
}
if [ -z "${BENCH_PINNED:-}" ]; then
    cpus=${BENCH_CPUS:-$(last_two_cpus)}
    BENCH_PINNED=$cpus exec taskset -c "$cpus" bash "$0" "$@"
fi

bash "$here/scripts/setup.sh"
build="$here/build-bench"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTRIO_BUILD_TESTS=ON >/dev/null
cmake --build "$build" --target Tilora Barnyx Pixora bare_window text_window mapwatch clickprobe -j"$(nproc)" >/dev/null
rich_fonts=$("$here/bench/fontset.sh")

# shellcheck source-path=SCRIPTDIR source=../tests/sound/soundsession.sh
. "$here/tests/sound/soundsession.sh"
# shellcheck source-path=SCRIPTDIR source=../tests/e2e/barnyxsquares.sh
. "$here/tests/e2e/barnyxsquares.sh"
pulse_dir="$build/sound-server"
pulse_start "$pulse_dir"
trap 'e2e_cleanup; rm -rf "$e2e_work"; pulse_stop "$pulse_dir"' EXIT
e2e_start_x
# A fresh user's folders, kept from run to run: what the programs keep (GTK's settings)
# stays out of the machine's.
for folder in config cache data; do mkdir -p "$build/bench-home/$folder"; done
export XDG_CONFIG_HOME="$build/bench-home/config" XDG_CACHE_HOME="$build/bench-home/cache" \
    XDG_DATA_HOME="$build/bench-home/data"
# Without a session bus GTK's settings (dconf) try to start one for every change.
e2e_start_session_bus
mapwatch="$build/bench/mapwatch"
ticks=$(getconf CLK_TCK)

median() { sort -n | awk '{a[NR]=$1} END {m=(NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2; printf "%.1f", m}'; }

# The windows measured, a row each: the name in the tables, the toolkit, the window's
# title, the folder it starts in, its binary and its arguments (words without spaces).
names=() toolkits=() titles=() folders=() binaries=() arguments=()
add_window() {
    names+=("$1") toolkits+=("$2") titles+=("$3") folders+=("$4") binaries+=("$5") arguments+=("${6:-}")
}
# The yardsticks have the size of Tilora's window.
add_window "a Qt window with no text (bench/barewindow)" Qt bench-bare "$build/bench" "$build/bench/bare_window" "bench-bare 420 355"
add_window "a Qt window with one label (bench/textwindow)" Qt bench-text "$build/bench" "$build/bench/text_window" "bench-text 420 355"
for program in Tilora Barnyx Pixora; do
    title=$program
    [ "$program" != Barnyx ] || title=Barnyx...
    add_window "$program" Qt "$title" "$build/bin/$program" "$build/bin/$program/$program"
done
skipped=()
# Adds the peer PROGRAM, of the Debian package PACKAGE, whose window is titled TITLE.
#   add_peer PROGRAM PACKAGE TITLE
add_peer() {
    local binary toolkit
    binary=$(PATH=$PATH:/usr/games command -v "$1") || {
        skipped+=("$1 (not installed: Debian package $2)")
        return 0
    }
    toolkit=$(ldd "$binary" | grep -oE 'libgtk-[0-9]+' | head -n 1 | sed 's/libgtk-/GTK /')
    add_window "$1" "${toolkit:-?}" "$3" "$(dirname "$binary")" "$binary"
}
add_peer sgt-fifteen sgt-puzzles Fifteen
add_peer gnome-taquin gnome-taquin Taquin
bare=0

# Runs COMMAND with the font set SET: "few", the machine's own, or "rich", the machine's
# and a desktop's.
#   with_fonts SET COMMAND...
with_fonts() {
    local set=$1
    shift
    if [ "$set" = rich ]; then FONTCONFIG_FILE=$rich_fonts "$@"; else env -u FONTCONFIG_FILE "$@"; fi
}

# What the windows print, kept out of the tables.
programs_log="$build/bench-programs.log"
: >"$programs_log"

# Starts window I with the font set SET and prints "PID MS": the milliseconds until it mapped.
#   start_window I SET
start_window() {
    local i=$1 set=$2
    # shellcheck disable=SC2086 # the arguments are words
    (cd "${folders[i]}" && with_fonts "$set" "$mapwatch" "${titles[i]}" 20000 "${binaries[i]}" ${arguments[i]}) \
        2>>"$programs_log" || {
        tail -n 5 "$programs_log" >&2
        echo "benchmark: ${names[i]} did not map with the $set fonts (what the windows printed: $programs_log)" >&2
        exit 1
    }
}

# mapwatch's child is not ours to wait for: stop it and wait until it is gone.
stop() {
    kill "$1" 2>/dev/null || true
    while kill -0 "$1" 2>/dev/null; do sleep 0.05; done
}

# The start-up times: ROUNDS rounds after one to warm up (the files in the page cache,
# fontconfig's and GTK's caches made), each starting every window with each font set, in
# an order that moves on by one window each round and swaps the font sets every other.
# Sets map_ms[I,SET] to the median.
declare -A map_ms
measure_starts() {
    local round k i set pid ms sets
    declare -A started
    for ((round = 0; round <= rounds; round++)); do
        echo "benchmark: start-up round $round of $rounds" >&2
        sets=(few rich)
        ((round % 2 == 0)) || sets=(rich few)
        for ((k = 0; k < ${#names[@]}; k++)); do
            i=$(((k + round) % ${#names[@]}))
            for set in "${sets[@]}"; do
                read -r pid ms < <(start_window "$i" "$set")
                stop "$pid"
                ((round == 0)) || started[$i,$set]+="$ms"$'\n'
            done
        done
    done
    for i in "${!names[@]}"; do
        for set in few rich; do map_ms[$i,$set]=$(printf '%s' "${started[$i,$set]}" | median); done
    done
}

# Prints the kibibytes of the smaps_rollup FIELDS of process PID, summed.
#   rollup_kib PID FIELD...
rollup_kib() {
    local pid=$1
    shift
    awk -v fields=" $* " 'index(fields, " " substr($1, 1, length($1) - 1) " ") {n += $2} END {print n + 0}' \
        "/proc/$pid/smaps_rollup"
}
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# Context switches, voluntary and not, of all the process's threads: each time one of
# them woke up.
context_switches() {
    cat "/proc/$1"/task/*/status 2>/dev/null |
        awk '/^(voluntary|nonvoluntary)_ctxt_switches:/ {n += $2} END {print n + 0}'
}
mib() { awk -v k="$1" 'BEGIN {printf "%.1f", k / 1024}'; }

# Each window alone, a second after it mapped: its memory with each font set; with the
# machine's fonts, its CPU and wake-ups over the idle seconds. Sets memory[I,SET] to
# "RESIDENT USS PRIVATE_DIRTY" (MiB) and idle[I] to "CPU WAKEUPS".
declare -A memory idle
measure_memory_and_idle() {
    local i set pid before switches
    for i in "${!names[@]}"; do
        echo "benchmark: memory and idle of ${names[i]}" >&2
        for set in few rich; do
            read -r pid _ < <(start_window "$i" "$set")
            sleep 1
            memory[$i,$set]="$(mib "$(rollup_kib "$pid" Rss)") $(mib "$(rollup_kib "$pid" Private_Clean Private_Dirty)") $(mib "$(rollup_kib "$pid" Private_Dirty)")"
            if [ "$set" = few ]; then
                before=$(cpu_ticks "$pid")
                switches=$(context_switches "$pid")
                sleep "$idle_seconds"
                idle[$i]=$(awk -v t=$(($(cpu_ticks "$pid") - before)) -v n=$(($(context_switches "$pid") - switches)) \
                    -v hz="$ticks" -v s="$idle_seconds" 'BEGIN {printf "%.2f%% %.1f", 100 * t / hz / s, n / s}')
            fi
            stop "$pid"
        done
    done
}

# Sets instructions[I,SET] to "MEDIAN LEAST MOST POINT": of COUNTS counts (3 unless
# BENCH_COUNTS says), the instructions window I runs until its first frame with each font
# set; and the function that ended that frame. A Qt window's count moves by less than a
# percent from start to start; gnome-taquin's depends on the picture it happens to deal.
declare -A instructions
counts=${BENCH_COUNTS:-3}
measure_instructions() {
    local i set run counted count point all
    for i in "${!names[@]}"; do
        echo "benchmark: instructions of ${names[i]}" >&2
        for set in few rich; do
            all=()
            for ((run = 0; run < counts; run++)); do
                # shellcheck disable=SC2086 # the arguments are words
                counted=$(with_fonts "$set" "$here/bench/firstpaint.sh" "${folders[i]}" "${binaries[i]}" \
                    ${arguments[i]} 2>>"$programs_log") || {
                    tail -n 5 "$programs_log" >&2
                    echo "benchmark: no first frame counted for ${names[i]} with the $set fonts" >&2
                    exit 1
                }
                read -r count point <<<"$counted"
                all+=("$count")
            done
            instructions[$i,$set]="$(printf '%s\n' "${all[@]}" | sort -n |
                awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)], a[1], a[NR]}') $point"
        done
    done
}

# Prints A / B with two decimals.
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
millions() { awk -v n="$1" 'BEGIN {printf "%.1f", n / 1e6}'; }
# Prints the millions of instructions of "MEDIAN LEAST MOST": the median, and the least
# and most where they differ from it by more than 2 %.
#   spread_millions MEDIAN LEAST MOST
spread_millions() {
    awk -v m="$1" -v lo="$2" -v hi="$3" 'BEGIN {
        printf "%.1f", m / 1e6
        if (hi > 1.02 * m || lo < 0.98 * m) printf " (%.1f to %.1f)", lo / 1e6, hi / 1e6
    }'
}
fonts_seen() { with_fonts "$1" fc-list | wc -l; }

start_up_table() {
    local i few few_least few_most rich rich_least rich_most few_count rich_count point where qt
    measure_starts
    measure_memory_and_idle
    measure_instructions
    few_count=$(fonts_seen few)
    rich_count=$(fonts_seen rich)
    qt=$(dpkg-query -W -f '${Version}\n' 'libqt6core6*' 2>/dev/null | grep . | head -n 1)
    # shellcheck disable=SC1091 # the machine's own file
    where="$(. /etc/os-release && echo "$PRETTY_NAME"), Qt $qt, $(awk -F': ' '/^model name/ {print $2; exit}' /proc/cpuinfo)"
    printf '%s, on cores %s of %s; load average %s before the run.\n' "$where" "$BENCH_PINNED" \
        "$(getconf _NPROCESSORS_ONLN)" "$load_before"
    printf 'Few fonts: the machine'"'"'s own, %d. Many fonts: those and a desktop'"'"'s, %d.\n' "$few_count" "$rich_count"
    [ ${#skipped[@]} -eq 0 ] || printf 'Skipped: %s.\n' "$(printf '%s; ' "${skipped[@]}" | sed 's/; $//')"
    echo
    printf '| program | toolkit | start to mapped, %d fonts (median of %d, ms) | ratio to bare | start to mapped, %d fonts (ms) | ratio to bare | ratio to %d fonts | instructions to the first frame, %d fonts (millions, median of %d) | ratio to bare | instructions, %d fonts (millions) | ratio to bare | the first frame ends in |\n' \
        "$few_count" "$rounds" "$rich_count" "$few_count" "$few_count" "$counts" "$rich_count"
    printf '|---|---|---|---|---|---|---|---|---|---|---|---|\n'
    for i in "${!names[@]}"; do
        read -r few few_least few_most point <<<"${instructions[$i,few]}"
        read -r rich rich_least rich_most _ <<<"${instructions[$i,rich]}"
        # shellcheck disable=SC2016 # the backquotes are markdown's
        printf '| %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | `%s` |\n' "${names[i]}" "${toolkits[i]}" \
            "${map_ms[$i,few]}" "$(ratio "${map_ms[$i,few]}" "${map_ms[$bare,few]}")" \
            "${map_ms[$i,rich]}" "$(ratio "${map_ms[$i,rich]}" "${map_ms[$bare,rich]}")" \
            "$(ratio "${map_ms[$i,rich]}" "${map_ms[$i,few]}")" \
            "$(spread_millions "$few" "$few_least" "$few_most")" "$(ratio "$few" "${instructions[$bare,few]%% *}")" \
            "$(spread_millions "$rich" "$rich_least" "$rich_most")" "$(ratio "$rich" "${instructions[$bare,rich]%% *}")" "$point"
    done
    echo
    printf '| program | resident, %d fonts (MiB) | USS | Private_Dirty | resident, %d fonts (MiB) | USS | Private_Dirty | CPU over %d s idle | wake-ups at rest (per s) | binary size (KiB) |\n' \
        "$few_count" "$rich_count" "$idle_seconds"
    printf '|---|---|---|---|---|---|---|---|---|---|\n'
    for i in "${!names[@]}"; do
        # shellcheck disable=SC2086 # three figures each, and two
        printf '| %s | %s | %s | %s | %s | %s | %s | %s | %s | %s |\n' "${names[i]}" ${memory[$i,few]} ${memory[$i,rich]} \
            ${idle[$i]} $(($(stat -L -c %s "${binaries[i]}") / 1024))
    done
}
load_before=$(cut -d' ' -f1-3 /proc/loadavg)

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

# Barnyx from a folder of test tones, started afresh ROUNDS times, against the private server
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
    for ((i = 0; i < rounds; i++)); do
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
    printf '| Barnyx, median of %d starts (ms) | first click | later click | switch |\n' "$rounds"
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
