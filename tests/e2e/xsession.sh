# Sourced by the end-to-end tests: starts a private Xvfb display for this test and
# stops it, and whatever the test started, when the test ends.
# Needs: Xvfb, xdotool, xwininfo (installed by scripts/setup.sh).

e2e_pids=()
e2e_cleanup() {
    for pid in "${e2e_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
}
trap e2e_cleanup EXIT

# Starts Xvfb on the first free display and exports DISPLAY.
e2e_start_x() {
    local fifo
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fifo" 2>/dev/null &
    e2e_pids+=($!)
    local number
    if ! read -r -t 10 number <"$fifo"; then
        rm -f "$fifo"
        echo "FAIL: Xvfb did not start" >&2
        exit 1
    fi
    rm -f "$fifo"
    export DISPLAY=":$number"
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
}

# Starts a program from its own folder, where its sound files lie.
e2e_start_program() {
    local binary=$1
    (cd "$(dirname "$binary")" && exec "./$(basename "$binary")") >/dev/null 2>&1 &
    e2e_pids+=($!)
}

# Waits for a mapped window with exactly this title; prints its id.
e2e_wait_window() {
    local title=$1 id
    for _ in $(seq 1 100); do
        id=$(xdotool search --onlyvisible --name "^$(printf '%s' "$title" | sed 's/[.[\*^$]/\\&/g')\$" 2>/dev/null | head -n 1)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    echo "FAIL: no window titled '$title' was mapped" >&2
    return 1
}

# Prints "WIDTH HEIGHT" of a window as the X server has it.
e2e_window_size() {
    xwininfo -id "$1" | awk '/^  Width:/ {w=$2} /^  Height:/ {h=$2} END {print w, h}'
}
