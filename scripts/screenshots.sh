#!/usr/bin/env bash
# Remakes the screenshots in docs/screenshots from the real programs: builds them, starts
# each under a private Xvfb, plays it with real mouse and key events through the X server
# to the state the picture shows, and cuts each picture to its window.
#   scripts/screenshots.sh [SET...]         builds in build/, as scripts/run.sh does; makes
#                                           the sets named (tilora, barnyx, pixora, gnome,
#                                           kde), all unless given
#   BUILD_DIR=folder scripts/screenshots.sh builds in another folder
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/setup.sh"
build=${BUILD_DIR:-$here/build}
cmake -S "$here" -B "$build" >/dev/null
cmake --build "$build" --target Tilora Barnyx Pixora -j"$(nproc)"

out="$here/docs/screenshots"
mkdir -p "$out"
# shellcheck source-path=SCRIPTDIR source=../tests/e2e/xsession.sh
. "$here/tests/e2e/xsession.sh"
# shellcheck source-path=SCRIPTDIR source=../tests/e2e/barnyxsquares.sh
. "$here/tests/e2e/barnyxsquares.sh"

fail() {
    echo "screenshots: $*" >&2
    e2e_list_windows >&2
    exit 1
}

# Puts the picture NAME made in the work folder into docs/screenshots. A picture whose
# pixels are unchanged is left as it is, so that a new run changes only what looks different.
keep() {
    local name=$1
    if [ -f "$out/$name" ] &&
        [ "$(compare -metric AE "$out/$name" "$e2e_work/$name" null: 2>&1)" = 0 ]; then
        echo "screenshots: docs/screenshots/$name is unchanged"
        return
    fi
    cp "$e2e_work/$name" "$out/$name"
    echo "screenshots: wrote docs/screenshots/$name ($(identify -format %wx%h "$out/$name"))"
}

# Writes docs/screenshots/NAME: the window with this id as the screen shows it, with the
# pointer out of the way and no time stamps in the file.
save() {
    local id=$1 name=$2
    e2e_park_pointer
    sleep 0.3
    e2e_window_shot "$id" "$e2e_work/shot.png"
    convert "$e2e_work/shot.png" -strip "$e2e_work/$name"
    keep "$name"
}

# Writes docs/screenshots/NAME: the part of the screen that shows the two windows with
# these ids, with their frames and a margin of the desktop around them.
save_pair() {
    local first=$1 second=$2 name=$3 x1 y1 w1 h1 x2 y2 w2 h2 left top right bottom
    read -r x1 y1 w1 h1 < <(e2e_outer_geometry "$first")
    read -r x2 y2 w2 h2 < <(e2e_outer_geometry "$second")
    left=$((x1 < x2 ? x1 : x2)) top=$((y1 < y2 ? y1 : y2))
    right=$((x1 + w1 > x2 + w2 ? x1 + w1 : x2 + w2)) bottom=$((y1 + h1 > y2 + h2 ? y1 + h1 : y2 + h2))
    e2e_park_pointer
    sleep 0.5
    e2e_on_screen import -window root -crop "$((right - left + 40))x$((bottom - top + 40))+$((left - 20))+$((top - 20))" \
        +repage -strip "$e2e_work/$name"
    keep "$name"
}

tilora() {
    e2e_start_x
    e2e_open_main "$build/bin/Tilora/Tilora" "Tilora" 335
    local hey good
    # Start (75x44 at 342,15 of the client area), confirmed with OK (93x32 at 5,176).
    e2e_click "$main" $((342 + 37)) $((menu + 15 + 22))
    hey=$(e2e_wait_window "Hey!") || fail "Start asked nothing"
    e2e_click "$hey" $((5 + 46)) $((176 + 16))
    e2e_wait_gone "Hey!"
    sleep 0.3
    # Three slides of the blank from the bottom right corner: left, up, left. The tiles
    # are 79x68 from 14,17 of the client area.
    local cell row col
    for cell in "4 3" "3 3" "3 2"; do
        read -r row col <<<"$cell"
        e2e_click "$main" $((14 + 79 * (col - 1) + 39)) $((menu + 17 + 68 * (row - 1) + 34))
        sleep 0.2
    done
    # Let the clock show the time of day and the seconds played.
    sleep 1.2
    save "$main" tilora-main.png

    # Alt with T, E, N and H reveals the solver; Resolver (57x28 at 348,206) loads the
    # arrangement the spin edit shows, 1, and the last slide (not beside the blank
    # there) leaves it whole, so the winner is announced.
    xdotool windowfocus --sync "$main"
    xdotool keydown alt key t key e key n key h keyup alt
    sleep 0.3
    e2e_click "$main" $((348 + 28)) $((menu + 206 + 14))
    good=$(e2e_wait_window "Good") || fail "the solver announced no winner"
    sleep 1
    save "$good" tilora-winner.png
    e2e_cleanup
}

