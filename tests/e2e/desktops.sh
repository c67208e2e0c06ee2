# shellcheck shell=bash
# Sourced by xsession.sh: the desktops most people run, started on the private Xvfb for
# e2e_start_x, each in a session bus of its own and with its desktop's environment:
#   mutter          GNOME's window manager on the X server, with the e2e panel;
#   kwin            KDE's window manager on the X server, with the e2e panel;
#   mutter-wayland  mutter as a Wayland compositor nested in the Xvfb, with its own
#                   Xwayland, in GNOME's environment: the programs choose X11 there, and run
#                   on that Xwayland in mutter's own frames. E2E_PLATFORM=wayland makes them
#                   native Wayland clients, as a user may ask with QT_QPA_PLATFORM;
#   kwin-wayland    kwin as a Wayland compositor nested in the Xvfb, in KDE's environment:
#                   the programs are native Wayland clients, in kwin's frames.
# A nested compositor fills the Xvfb's screen from its top-left corner, so the Xvfb's
# pointer, keyboard and pixels are the compositor's (e2e_screen), one for one.
# Where the programs are Wayland clients, the X server knows nothing of their windows:
# the window facts then come from the compositor (KWin's scripting) and from the
# programs' own Wayland requests (WAYLAND_DEBUG), through the same functions.
# Needs: mutter, xwayland, kwin-x11, kwin-wayland, kwin-style-breeze, dbus (scripts/setup.sh).

# Starts a private session bus, as a login gives one (mutter and kwin need it).
e2e_start_session_bus() {
    local out
    out=$(dbus-daemon --session --fork --print-address=1 --print-pid=1 2>/dev/null) ||
        { echo "FAIL: no session bus" >&2; exit 1; }
    DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$out")
    export DBUS_SESSION_BUS_ADDRESS
    e2e_pids+=("$(sed -n 2p <<<"$out")")
}

# Starts the desktop NAME (above) on the Xvfb that e2e_start_x has just started.
e2e_start_desktop() {
    e2e_start_session_bus
    case "$1" in
        mutter)
            export XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=x11
            e2e_start_window_manager "${E2E_PANEL_HEIGHT:-40}" mutter --x11 --replace --sm-disable
            ;;
        kwin)
            export XDG_CURRENT_DESKTOP=KDE XDG_SESSION_TYPE=x11
            e2e_start_window_manager "${E2E_PANEL_HEIGHT:-40}" kwin_x11 --replace
            ;;
        mutter-wayland) e2e_start_mutter_wayland ;;
        kwin-wayland) e2e_start_kwin_wayland ;;
    esac
}

e2e_wayland_socket=wayland-e2e

e2e_start_mutter_wayland() {
    local log="$e2e_work/mutter.log" xwayland
    export XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=wayland
    MUTTER_DEBUG_DUMMY_MODE_SPECS=1280x1024 mutter --nested --wayland \
        --wayland-display="$e2e_wayland_socket" >"$log" 2>&1 &
    e2e_pids+=($!)
    # mutter starts its Xwayland on the first free display and says which.
    xwayland_ready() {
        xwayland=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$log") && [ -n "$xwayland" ] &&
            compgen -G "$XDG_RUNTIME_DIR/.mutter-Xwaylandauth.*" >/dev/null &&
            [ -S "$XDG_RUNTIME_DIR/$e2e_wayland_socket" ]
    }
    if ! e2e_until xwayland_ready; then
        echo "FAIL: mutter did not start as a Wayland compositor with its Xwayland" >&2
        cat "$log" >&2
        exit 1
    fi
    e2e_xwayland_display=$xwayland
    export WAYLAND_DISPLAY=$e2e_wayland_socket DISPLAY=$xwayland
    XAUTHORITY=$(compgen -G "$XDG_RUNTIME_DIR/.mutter-Xwaylandauth.*" | head -n 1)
    export XAUTHORITY
    if ! e2e_until e2e_wm_running; then
        echo "FAIL: mutter manages no windows on its Xwayland $xwayland" >&2
        exit 1
    fi
    if [ "${E2E_PLATFORM:-}" = wayland ]; then
        e2e_program_env=(QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1)
    fi
}

e2e_start_kwin_wayland() {
    local log="$e2e_work/kwin.log"
    export XDG_CURRENT_DESKTOP=KDE XDG_SESSION_TYPE=wayland
    # The installed kwin_wayland carries a file capability (to raise its own limits) that
    # execve refuses in a container; a copy carries none. Its Qt platform plugin serves
    # only a program of that name.
    mkdir -p "$e2e_work/kwin"
    cp /usr/bin/kwin_wayland "$e2e_work/kwin/kwin_wayland"
    KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 "$e2e_work/kwin/kwin_wayland" --x11-display "$DISPLAY" \
        --width 1280 --height 1024 --socket "$e2e_wayland_socket" \
        --no-lockscreen --no-global-shortcuts --no-kactivities >"$log" 2>&1 &
    e2e_pids+=($!)
    kwin_ready() {
        [ -S "$XDG_RUNTIME_DIR/$e2e_wayland_socket" ] &&
            xwininfo -root -children 2>/dev/null | grep -q '"KDE Wayland Compositor' &&
            kwin_facts >/dev/null
    }
    if ! e2e_until kwin_ready; then
        echo "FAIL: kwin did not start as a Wayland compositor" >&2
        cat "$log" >&2
        exit 1
    fi
    export WAYLAND_DISPLAY=$e2e_wayland_socket
    # The X server is only the compositor's screen: no program may open a window there.
    e2e_program_env=(-u DISPLAY WAYLAND_DEBUG=1)
    e2e_native_wayland=true
    e2e_use_kwin_facts
}

