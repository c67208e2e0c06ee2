# shellcheck shell=bash
# Sourced by the end-to-end tests and the screenshot script: starts a private Xvfb
# display and the real programs on it, drives them with real input events through the
# X server and reads back what the server shows: window titles, geometry and pixels.
# Whatever was started is stopped when the script ends (or at e2e_cleanup).
# Needs: Xvfb, xdotool, xwininfo, ImageMagick (installed by scripts/setup.sh).

e2e_pids=()
# A scratch folder for screenshots, removed at the end.
e2e_work=$(mktemp -d)
e2e_cleanup() {
    for pid in "${e2e_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    e2e_pids=()
    e2e_desktop_cleanup
}
trap 'e2e_cleanup; rm -rf "$e2e_work"' EXIT

# How long a wait for a window or a picture lasts before the test fails, in tenths of a second.
e2e_patience=${E2E_PATIENCE:-100}

# Starts Xvfb on the first free display and exports DISPLAY. E2E_DESKTOP chooses what
# runs on it: "bare" (the default) nothing else; "openbox" the openbox window manager and
# a panel that reserves E2E_PANEL_HEIGHT pixels (40 unless given) at the bottom of the
# screen, the program E2E_PANEL names (tests/e2e/panel.cpp); "mutter", "kwin",
# "mutter-wayland" or "kwin-wayland" GNOME's or KDE's (desktops.sh).
#   e2e_start_x [WIDTHxHEIGHTxDEPTH]   (1280x1024x24 unless given)
e2e_start_x() {
    local screen=${1:-1280x1024x24} fifo
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$fifo" 2>/dev/null &
    e2e_pids+=($!)
    local number
    if ! read -r -t 10 number <"$fifo"; then
        rm -f "$fifo"
        echo "FAIL: Xvfb did not start" >&2
        exit 1
    fi
    rm -f "$fifo"
    export DISPLAY=":$number"
    e2e_screen=$DISPLAY e2e_program_env=() e2e_native_wayland=false
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY XAUTHORITY
    e2e_use_runtime_dir
    case "${E2E_DESKTOP:-bare}" in
        bare) ;;
        openbox) e2e_start_window_manager "${E2E_PANEL_HEIGHT:-40}" openbox --sm-disable ;;
        mutter | kwin | mutter-wayland | kwin-wayland) e2e_start_desktop "$E2E_DESKTOP" ;;
        *)
            echo "FAIL: E2E_DESKTOP is '$E2E_DESKTOP'; it may be bare, openbox, mutter, kwin," \
                "mutter-wayland or kwin-wayland" >&2
            exit 1
            ;;
    esac
}

# The X display a user looks at and whose pointer and keyboard they hold: the Xvfb. The
# programs' windows are on DISPLAY, which is the same but under a nested compositor.
e2e_screen=
# What e2e_start_program adds to a program's environment (env's arguments), and whether
# the programs are native Wayland clients (their windows then unknown to any X server).
e2e_program_env=()
e2e_native_wayland=false
e2e_xwayland_display=

# Exports XDG_RUNTIME_DIR: the session's private runtime folder, as a login gives one
# (Qt warns without it, and a Wayland compositor puts its socket there).
e2e_use_runtime_dir() {
    mkdir -p "$e2e_work/runtime"
    chmod 0700 "$e2e_work/runtime"
    export XDG_RUNTIME_DIR="$e2e_work/runtime"
}

# Starts the panel and a window manager (COMMAND), and waits until the window manager
# leaves the panel out of the work area. The panel is mapped first: openbox adopts the
# windows it finds at its start, whereas a window mapped while it starts up may be missed.
#   e2e_start_window_manager PANEL_HEIGHT COMMAND...
e2e_start_window_manager() {
    local panel_height=$1 width height name=$2
    shift
    read -r width height < <(xdpyinfo | awk '/dimensions:/ {split($2, s, "x"); print s[1], s[2]}')
    if [ ! -x "${E2E_PANEL:-}" ]; then
        echo "FAIL: E2E_PANEL does not name the panel program" >&2
        exit 1
    fi
    "$E2E_PANEL" "$panel_height" &
    e2e_pids+=($!)
    if ! e2e_until e2e_has_window "e2e panel"; then
        echo "FAIL: the panel did not map" >&2
        exit 1
    fi
    "$@" >"$e2e_work/$name.log" 2>&1 &
    e2e_pids+=($!)
    e2e_workarea_expected="0 0 $width $((height - panel_height))"
    if ! e2e_until e2e_workarea_is "$e2e_workarea_expected"; then
        echo "FAIL: the work area is '$(e2e_workarea)', expected '$e2e_workarea_expected' beside the panel" >&2
        cat "$e2e_work/$name.log" >&2
        exit 1
    fi
}

