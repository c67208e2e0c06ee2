#!/usr/bin/env bash
# Pixora's photo on Wayland, the whole way as a user takes it: the real binary as a client
# of weston, whose X11 backend (in a window filling a private Xvfb screen) gives it a seat
# that xdotool drives; weston's headless backend has no input devices at all. Foto, the
# shutter's OK, "Ver fotografia" once the bar is full, about 20 s later; the picture must
# then be full-screen: covering the whole output, on a layer above weston's panel. A key
# that types a character closes it. Pixora prints nothing all the while.
# Slow by its nature: the progress window cannot be hurried.
#   wayland_pixora_photo.sh BINARY
set -euo pipefail
binary=$1
# shellcheck source-path=SCRIPTDIR source=wsession.sh
. "$(dirname "$0")/wsession.sh"

wl_start x11
# Weston's output fills the X screen from its top-left corner, so output and screen
# coordinates are the same.
read -r wx wy _ < <(xwininfo -root -children | awk '/"Weston Compositor/ { split($NF, p, "+"); print p[2], p[3] }')
[ "$wx $wy" = "0 0" ] || { echo "FAIL: weston's output lies at $wx,$wy of the X screen"; exit 1; }

# Clicks at X,Y of the output. Weston's X11 backend takes up the X pointer's place only
# once it has seen it move into its window: a pointer that starts inside it leaves weston's
# own at the output's corner, where a click opens the panel's terminal. So the pointer goes
# by the corner first, and the click waits until weston's cursor covers the spot.
click_at() {
    xdotool mousemove --sync 0 0
    xdotool mousemove --sync "$1" "$2"
    e2e_until wl_cursor_covers "$1" "$2" || { echo "FAIL: weston's pointer did not follow to $1,$2"; exit 1; }
    xdotool click 1
}

wl_cursor_covers() {
    wl_scene | awk -v x="$1" -v y="$2" '
        /role wl_pointer-cursor/ { cursor = 1; next }
        cursor && /^\t\tposition:/ { gsub(/[(),]/, ""); found = $2 <= x && x <= $5 && $3 <= y && y <= $6; exit }
        END { exit !found }'
}

wl_start_program "$binary"
read -r _ _ _ _ _ mx my mx2 _ < <(wl_wait_view "Pixora")
menu_found() {
    import -window root "$e2e_work/screen.png" &&
        menu=$(e2e_menu_bar_height_at "$e2e_work/screen.png" "$mx" "$my" $((mx2 - mx)) 2>/dev/null) &&
        [ "$menu" -ge 15 ] && [ "$menu" -le 40 ]
}
e2e_until menu_found || { echo "FAIL: no menu bar of a line's height at the top of the main window"; exit 1; }
echo "main window at $mx,$my: a menu bar of $menu over the client area"

# Foto, 57x27, lies at 16,16 of the lower panel, under the 102-high upper panel.
click_at $((mx + 16 + 28)) $((my + menu + 102 + 16 + 13))
read -r _ _ _ _ _ sx sy sx2 sy2 < <(wl_wait_view "Tomando foto....")
echo "Foto opened 'Tomando foto....', $((sx2 - sx))x$((sy2 - sy))"
# OK, 104x24, lies at 34,37 of the 65-high panel at the bottom of the dialog.
click_at $((sx + 34 + 52)) $((sy + 189 + 37 + 12))
read -r _ _ _ _ _ px py _ < <(e2e_patience=200 wl_wait_view "Progreso")
echo "the shutter played and opened the progress window"

# "Ver fotografia", 75x23 at 126,60, shows its caption in black once it is enabled. Read
# twice a second: reading the screen holds up weston and with it the progress window.
ready() {
    sleep 0.4
    import -window root -crop "75x23+$((px + 126))+$((py + 60))" +repage "$e2e_work/button.png" &&
        [ "$(e2e_colour_count "$e2e_work/button.png" 75x23+0+0 '#000000' | awk '{print $1}')" -gt 20 ]
}
started=$SECONDS
e2e_patience=120 e2e_until ready || { echo "FAIL: 'Ver fotografia' was not enabled within 60 s"; exit 1; }
echo "'Ver fotografia' was enabled after $((SECONDS - started)) s"
click_at $((px + 126 + 37)) $((py + 60 + 11))

read -r layer x1 y1 x2 y2 _ < <(wl_wait_view "Fotografia")
panel=$(wl_panel_layer)
echo "the picture lies at $x1,$y1 -> $x2,$y2 in layer $layer; the panel's layer is $panel"
full_screen() {
    read -r layer x1 y1 x2 y2 _ < <(wl_view "Fotografia") &&
        [ "$x1 $y1 $x2 $y2" = "0 0 1280 1024" ] && (( layer > panel ))
}
e2e_until full_screen ||
    { echo "FAIL: the picture is not full-screen over the whole output and above the panel"; exit 1; }
echo "the picture covers the whole output, above the panel"

xdotool key a
wl_wait_gone "Fotografia"
[ -n "$(wl_view "Tomando foto....")" ] || { echo "FAIL: the shutter dialog did not come back"; exit 1; }
echo "a key closed the picture; the shutter dialog is back"
wl_check_quiet "$binary"
echo "PASS"
