# shellcheck shell=bash
# Sourced by the Wayland end-to-end tests: starts a private weston compositor and the real
# programs as its Wayland clients, and reads back which surfaces weston shows, with their
# titles, places, sizes and layers, from its scene graph (weston-debug scene-graph).
# Two ways to run weston:
#   headless  its headless backend: no screen at all, and no input devices either;
#   x11       its X11 backend in a window filling a private Xvfb screen: a seat with a
#             pointer and a keyboard that xdotool drives, and the output's pixels to read.
# Builds on xsession.sh: its scratch folder, clean-up, waits and pixel helpers.
# Needs: weston, weston-debug, qt6-wayland, pulseaudio (installed by scripts/setup.sh).

# shellcheck source-path=SCRIPTDIR source=xsession.sh
. "$(dirname "${BASH_SOURCE[0]}")/xsession.sh"
# shellcheck source-path=SCRIPTDIR source=../sound/pulseserver.sh
. "$(dirname "${BASH_SOURCE[0]}")/../sound/pulseserver.sh"

# Starts weston on a 1280x1024 output, with its desktop shell (and so its panel along the
# top), and exports WAYLAND_DISPLAY and a private XDG_RUNTIME_DIR for its clients. A
# private sound server runs beside it, as in a desktop session, so that what the programs
# print is theirs and not the sound system's complaint that there is none.
#   wl_start (headless|x11)
wl_start() {
    local backend=$1 options=()
    case "$backend" in
        headless) options=(--backend=headless-backend.so) ;;
        x11)
            e2e_start_x
            options=(--backend=x11-backend.so --use-pixman)
            ;;
        *) echo "FAIL: weston has no backend '$backend' here" >&2; exit 1 ;;
    esac
    e2e_use_runtime_dir
    pulse_start "$e2e_work/pulse" || exit 1
    e2e_pids+=("$(cat "$e2e_work/pulse/pid")")
    export WAYLAND_DISPLAY=wayland-e2e
    weston "${options[@]}" --width=1280 --height=1024 --socket="$WAYLAND_DISPLAY" --debug \
        --no-config --idle-time=0 >"$e2e_work/weston.log" 2>&1 &
    e2e_pids+=($!)
    if ! e2e_until wl_shell_ready; then
        echo "FAIL: weston did not start its desktop shell" >&2
        cat "$e2e_work/weston.log" >&2
        exit 1
    fi
}

# True once the shell's panel is on the output: weston is ready for windows.
wl_shell_ready() {
    [[ "$(wl_scene 2>/dev/null)" == *"panel for output"* ]]
}

# Prints weston's scene graph: its layers, top first, with the views on each.
wl_scene() {
    timeout 5 weston-debug scene-graph
}

# Starts a program from its own folder as a Wayland client; what it prints (Qt's warnings
# among it) goes to $e2e_work/NAME.log.
wl_start_program() {
    local binary=$1 name
    name=$(basename "$binary")
    (cd "$(dirname "$binary")" && unset DISPLAY &&
        QT_QPA_PLATFORM=wayland exec "./$name") >"$e2e_work/$name.log" 2>&1 &
    e2e_pids+=($!)
}

# Prints "LAYER X1 Y1 X2 Y2 OX1 OY1 OX2 OY2" for the top-level window with exactly this
# title: the position of its layer (higher is on top), the corners of its view, decorations
# included, and of its opaque part, the window's content. Nothing when there is none.
wl_view() {
    wl_scene | awk -v title="$1" '
        /^Layer / { layer = $4; sub(/\):$/, "", layer) }
        /^\tView / { found = index($0, "top-level window '\''" title "'\'' of") > 0 }
        found && /^\t\tposition:/ { gsub(/[(),]/, ""); view = $2 " " $3 " " $5 " " $6; opaque = view }
        found && /^\t\t\[opaque:/ { gsub(/[(),\]]/, ""); opaque = $2 " " $3 " " $5 " " $6 }
        found && /^\t\toutputs:/ { print layer, view, opaque; exit }'
}

# Waits for the top-level window with this title; prints its view as wl_view does.
wl_wait_view() {
    local title=$1
    if ! e2e_until wl_has_view "$title"; then
        echo "FAIL: weston shows no window titled '$title'" >&2
        wl_scene | grep 'View' >&2
        return 1
    fi
    wl_view "$title"
}

wl_has_view() {
    [ -n "$(wl_view "$1")" ]
}

# Waits until weston shows no window with this title.
wl_wait_gone() {
    e2e_until wl_no_view "$1" && return 0
    echo "FAIL: the window titled '$1' is still shown" >&2
    return 1
}

wl_no_view() {
    ! wl_has_view "$1"
}

# Prints the layer position of the desktop shell's panel.
wl_panel_layer() {
    wl_scene | awk '/^Layer / { layer = $4; sub(/\):$/, "", layer) } /panel for output/ { print layer; exit }'
}

# Fails, showing what it printed, when a program printed anything: a warning of Qt's.
wl_check_quiet() {
    local log
    log="$e2e_work/$(basename "$1").log"
    if [ -s "$log" ]; then
        echo "FAIL: $(basename "$1") printed:"
        cat "$log"
        return 1
    fi
}