e2e_wm_running() {
    [[ "$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null)" == *"window id"* ]]
}

# Prints "X Y WIDTH HEIGHT": the window manager's work area on the current desktop.
e2e_workarea() {
    xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= //p' | tr -d ',' | awk '{print $1, $2, $3, $4}'
}

e2e_workarea_is() {
    [ "$(e2e_workarea)" = "$1" ]
}

# Starts a program from its own folder, where its sound files lie; what it prints on its
# standard error goes to e2e_program_errors. E2E_LAUNCHER, when set, is a command that
# starts the program it is given (the Windows tests start the programs through Wine).
e2e_start_program() {
    local binary=$1
    (cd "$(dirname "$binary")" &&
        exec env "${e2e_program_env[@]}" ${E2E_LAUNCHER:+"$E2E_LAUNCHER"} "./$(basename "$binary")") \
        >/dev/null 2>>"$e2e_program_errors" &
    e2e_pids+=($!)
}
e2e_program_errors="$e2e_work/program-errors.log"
# What the titled window of the title checks wrote, as a Wayland client (modal.sh).
e2e_titled_errors="$e2e_work/titled-errors.log"

# Fails if the programs started printed anything on their standard error but lines that
# match the extended regular expression ALLOWED (if given), and the Wayland requests and
# events that WAYLAND_DEBUG has them write ("[TIME] ..."). Where a launcher starts them
# (E2E_LAUNCHER: Wine), what is printed is the launcher's, and is not read.
#   e2e_expect_nothing_printed [ALLOWED]
e2e_expect_nothing_printed() {
    local unexpected
    [ -z "${E2E_LAUNCHER:-}" ] || return 0
    touch "$e2e_program_errors"
    unexpected=$(grep -Ev '^\[ *[0-9]+\.[0-9]+\] ' "$e2e_program_errors" | grep -Ev "${1:-^\$}" || true)
    if [ -n "$unexpected" ]; then
        echo "FAIL: the program printed:" >&2
        echo "$unexpected" >&2
        return 1
    fi
}

# Prints the loaded libraries of the program started last whose paths match the extended
# regular expression PATTERN, each once.
#   e2e_loaded PATTERN
e2e_loaded() {
    grep -oE "$1" "/proc/${e2e_pids[-1]}/maps" | sort -u || true
}

# Starts a program and waits for its main window, titled TITLE. Sets `main` to its id
# and, given the height of its client area, `menu` to the menu bar's height above it.
#   e2e_open_main BINARY TITLE [CLIENT_HEIGHT]
e2e_open_main() {
    local binary=$1 title=$2 client_height=${3:-} width height
    e2e_start_program "$binary"
    main=$(e2e_wait_window "$title")
    read -r width height < <(e2e_window_size "$main")
    if [ -n "$client_height" ]; then
        menu=$((height - client_height))
        echo "main window ${width}x${height}: a menu bar of $menu over the client area"
    fi
}

# The ids of the mapped windows with exactly this title, one a line; under a window
# manager those it manages (_NET_CLIENT_LIST) only, not the frames it gives them, which
# may carry the same title (mutter 44 and later draw them in windows of their own).
e2e_find_windows() {
    local ids managed
    ids=$(xdotool search --onlyvisible --name "^$(printf '%s' "$1" | sed 's/[.[\*^$|()+?{]/\\&/g')\$" 2>/dev/null) ||
        return 0
    managed=$(xprop -root _NET_CLIENT_LIST 2>/dev/null | sed -n 's/.*window id # //p' | tr -d ',' | xargs -r -n 1 printf '%d\n' 2>/dev/null)
    if [ -z "$managed" ]; then
        echo "$ids"
    else
        grep -Fxf <(echo "$managed") <<<"$ids" || true
    fi
}

