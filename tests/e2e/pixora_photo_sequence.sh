#!/usr/bin/env bash
# Pixora's photo, the whole way as a user takes it, in the real binary under Xvfb: the main
# window has its laid-out size; Foto opens the shutter dialog "Tomando foto...." (a window
# of its own with its own size, its title whole); its OK plays the shutter and opens the
# progress window, whose "Ver fotografia" answers once the bar is full, about 20 s later;
# the picture then covers the whole screen, a panel included, until a key that types a
# character closes it, back to the shutter dialog.
# Each window stays over the one that opened it (e2e_check_modal): no window is moved
# out of the way for the next click to land.
# With "minimised", the user minimises the progress window as soon as it opens and restores
# it once the bar would be full: the bar has gone on filling out of sight, and the button
# answers at once, not 20 s later. That wants a window manager to minimise the window.
# Slow by its nature: the progress window cannot be hurried, so one run checks every step.
#   pixora_photo_sequence.sh BINARY [minimised]
set -euo pipefail
binary=$1
variant=${2:-}
# shellcheck source-path=SCRIPTDIR source=xsession.sh
. "$(dirname "$0")/xsession.sh"

e2e_start_x
e2e_open_main "$binary" "Pixora"

# The menu bar is read from the screen (the window's height is fixed, not its client's),
# once the window has painted it.
menu_found() {
    menu=$(e2e_menu_bar_height "$main" 2>/dev/null) && [ "$menu" -ge 15 ] && [ "$menu" -le 40 ]
}
e2e_until menu_found || { echo "FAIL: no menu bar of a line's height at the top of the main window"; exit 1; }
echo "main window: a menu bar of $menu over the client area"

# The main window is 546 by 410 with its frame, where the program knows the frame: on X11,
# and in a frame Qt draws. Where the compositor draws one the program cannot measure (kwin
# on Wayland), the client area is never smaller than under Windows 10's frame of a window
# of one size: 7 pixels on each side and below, 30 above. (The Windows build's frame, which
# Wine draws, is the Windows tests' to measure.)
read -r _ _ ow oh < <(e2e_outer_geometry "$main")
read -r cw ch < <(e2e_window_size "$main")
echo "main window ${ow}x${oh} with its frame, its client area ${cw}x${ch}"
if [ -n "${E2E_LAUNCHER:-}" ]; then
    :
elif [ "${E2E_DESKTOP:-bare}" = kwin-wayland ]; then
    if [ "$cw" -lt $((546 - 14)) ] || [ "$ch" -lt $((410 - 37)) ]; then
        echo "FAIL: the main window's client area is ${cw}x${ch}, smaller than 546x410 in a frame of Windows'"
        exit 1
    fi
elif [ "$ow" -ne 546 ] || [ "$oh" -ne 410 ]; then
    echo "FAIL: the main window is ${ow}x${oh} with its frame, expected 546x410"
    exit 1
fi

if e2e_has_window "Tomando foto...."; then
    echo "FAIL: the shutter dialog is open before Foto is clicked"
    exit 1
fi
# Foto, 57x27, lies at 16,16 of the lower panel, under the 102-high upper panel.
e2e_click "$main" $((16 + 28)) $((menu + 102 + 16 + 13))
shutter=$(e2e_wait_window "Tomando foto....")
[ "$shutter" != "$main" ] || { echo "FAIL: the shutter dialog is the main window"; exit 1; }
e2e_check_modal "$shutter" "$main" || exit 1
# Its client area is as laid out, 188 by 254, but where its frame could not show its
# title whole: it is then made just wide enough for it.
read -r w h < <(e2e_window_size "$shutter")
echo "window 'Tomando foto....' ${w}x${h}"
if [ "$w" -lt 188 ] || [ "$h" -ne 254 ]; then
    echo "FAIL: the shutter dialog is ${w}x${h}, expected 188x254 or wider for its title"
    exit 1
fi

# OK, 104x24, lies at 34,37 of the 65-high panel at the bottom of the dialog.
e2e_click "$shutter" $((34 + 52)) $((189 + 37 + 12))
progress=$(e2e_wait_window "Progreso")
echo "the shutter played and opened the progress window"
# Borderless, it has no title to read; what matters is that it stays over the shutter
# dialog, whose frame would otherwise cover its button.
e2e_check_modal "$progress" "$shutter" untitled || exit 1
read -r px py _ < <(e2e_window_geometry "$progress")