# mutter leaves the lock files and sockets of its Xwayland's two displays behind when it is
# stopped: they go with it, once the Xwayland that holds them has ended too (it ends a
# moment after mutter), unless a live server still holds them.
e2e_desktop_cleanup() {
    local number=${e2e_xwayland_display#:} n holder
    [ -n "$number" ] || return 0
    for n in "$number" $((number + 1)); do
        holder=$(tr -d ' ' <"/tmp/.X$n-lock" 2>/dev/null || true)
        for _ in $(seq 1 30); do
            [ -n "$holder" ] && kill -0 "$holder" 2>/dev/null || break
            sleep 0.1
        done
        [ -n "$holder" ] && kill -0 "$holder" 2>/dev/null && continue
        rm -f "/tmp/.X$n-lock" "/tmp/.X11-unix/X$n"
    done
    e2e_xwayland_display=
}

# --- window facts from KWin, where the programs are its Wayland clients ---------------

# A name for one run of a script, never used before: most calls run in a subshell of
# their own, where a counter would not count.
kwin_token() {
    echo "e2e${BASHPID}x${RANDOM}${RANDOM}"
}

# Runs the JavaScript SOURCE as a KWin script; what it prints with print() goes to kwin's
# log, and is printed here from the lines that begin with the script's own TOKEN and a
# bar, until one says "TOKEN|end".
#   kwin_script TOKEN SOURCE
kwin_script() {
    local token=$1 script="$e2e_work/$1.js" log="$e2e_work/kwin.log"
    printf '%s\nprint("%s|end");\n' "$2" "$token" >"$script"
    dbus-send --session --print-reply --dest=org.kde.KWin /Scripting \
        org.kde.kwin.Scripting.loadScript string:"$script" string:"$token" >/dev/null 2>&1 || return 1
    dbus-send --session --print-reply --dest=org.kde.KWin /Scripting org.kde.kwin.Scripting.start \
        >/dev/null 2>&1 || return 1
    for _ in $(seq 1 50); do
        grep -aq "js: $token|end" "$log" && break
        sleep 0.02
    done
    dbus-send --session --print-reply --dest=org.kde.KWin /Scripting org.kde.kwin.Scripting.unloadScript \
        string:"$token" >/dev/null 2>&1 || true
    rm -f "$script"
    grep -aq "js: $token|end" "$log" || return 1
    grep -a "js: $token|" "$log" | sed "s/^js: $token|//" | { grep -v '^end$' || true; }
}

# Prints one line a window kwin manages, top of the stack last:
#   STACK ID CAPTION FX_FY_FW_FH CX_CY_CW_CH TRANSIENT_FOR_ID MODAL FULLSCREEN PID
# apart by tabs (a title may hold any other character), where _ stands for a space
# with the frame's geometry (F) and the client area's (C). Run as a KWin script, whose
# print() goes to kwin's log.
kwin_facts() {
    local token
    token=$(kwin_token)
    kwin_script "$token" '
function rect(r) { return Math.round(r.x) + " " + Math.round(r.y) + " " + Math.round(r.width) + " " + Math.round(r.height); }
var list = workspace.clientList();
for (var i = 0; i < list.length; i++) {
    var w = list[i];
    if (w.hidden) continue; // unmapped: a hidden dialog, or one whose program has gone
    print("'"$token"'|" + [w.stackingOrder, w.internalId, w.caption, rect(w.frameGeometry), rect(w.bufferGeometry),
                       w.transientFor ? w.transientFor.internalId : "", w.modal, w.fullScreen, w.pid].join("\t"));
}' | sort -u | sort -t$'\t' -k1,1n
}

# The same functions as xsession.sh's, answered by kwin.
e2e_use_kwin_facts() {
    e2e_find_windows() {
        kwin_facts | awk -F'\t' -v title="$1" '$3 == title { print $2 }'
    }
    e2e_window_geometry() {
        kwin_facts | awk -F'\t' -v id="$1" '$2 == id { print $5 }'
    }
    e2e_window_size() {
        e2e_window_geometry "$1" | awk '{ print $3, $4 }'
    }
    e2e_frame_extents() {
        kwin_facts | awk -F'\t' -v id="$1" '$2 == id {
            split($4, f, " "); split($5, c, " ")
            print c[1] - f[1], (f[1] + f[3]) - (c[1] + c[3]), c[2] - f[2], (f[2] + f[4]) - (c[2] + c[4]) }'
    }
    e2e_list_windows() {
        echo "windows kwin manages, bottom first (stack, id, title, frame, client, transient for, modal, full screen, pid):"
        kwin_facts | sed 's/^/  /'
    }
    e2e_wm_running() { true; }
    e2e_is_fullscreen() {
        [ "$(kwin_facts | awk -F'\t' -v id="$1" '$2 == id { print $8 }')" = true ]
    }
    e2e_transient_for() {
        kwin_facts | awk -F'\t' -v id="$1" '$2 == id { print $6 }'
    }
    e2e_stacking() {
        kwin_facts | awk -F'\t' '{ print $2 }'
    }
    e2e_title_of() {
        kwin_facts | awk -F'\t' -v id="$1" '$2 == id { print $3 }'
    }
    e2e_focus() { :; }
    # Closes the window as its close box does.
    e2e_close() {
        kwin_script "$(kwin_token)" "
var list = workspace.clientList();
for (var i = 0; i < list.length; i++) { if (list[i].internalId == '$1') list[i].closeWindow(); }" >/dev/null
    }
}