barnyx() {
    e2e_start_x
    e2e_open_main "$build/bin/Barnyx/Barnyx" "Barnyx..." 283
    local box credits
    # X takes the top row; the box is closed with Return.
    barnyx_click_squares -p 0.1 "1 1" "2 1" "1 2" "2 2" "1 3"
    box=$(e2e_wait_window "Barnyx") || fail "X's row brought no message box"
    xdotool windowfocus --sync "$box"
    xdotool key Return
    e2e_wait_gone "Barnyx"
    # O, the loser, opens the next game; X must block the middle column.
    barnyx_click_squares -p 0.1 "2 2" "1 1" "1 2" "1 3" "3 1"
    save "$main" barnyx-game.png

    # Options, then Credits, from the keyboard.
    xdotool windowfocus --sync "$main"
    xdotool key alt+o
    sleep 0.3
    xdotool key c
    credits=$(e2e_wait_window "Credits") || fail "the Credits dialog did not open"
    save "$credits" barnyx-credits.png
    e2e_cleanup
}

pixora() {
    # The picture fills the screen: a smaller screen keeps its file small.
    e2e_start_x 1024x768x24
    e2e_open_main "$build/bin/Pixora/Pixora" "Pixora"
    local shutter progress photo
    save "$main" pixora-main.png

    menu=$(e2e_menu_bar_height "$main")
    # Foto (57x27 at 16,16 of the lower panel, under the 102-high upper panel), then OK
    # (104x24 at 34,226 of the shutter dialog).
    e2e_click "$main" $((16 + 28)) $((menu + 102 + 16 + 13))
    shutter=$(e2e_wait_window "Tomando foto....") || fail "Foto opened no shutter dialog"
    e2e_click "$shutter" $((34 + 52)) $((189 + 37 + 12))
    # The shutter's animation runs, then the progress window fills its bar for about
    # 20 s; "Ver fotografia" (75x23 at 126,60) answers only once the bar is full.
    progress=$(e2e_wait_window "Progreso") || fail "the shutter opened no progress window"
    for _ in $(seq 1 120); do
        [ -n "$(e2e_find_windows "Fotografia")" ] && break
        e2e_click "$progress" $((126 + 37)) $((60 + 11))
        sleep 0.5
    done
    photo=$(e2e_wait_window "Fotografia") || fail "the progress window never showed the picture"
    sleep 0.5
    save "$photo" pixora-photo.png
    e2e_cleanup
}

# GNOME's and KDE's Wayland sessions, nested in the Xvfb: Tilora's question over its window
# in mutter's frames (the programs run through XWayland there), and Barnyx's winner box
# in kwin's, as a native Wayland client. KDE's comes last: its window facts replace the
# X server's for the rest of the run.
gnome() {
    E2E_DESKTOP=mutter-wayland e2e_start_x
    e2e_open_main "$build/bin/Tilora/Tilora" "Tilora" 335
    local hey
    e2e_click "$main" $((342 + 37)) $((menu + 15 + 22))
    hey=$(e2e_wait_window "Hey!") || fail "Start asked nothing"
    save_pair "$main" "$hey" tilora-gnome.png
    e2e_cleanup
}

kde() {
    E2E_DESKTOP=kwin-wayland e2e_start_x
    e2e_open_main "$build/bin/Barnyx/Barnyx" "Barnyx..." 283
    local box
    barnyx_click_squares -p 0.1 "1 1" "2 1" "1 2" "2 2" "1 3"
    box=$(e2e_wait_window "Barnyx") || fail "X's row brought no message box"
    save_pair "$main" "$box" barnyx-kde.png
    e2e_cleanup
}

for set in ${*:-tilora barnyx pixora gnome kde}; do
    case "$set" in
        tilora | barnyx | pixora | gnome | kde) "$set" ;;
        *) echo "screenshots: no set '$set' (tilora, barnyx, pixora, gnome, kde)" >&2; exit 2 ;;
    esac
done