# Runs a command again every tenth of a second until it succeeds or patience runs out.
e2e_until() {
    for _ in $(seq 1 "$e2e_patience"); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# Waits, as long as it takes, until the README's run command started in the background as
# PID (a child of this shell) has set up, built and replaced itself with PROGRAM. When it
# ends first, says so with the end of its LOG and fails.
#   e2e_wait_run_command PID PROGRAM LOG
e2e_wait_run_command() {
    local pid=$1 program=$2 log=$3 status
    until [[ "$(readlink "/proc/$pid/exe" 2>/dev/null)" == */"$program" ]]; do
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid" && status=0 || status=$?
            echo "FAIL: scripts/run.sh $program ended with status $status before starting the program:"
            tail -n 60 "$log"
            return 1
        fi
        sleep 0.2
    done
}

# Waits for a mapped window with exactly this title that has painted itself (more
# than one colour on the screen); prints its id.
e2e_wait_window() {
    local title=$1 id=""
    for _ in $(seq 1 "$e2e_patience"); do
        [ -n "$id" ] || id=$(e2e_find_windows "$title" | head -n 1)
        if [ -n "$id" ] && e2e_painted "$id"; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    if [ -n "$id" ]; then
        echo "FAIL: the window titled '$title' was mapped but never painted" >&2
    else
        echo "FAIL: no window titled '$title' was mapped" >&2
    fi
    e2e_list_windows >&2
    return 1
}

e2e_painted() {
    local x y w h
    read -r x y w h < <(e2e_window_geometry "$1") || return 1
    [ "$(e2e_on_screen import -window root -crop "${w}x${h}+${x}+${y}" +repage -format %k info: 2>/dev/null)" -gt 1 ]
}

# Lists the mapped windows with their titles and geometry, to show what the screen held.
e2e_list_windows() {
    local id title
    echo "mapped windows:"
    for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
        title=$(xdotool getwindowname "$id")
        echo "  $id '$title' at $(e2e_window_geometry "$id")"
    done
}

# Waits until no mapped window has this title.
e2e_wait_gone() {
    local title=$1
    e2e_until e2e_none_titled "$title" && return 0
    echo "FAIL: the window titled '$title' is still mapped" >&2
    e2e_list_windows >&2
    return 1
}

e2e_none_titled() {
    [ -z "$(e2e_find_windows "$1")" ]
}

e2e_has_window() {
    [ -n "$(e2e_find_windows "$1")" ]
}

# Prints "WIDTH HEIGHT" of a window as the X server has it.
e2e_window_size() {
    xwininfo -id "$1" | awk '/^  Width:/ {w=$2} /^  Height:/ {h=$2} END {print w, h}'
}

# Prints "X Y WIDTH HEIGHT": the window's place on the screen and its size.
e2e_window_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
                              /^  Width:/ {w=$2} /^  Height:/ {h=$2} END {print x, y, w, h}'
}

# Presses and releases the left button at X,Y inside the window, with the pointer
# moved there first as a user's hand would.
e2e_click() {
    local id=$1 x=$2 y=$3 left top
    read -r left top _ < <(e2e_window_geometry "$id")
    e2e_move_pointer $((left + x)) $((top + y))
    e2e_on_screen xdotool click 1
}

# Runs a command on the screen's display (e2e_screen): where input goes and pixels are read.
e2e_on_screen() {
    DISPLAY=$e2e_screen "$@"
}

# Types KEY (an xdotool key name) into the window with this id, given the focus first.
e2e_key() {
    e2e_focus "$1"
    e2e_on_screen xdotool key "$2"
}

# Gives the window the keyboard focus. Under a window manager the window that shows
# itself has it already; a bare X server gives it to none.
e2e_focus() {
    e2e_wm_running || xdotool windowfocus --sync "$1"
}

# Moves the pointer to the screen's corner, where it hovers over nothing.
e2e_park_pointer() {
    e2e_move_pointer 0 0
}

# Moves the pointer to X,Y of the screen and waits until it is there. (xdotool's --sync
# waits for a motion, which never comes when the pointer is already in place.)
e2e_move_pointer() {
    [ "$(e2e_on_screen xdotool getmouselocation | awk '{print $1, $2}')" = "x:$1 y:$2" ] ||
        e2e_on_screen xdotool mousemove --sync "$1" "$2"
}

# Writes FILE (PNG): the window as the screen shows it, cut from a shot of the whole screen.
e2e_window_shot() {
    local id=$1 file=$2 x y w h
    read -r x y w h < <(e2e_window_geometry "$id")
    e2e_on_screen import -window root -crop "${w}x${h}+${x}+${y}" +repage "$file"
}

# Counts, in the part GEOMETRY (WxH+X+Y) of a picture, the pixels within a small
# distance of COLOUR. With GRID (CxR), cuts the part into CxR equal cells and prints
# one line per cell in row order: the count and a signature of where those pixels lie.
e2e_colour_count() {
    local file=$1 geometry=$2 colour=$3 grid=${4:-}
    local cut=()
    [ -n "$grid" ] && cut=(-crop "${grid}@" +repage)
    convert "$file" -crop "$geometry" +repage "${cut[@]}" \
        -fuzz 12% -fill white +opaque "$colour" -fill black -opaque "$colour" \
        -format '%[fx:round(w*h*(1-mean))] %#\n' info:
}

