# shellcheck shell=bash
# Sourced by xsession.sh: the desktops most people run, started on the private Xvfb for
# e2e_start_x, each in a session bus and a configuration folder of its own and with its
# desktop's environment and settings, as a login would give them:
#   mutter          GNOME's window manager on the X server, with the e2e panel;
#   kwin            KDE's window manager on the X server, with the e2e panel;
#   mutter-wayland  mutter as a Wayland compositor nested in the Xvfb, with its own
#                   Xwayland and the desktop portal, in GNOME's environment. Qt 6.4
#                   (Debian 12) has no frame of GNOME's style, so the programs choose X11
#                   there and run on that Xwayland in mutter's own frames; Qt 6.8 (Debian
#                   13) has one, and they are native Wayland clients in the frame Qt draws.
#                   E2E_PLATFORM=wayland makes them native Wayland clients under Qt 6.4 too,
#                   as a user may ask with QT_QPA_PLATFORM;
#   kwin-wayland    kwin as a Wayland compositor nested in the Xvfb, in KDE's environment:
#                   the programs are native Wayland clients, in kwin's frames.
# A nested compositor fills the Xvfb's screen from its top-left corner, so the Xvfb's
# pointer, keyboard and pixels are the compositor's (e2e_screen), one for one.
# Where the programs are Wayland clients, the X server knows nothing of their windows:
# the window facts then come from the compositor (KWin's scripting, mutter's own account
# of its windows) and from the programs' own Wayland requests (WAYLAND_DEBUG), through the
# same functions.
# Needs: mutter, xwayland, xdg-desktop-portal, xdg-desktop-portal-gtk, fonts-cantarell,
# kwin-x11, kwin-wayland, kwin-style-breeze, fonts-noto-core, dbus (scripts/setup.sh).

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
    export XDG_CONFIG_HOME="$e2e_work/config"
    case "$1" in
        mutter*) e2e_gnome_settings ;;
    esac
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

# What a GNOME session's settings daemon gives the programs and the frames, written where
# the desktop's parts read it when none runs: the title bar's buttons and the interface
# font of GTK 4 (mutter 44 and later draw their X11 frames with it, the title in bold),
# and the desktop portal's backend (Qt's frame on Wayland asks the portal for its buttons).
e2e_gnome_settings() {
    mkdir -p "$XDG_CONFIG_HOME/gtk-4.0" "$XDG_CONFIG_HOME/xdg-desktop-portal"
    printf '[Settings]\ngtk-decoration-layout=appmenu:close\ngtk-font-name=Cantarell 11\n' \
        >"$XDG_CONFIG_HOME/gtk-4.0/settings.ini"
    printf '[preferred]\ndefault=gtk\n' >"$XDG_CONFIG_HOME/xdg-desktop-portal/portals.conf"
}

# Starts the desktop portal with its GTK backend on the session bus, as GNOME's session
# does, and waits until it answers for its settings; where it is not installed, goes on
# without it unless Qt's frame needs it.
e2e_start_portal() {
    local portal=/usr/libexec/xdg-desktop-portal backend=/usr/libexec/xdg-desktop-portal-gtk
    if [ ! -x "$portal" ] || [ ! -x "$backend" ]; then
        # Qt 6.4 asks no portal for its frame: the desktop tests of Debian 12 run without.
        e2e_qt_has_gnome_frame || return 0
        echo "FAIL: xdg-desktop-portal and xdg-desktop-portal-gtk are needed for Qt's frame under GNOME on Wayland" >&2
        exit 1
    fi
    "$backend" >"$e2e_work/portal-gtk.log" 2>&1 &
    e2e_pids+=($!)
    "$portal" >"$e2e_work/portal.log" 2>&1 &
    e2e_pids+=($!)
    portal_ready() {
        dbus-send --session --print-reply --dest=org.freedesktop.portal.Desktop /org/freedesktop/portal/desktop \
            org.freedesktop.portal.Settings.Read string:org.gnome.desktop.wm.preferences string:button-layout \
            2>/dev/null | grep -q close
    }
    if ! e2e_until portal_ready; then
        echo "FAIL: the desktop portal gives no title bar buttons" >&2
        cat "$e2e_work/portal.log" "$e2e_work/portal-gtk.log" >&2
        exit 1
    fi
}