# "Ver fotografia", 75x23 at 126,60, shows its caption in black once it is enabled;
# until then it is greyed. Only the button is read, twice a second: reading the screen
# holds up the X server, and with it the progress window's own drawing and timer. Black
# is counted inside the button's frame, which Windows draws black while it is disabled.
ready() {
    sleep 0.4
    e2e_on_screen import -window root -crop "75x23+$((px + 126))+$((py + 60))" +repage "$e2e_work/button.png" &&
        [ "$(e2e_colour_count "$e2e_work/button.png" 69x17+3+3 '#000000' | awk '{print $1}')" -gt 20 ]
}
e2e_click "$progress" $((126 + 37)) $((60 + 11))
# A nested compositor draws the pointer into the screen: it is kept off the button.
e2e_park_pointer
if e2e_has_window "Fotografia"; then
    echo "FAIL: 'Ver fotografia' showed the picture before the bar was full"
    exit 1
fi
started=$SECONDS
if [ "$variant" = minimised ]; then
    e2e_wm_running || { echo "FAIL: no window manager to minimise the progress window"; exit 1; }
    xdotool windowminimize --sync "$progress"
    minimised() {
        [[ " $(e2e_window_property "$progress" _NET_WM_STATE | xargs) " == *" _NET_WM_STATE_HIDDEN "* ]] &&
            e2e_none_titled "Progreso"
    }
    e2e_until minimised || { echo "FAIL: the progress window was not minimised"; exit 1; }
    echo "the progress window is minimised"
    # The bar fills in about 20 s; the window stays minimised a little longer.
    [ $((started + 22 - SECONDS)) -le 0 ] || sleep $((started + 22 - SECONDS))
    xdotool windowactivate --sync "$progress"
    e2e_has_window "Progreso" || { echo "FAIL: the progress window was not restored"; exit 1; }
    restored=$SECONDS
    echo "the progress window was restored after $((restored - started)) s"
fi
e2e_patience=120 e2e_until ready || { echo "FAIL: 'Ver fotografia' was not enabled within 60 s"; exit 1; }
echo "'Ver fotografia' was enabled after $((SECONDS - started)) s"
# Had the bar stopped while minimised, it would take 20 s more from the restoring.
if [ "$variant" = minimised ] && [ $((SECONDS - restored)) -gt 8 ]; then
    echo "FAIL: the bar stood still while the progress window was minimised"
    exit 1
fi
e2e_click "$progress" $((126 + 37)) $((60 + 11))
photo=$(e2e_wait_window "Fotografia")
echo "'Ver fotografia' opened the picture"

# The picture covers the screen, and where a panel reserves the bottom, the panel too.
read -r sw sh < <(e2e_on_screen xdpyinfo | awk '/dimensions:/ {split($2, s, "x"); print s[1], s[2]}')
covers_screen() {
    [ "$(e2e_outer_geometry "$photo")" = "0 0 $sw $sh" ]
}
if ! e2e_until covers_screen; then
    echo "FAIL: the picture lies at $(e2e_outer_geometry "$photo"), not over the whole ${sw}x${sh} screen"
    exit 1
fi
echo "the picture covers the ${sw}x${sh} screen"
e2e_check_parent "$photo" "$shutter" || exit 1
if e2e_wm_running; then
    e2e_is_fullscreen "$photo" ||
        { echo "FAIL: the window manager does not hold the picture in the full-screen state"; exit 1; }
    e2e_check_on_top "$photo" "when it opened" || exit 1
    # The panel is plain #FF00FF; over it, the picture shows.
    strip="${sw}x${E2E_PANEL_HEIGHT:-40}+0+$((sh - ${E2E_PANEL_HEIGHT:-40}))"
    over_panel() {
        e2e_on_screen import -window root "$e2e_work/screen.png" &&
            [ "$(e2e_colour_count "$e2e_work/screen.png" "$strip" '#FF00FF' | awk '{print $1}')" -eq 0 ]
    }
    e2e_until over_panel || { echo "FAIL: the panel shows over the picture"; exit 1; }
    echo "the picture lies over the panel"
fi

# A key that types a character closes the picture; the shutter dialog is back.
e2e_key "$photo" a
e2e_wait_gone "Fotografia"
e2e_has_window "Tomando foto...." || { echo "FAIL: the shutter dialog did not come back"; exit 1; }
echo "a key closed the picture; the shutter dialog is back"
e2e_expect_nothing_printed
echo "PASS"
