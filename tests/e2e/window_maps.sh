#!/usr/bin/env bash
# Starts a real program under Xvfb and checks that its main window maps with the
# expected title, size and place, asks for the expected title bar boxes, and that
# starting loaded neither the sound system (it is loaded at the first sound) nor image
# format plugins for formats the program has none of. Under a window manager the size and
# place are read with its frame, and the actions it allows are checked too.
#   window_maps.sh BINARY TITLE (client|outer) WIDTH HEIGHT LEFT TOP (close|all) [menu]
# client: WIDTH and HEIGHT are the client area's, and with menu the window may be taller
# by a menu bar; outer: they are the window's with its frame. LEFT and TOP place the
# outer top-left corner. close: a close box only; all: minimise, maximise and close boxes.
set -euo pipefail
binary=$1 title=$2 sizing=$3 width=$4 height=$5 left=$6 top=$7 boxes=$8 menu=${9:-}
# shellcheck source-path=SCRIPTDIR source=xsession.sh
. "$(dirname "$0")/xsession.sh"

e2e_start_x
e2e_start_program "$binary"
id=$(e2e_wait_window "$title")
read -r w h < <(e2e_window_size "$id")
read -r x y ow oh < <(e2e_outer_geometry "$id")
echo "window '$title': client ${w}x${h}, with its frame ${ow}x${oh} at $x,$y" \
    "(frame $(e2e_frame_extents "$id"))"

if [ "$sizing" = outer ]; then
    w=$ow h=$oh
fi
e2e_check_size "$w" "$h" "$width" "$height" "$menu"
if [ "$x" -ne "$left" ] || [ "$y" -ne "$top" ]; then
    echo "FAIL: the window lies at $x,$y, expected $left,$top"
    exit 1
fi

# What the program asks of any window manager: _MOTIF_WM_HINTS is flags, functions,
# decorations; minimise and maximise are 0x08 and 0x10 among the functions, 0x20 and
# 0x40 among the decorations; close is 0x20 among the functions.
mapfile -t motif < <(e2e_window_property "$id" _MOTIF_WM_HINTS)
[ "${#motif[@]}" -ge 3 ] || { echo "FAIL: the window sets no _MOTIF_WM_HINTS"; exit 1; }
functions=${motif[1]} decorations=${motif[2]}
echo "_MOTIF_WM_HINTS functions $functions, decorations $decorations"
min_max_functions=$((functions & 0x18)) min_max_boxes=$((decorations & 0x60))
case "$boxes" in
    close) (( min_max_functions == 0 && min_max_boxes == 0 && (functions & 0x20) != 0 )) ;;
    all) (( min_max_functions == 0x18 && min_max_boxes == 0x60 )) ;;
esac || { echo "FAIL: the window does not ask for the boxes '$boxes'"; exit 1; }

# What the window manager grants, where there is one. Openbox keeps minimising open to
# every window whatever its hints ask (and draws the boxes it ignores the hints about),
# so minimise is not looked for where only a close box is asked for.
if e2e_wm_running; then
    allowed=$(e2e_window_property "$id" _NET_WM_ALLOWED_ACTIONS | xargs)
    echo "_NET_WM_ALLOWED_ACTIONS: $allowed"
    has() { [[ " $allowed " == *" _NET_WM_ACTION_$1 "* ]]; }
    case "$boxes" in
        close) has CLOSE && ! has RESIZE && ! has MAXIMIZE_HORZ && ! has MAXIMIZE_VERT ;;
        all) has CLOSE && has RESIZE && has MAXIMIZE_HORZ && has MAXIMIZE_VERT && has MINIMIZE ;;
    esac || { echo "FAIL: the window manager's actions do not match the boxes '$boxes'"; exit 1; }
fi

sleep 0.5 # the window is drawn
# A program with sounds in its working folder loads the sound system right after its first
# paint, on a thread of its own, so that its first sound is prompt; one without never loads
# it. (An installed program's command enters the data folder before it starts the program.)
sound_system='libtoolkit_sound[^/]*|libpulse[^/]*|libsndfile[^/]*|'
if compgen -G "/proc/${e2e_pids[-1]}/cwd/*.wav" >/dev/null; then sound_system=''; fi
unneeded=$(e2e_loaded "${sound_system}imageformats/lib(qtiff|qwebp|qsvg|qicns|qtga|qwbmp|qmng|qico)\.so")
if [ -n "$unneeded" ]; then
    echo "FAIL: starting loaded libraries it does not need yet:" $unneeded
    exit 1
fi
echo "PASS"