# The height of the window's menu bar, read from its pixels: the bar ends with a dark
# line right above the client area. Scans a column at the right, clear of the menu titles.
e2e_menu_bar_height() {
    local id=$1 w
    e2e_window_shot "$id" "$e2e_work/window.png"
    read -r w _ < <(e2e_window_size "$id")
    e2e_menu_bar_height_at "$e2e_work/window.png" 0 0 "$w"
}

# The same, read from a picture (a screenshot) in which the window's top-left corner
# lies at X,Y and which shows it WIDTH wide.
#   e2e_menu_bar_height_at FILE X Y WIDTH
e2e_menu_bar_height_at() {
    local file=$1 x=$2 y=$3 w=$4 line
    line=$(convert "$file" -crop "1x60+$((x + w - 4))+$y" +repage -colorspace gray -depth 8 txt:- |
        awk -F'[,:]' 'NR > 1 { split($0, p, "gray\\("); if (p[2] + 0 < 192) { print $2; exit } }')
    if [ -z "$line" ]; then
        echo "FAIL: no menu bar found at the top of the window at $x,$y" >&2
        return 1
    fi
    echo $((line + 1))
}

# Prints "LEFT RIGHT TOP BOTTOM": the widths of the frame the window manager drew around
# the window (_NET_FRAME_EXTENTS), all 0 where nothing frames it.
e2e_frame_extents() {
    local extents
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ',')
    echo "${extents:-0 0 0 0}"
}

# Prints "X Y WIDTH HEIGHT" of the window with its frame: where a user sees it on the screen.
e2e_outer_geometry() {
    local x y w h left right top bottom
    read -r x y w h < <(e2e_window_geometry "$1")
    read -r left right top bottom < <(e2e_frame_extents "$1")
    echo $((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))
}

# True when the window manager holds the window in the full-screen state.
e2e_is_fullscreen() {
    [[ " $(e2e_window_property "$1" _NET_WM_STATE | xargs) " == *" _NET_WM_STATE_FULLSCREEN "* ]]
}

# Prints the id of the window this one is transient for (WM_TRANSIENT_FOR), if any.
e2e_transient_for() {
    local id
    id=$(xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null | sed -n 's/.*window id # //p')
    [ -z "$id" ] || printf '%d\n' "$id"
}

# Prints the ids of the windows the window manager stacks, the bottom one first
# (_NET_CLIENT_LIST_STACKING); the panel is not among them.
e2e_stacking() {
    local id
    xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | sed -n 's/.*window id # //p' | tr -d ',' | tr ' ' '\n' |
        while read -r id; do
            [ -n "$id" ] || continue
            id=$(printf '%d' "$id")
            [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "e2e panel" ] || echo "$id"
        done
}

e2e_title_of() {
    xdotool getwindowname "$1" 2>/dev/null
}

# Prints the id of the window the window manager made active (_NET_ACTIVE_WINDOW), if any.
e2e_active_window() {
    local id
    id=$(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | sed -n 's/.*window id # //p')
    [ -z "$id" ] || [ "$((id))" -eq 0 ] || printf '%d\n' "$id"
}

# Prints the values of the window's property NAME as xprop gives them, one a line.
e2e_window_property() {
    xprop -id "$1" "$2" 2>/dev/null | sed -n 's/.*= //p' | tr -d ',' | tr ' ' '\n' | grep -v '^$' || true
}

# Fails unless a window of W by H pixels is WIDTH by HEIGHT, or, with MENU, WIDTH wide and
# taller than HEIGHT (its client area) by a menu bar a line of text high.
#   e2e_check_size W H WIDTH HEIGHT [MENU]
e2e_check_size() {
    local w=$1 h=$2 width=$3 height=$4 menu=${5:-} bar
    [ "$w" -eq "$width" ] || { echo "FAIL: width $w, expected $width"; return 1; }
    if [ -n "$menu" ]; then
        bar=$((h - height))
        if [ "$bar" -lt 15 ] || [ "$bar" -gt 40 ]; then
            echo "FAIL: height $h leaves $bar pixels for the menu bar over a client height of $height"
            return 1
        fi
    elif [ "$h" -ne "$height" ]; then
        echo "FAIL: height $h, expected $height"
        return 1
    fi
}

# shellcheck source-path=SCRIPTDIR source=desktops.sh
. "$(dirname "${BASH_SOURCE[0]}")/desktops.sh"
# shellcheck source-path=SCRIPTDIR source=modal.sh
. "$(dirname "${BASH_SOURCE[0]}")/modal.sh"