# True where Qt has a frame of GNOME's style for Wayland windows: the programs then stay
# native Wayland clients under GNOME on Wayland (toolkit/forms/platformstart.cpp).
e2e_qt_has_gnome_frame() {
    compgen -G "/usr/lib/*/qt6/plugins/wayland-decoration-client/*adwaita*" >/dev/null
}

e2e_wayland_socket=wayland-e2e

e2e_start_mutter_wayland() {
    local log="$e2e_work/mutter.log" xwayland
    export XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=wayland
    MUTTER_DEBUG=$e2e_mutter_topics MUTTER_DEBUG_DUMMY_MODE_SPECS=1280x1024 mutter --nested --wayland \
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
    e2e_start_portal
    if [ "${E2E_PLATFORM:-}" = wayland ]; then
        e2e_program_env=(QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1)
    elif e2e_qt_has_gnome_frame; then
        e2e_program_env=(WAYLAND_DEBUG=1)
        e2e_native_wayland=true
        e2e_use_mutter_facts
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
        holder=$(tr -d ' ' 2>/dev/null <"/tmp/.X$n-lock" || true)
        for _ in $(seq 1 30); do
            [ -n "$holder" ] && kill -0 "$holder" 2>/dev/null || break
            sleep 0.1
        done
        [ -n "$holder" ] && kill -0 "$holder" 2>/dev/null && continue
        rm -f "/tmp/.X$n-lock" "/tmp/.X11-unix/X$n"
    done
    e2e_xwayland_display=
}

# --- window facts from mutter, where the programs are its Wayland clients ---------------

# mutter's account of its windows, written to its log (e2e_start_mutter_wayland).
e2e_mutter_topics=focus,stack,geometry,window-ops

