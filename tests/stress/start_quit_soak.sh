#!/usr/bin/env bash
# Starts each program's real binary under Xvfb and ends it, over and over: by its close
# box (the WM_DELETE_WINDOW message a window manager sends; Tilora then asks "Hey!" and
# its OK is clicked) and by SIGTERM once its window has mapped. Every sound-server state
# the machine has is gone through (none, a private PulseAudio, a private PipeWire where
# the build has one), in French (Canada) and in the C locale. Each start must map its
# window, end with status 0 after the close box or by SIGTERM itself after the signal
# (Qt leaves SIGTERM to its default action: the shell reports 143), within a few
# seconds, and print nothing. On any other end the start's standard error, its core
# (cores are let through; where the kernel's core pattern is a plain name it writes them
# in the program's folder) and a backtrace read from it are kept in KEEP_DIR, the cores
# of the first three only; a start that hangs gets the backtrace of its live threads
# before it is killed.
#   start_quit_soak.sh CLOSEBOX KEEP_DIR ROUNDS BINARY:TITLE...
# ROUNDS is how many times each program is started and ended each way in each state and
# locale. Needs Xvfb, xdotool, gdb (for backtraces), and for the servers what
# tests/sound/soundserver.sh needs.
set -euo pipefail
closebox=$1
keep_dir=$2
rounds=$3
shift 3
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=../e2e/xsession.sh
. "$here/../e2e/xsession.sh"
# shellcheck source-path=SCRIPTDIR source=../sound/soundserver.sh
. "$here/../sound/soundserver.sh"

ulimit -c unlimited
rm -rf "$keep_dir"
mkdir -p "$keep_dir"
e2e_start_x

starts=0
failures=0
cores_kept=0

# Waits until the mapped window titled TITLE of process PID appears; prints its id. Fails
# at once when the process ends first.
window_of() {
    local pid=$1 title=$2 id
    for _ in $(seq 1 500); do
        id=$(xdotool search --all --onlyvisible --pid "$pid" --name "^${title//./\\.}\$" 2>/dev/null | head -n 1) || true
        [ -n "$id" ] && { echo "$id"; return 0; }
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.02
    done
    return 1
}

# Waits up to 5 s for process PID to end.
ends_within() {
    for _ in $(seq 1 250); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.02
    done
    return 1
}

# Keeps what an abnormal end left: the start's standard error, the core from the
# program's folder and the backtrace of every thread read from it.
#   keep_evidence NAME BINARY ERRORS
keep_evidence() {
    local name=$1 binary=$2 errors=$3 folder
    folder=$(dirname "$binary")
    cp "$errors" "$keep_dir/$name.stderr"
    if [ -f "$folder/core" ]; then
        mv "$folder/core" "$keep_dir/$name.core"
        gdb -batch -ex "thread apply all bt" "$binary" "$keep_dir/$name.core" >"$keep_dir/$name.backtrace" 2>&1 || true
        # A core is the size of the program's memory: the first few are enough.
        if [ "$cores_kept" -lt 3 ]; then
            cores_kept=$((cores_kept + 1))
            echo "    core and backtrace kept: $keep_dir/$name.{core,backtrace}"
        else
            rm "$keep_dir/$name.core"
            echo "    backtrace kept: $keep_dir/$name.backtrace"
        fi
    else
        echo "    no core was written in $folder (the kernel's core pattern: $(cat /proc/sys/kernel/core_pattern))"
    fi
}

# Standard error less Qt's own notice (Qt 6.5 and later) that the C library runs the
# program in a locale that is not UTF-8 (the C locale, or one the system has not
# generated, as fr_CA.UTF-8 often is) and that Qt switched to C.UTF-8: that is the
# machine's set-up speaking, not the program.
without_locale_notice() {
    grep -v -E '^(Detected locale "[^"]*" with character encoding "[^"]*", which is not UTF-8\.|Qt depends on a UTF-8 locale, and has switched to "C\.UTF-8" instead\.|If this causes problems, reconfigure your locale\. See the locale\(1\) manual|for more information\.)$' || true
}

# One start and end of BINARY, whose main window is titled TITLE, ended by HOW (close or
# term) in LOCALE. Reports a failure and keeps its evidence; never stops the soak.
#   start_and_end BINARY TITLE HOW LOCALE STATE
start_and_end() {
    local binary=$1 title=$2 how=$3 locale=$4 state=$5 name errors pid id box status expected
    starts=$((starts + 1))
    name="$starts-$(basename "$binary")-$how-$state-$locale"
    errors="$e2e_work/stderr"
    rm -f "$(dirname "$binary")/core"
    (cd "$(dirname "$binary")" && exec env LANG="$locale" LC_ALL="$locale" LANGUAGE= "./$(basename "$binary")") \
        >/dev/null 2>"$errors" &
    pid=$!
    expected=0
    if id=$(window_of "$pid" "$title"); then
        case $how in
        close)
            "$closebox" "$id"
            # Tilora asks before it ends; its OK is a button that takes no focus.
            if [ "$title" = Tilora ] && box=$(window_of "$pid" "Hey!"); then
                e2e_until e2e_painted "$box" || true
                e2e_click "$box" 51 192
            fi
            ;;
        term)
            kill -TERM "$pid"
            expected=143
            ;;
        esac
    fi
    if ! ends_within "$pid"; then
        gdb -batch -p "$pid" -ex "thread apply all bt" >"$keep_dir/$name.backtrace" 2>&1 || true
        kill -KILL "$pid"
        wait "$pid" || true
        failures=$((failures + 1))
        echo "FAIL: start $name did not end; the backtrace of its threads: $keep_dir/$name.backtrace"
        cp "$errors" "$keep_dir/$name.stderr"
        return 0
    fi
    status=0
    wait "$pid" || status=$?
    if [ -z "$id" ] || [ "$status" -ne "$expected" ]; then
        failures=$((failures + 1))
        echo "FAIL: start $name ended with status $status$([ -n "$id" ] || echo " before its window mapped"), expected $expected"
        keep_evidence "$name" "$binary" "$errors"
    elif without_locale_notice <"$errors" | grep -q .; then
        failures=$((failures + 1))
        echo "FAIL: start $name printed:"
        sed 's/^/    /' "$errors"
        cp "$errors" "$keep_dir/$name.stderr"
    fi
}

# The sound-server states: "none" points the programs at a folder where no server runs.
states=(none)
while read -r kind; do states+=("$kind"); done < <(sound_server_kinds)

began=$SECONDS
for state in "${states[@]}"; do
    server="$e2e_work/server-$state"
    if [ "$state" = none ]; then
        pulse_use "$server"
    else
        sound_server_start "$state" "$server"
    fi
    for locale in fr_CA.UTF-8 C; do
        for program in "$@"; do
            for _ in $(seq 1 "$rounds"); do
                for how in close term; do
                    start_and_end "${program%%:*}" "${program#*:}" "$how" "$locale" "$state"
                done
            done
        done
    done
    [ "$state" = none ] || sound_server_stop "$server"
    echo "sound server '$state': $starts starts so far, $failures failed"
done

echo "$starts starts in $((SECONDS - began)) s, $failures failed"
[ "$failures" -eq 0 ] || exit 1
echo "PASS"