# Prints one line a window mutter stacks, bottom first:
#   ID TITLE X_Y_W_H FULLSCREEN FOCUSED
# apart by tabs, with the place and size of the window as mutter has it (for a window in
# a frame the program draws, the frame's visible part), from the last stack, geometry,
# features and focus mutter wrote to its log.
mutter_facts() {
    awk '
        function id(text) { match(text, /W[0-9]+ \(/); return substr(text, RSTART, RLENGTH - 2) }
        function caption(text) { sub(/.* W[0-9]+ \(/, "", text); sub(/\)( in move from .*|, input: .*| fullscreen = .*| *)$/, "", text); return text }
        / GEOMETRY: Constraining W[0-9]+ \(/ { current = id($0); title[current] = caption($0) }
        / GEOMETRY: info->current is .* after constrain_partially_onscreen/ && current != "" {
            r = $0; sub(/.* is /, "", r); sub(/ after.*/, "", r); gsub(/[,x]/, " ", r); rect[current] = r
        }
        / WINDOW_OPS: Window W[0-9]+ \(.*\) fullscreen = / {
            f = $0; sub(/.* fullscreen = /, "", f); full[id($0)] = (f + 0 == 1) ? "true" : "false"
        }
        / FOCUS: \* Focus --> / { focus = id($0) } # where it went, be it to a modal dialog instead
        / STACK: Bottom to top: *$/ { count = 0; listing = 1; next }
        listing && / STACK:   [0-9]+:[0-9]+ - W[0-9]+ \(/ { stack[++count] = id($0); title[id($0)] = caption($0); next }
        listing { listing = 0 }
        END {
            for (i = 1; i <= count; i++) {
                w = stack[i]
                print w "\t" title[w] "\t" rect[w] "\t" (w in full ? full[w] : "false") "\t" (w == focus ? "true" : "false")
            }
        }' "$e2e_work/mutter.log"
}

# The top-level windows the programs made, as e2e_wayland_parents has them, that are open.
mutter_open_windows() {
    e2e_wayland_parents | awk -F'\t' '$4 == 1'
}

# The same functions as xsession.sh's, answered by mutter and the programs' own requests.
# The frame Qt draws in GNOME's style has a 1-pixel border and a title bar of 38 pixels
# above the client area; a window without it has no frame.
e2e_use_mutter_facts() {
    e2e_find_windows() {
        mutter_facts | awk -F'\t' -v title="$1" '$2 == title { print $1 }'
    }
    e2e_frame_extents() {
        local title framed
        title=$(e2e_title_of "$1")
        framed=$(mutter_open_windows | awk -F'\t' -v t="$title" '$1 == t { f = $3 } END { print f }')
        if [ "$framed" != 1 ]; then
            echo 0 0 0 0
        elif [ "$(mutter_facts | awk -F'\t' -v id="$1" '$1 == id { print $3 }')" = "0 0 1280 1024" ]; then
            echo 0 0 38 0 # maximised: the title bar alone
        else
            echo 1 1 39 1
        fi
    }
    e2e_window_geometry() {
        local x y w h left right top bottom
        read -r x y w h < <(mutter_facts | awk -F'\t' -v id="$1" '$1 == id { print $3 }') || return 1
        read -r left right top bottom < <(e2e_frame_extents "$1")
        echo $((x + left)) $((y + top)) $((w - left - right)) $((h - top - bottom))
    }
    e2e_window_size() {
        e2e_window_geometry "$1" | awk '{ print $3, $4 }'
    }
    e2e_list_windows() {
        echo "windows mutter stacks, bottom first (id, title, frame, full screen, focused):"
        mutter_facts | sed 's/^/  /'
        echo "windows the programs opened (title, parent, framed, open):"
        e2e_wayland_parents | sed 's/^/  /'
    }
    e2e_wm_running() { true; }
    e2e_is_fullscreen() {
        [ "$(mutter_facts | awk -F'\t' -v id="$1" '$1 == id { print $4 }')" = true ]
    }
    e2e_transient_for() {
        local parent
        parent=$(e2e_wayland_parents | awk -F'\t' -v t="$(e2e_title_of "$1")" '$1 == t { p = $2 } END { print p }')
        [ -z "$parent" ] || e2e_find_windows "$parent" | tail -n 1
    }
    e2e_stacking() {
        mutter_facts | awk -F'\t' '{ print $1 }'
    }
    e2e_title_of() {
        mutter_facts | awk -F'\t' -v id="$1" '$1 == id { print $2 }'
    }
    e2e_active_window() {
        mutter_facts | awk -F'\t' '$5 == "true" { print $1 }'
    }
    e2e_focus() { :; }
    # mutter takes a window away with its program.
    e2e_close() { :; }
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
#   STACK ID CAPTION FX_FY_FW_FH CX_CY_CW_CH TRANSIENT_FOR_ID MODAL FULLSCREEN PID ACTIVE
# apart by tabs (a title may hold any other character), where _ stands for a space
# with the frame's geometry (F) and the client area's (C). Run as a KWin script, whose
# print() goes to kwin's log.
kwin_facts() {
    local token
    token=$(kwin_token)
    kwin_script "$token" '
function rect(r) { return Math.round(r.x) + " " + Math.round(r.y) + " " + Math.round(r.width) + " " + Math.round(r.height); }
var list = workspace.windowList ? workspace.windowList() : workspace.clientList();
for (var i = 0; i < list.length; i++) {
    var w = list[i];
    if (w.hidden) continue; // unmapped: a hidden dialog, or one whose program has gone
    print("'"$token"'|" + [w.stackingOrder, w.internalId, w.caption, rect(w.frameGeometry), rect(w.bufferGeometry),
                       w.transientFor ? w.transientFor.internalId : "", w.modal, w.fullScreen, w.pid, w.active].join("\t"));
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
        echo "windows kwin manages, bottom first (stack, id, title, frame, client, transient for, modal, full screen, pid, active):"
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
    e2e_active_window() {
        kwin_facts | awk -F'\t' '$10 == "true" { print $2 }'
    }
    e2e_focus() { :; }
    # Closes the window as its close box does.
    e2e_close() {
        kwin_script "$(kwin_token)" "
var list = workspace.windowList ? workspace.windowList() : workspace.clientList();
for (var i = 0; i < list.length; i++) { if (list[i].internalId == '$1') list[i].closeWindow(); }" >/dev/null
    }
}
