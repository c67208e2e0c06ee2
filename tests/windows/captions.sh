#!/usr/bin/env bash
# The captions drawn in Comic Neue (standing in for Comic Sans MS) come out under Wine as
# the Linux build draws them: Barnyx's red "Go!", its "Exit" and its "Game" group, and
# Tilora's "Game" and "Time" groups. Each caption's strength is read from the screen: for
# the red one how far the reddest pixel's red stands above its green and blue, for the
# black ones the darkest pixel. The Windows program's must come within 40 of the Linux
# program's, read in the same way (Wine's own font engine fell 76 short of it).
#   captions.sh LINUX_BARNYX LINUX_TILORA BARNYX_SHORTCUT TILORA_SHORTCUT
set -euo pipefail
linux_barnyx=$1 linux_tilora=$2 windows_barnyx=$3 windows_tilora=$4
here=$(dirname "$0")
# shellcheck source-path=SCRIPTDIR source=wine.sh
. "$here/wine.sh"
# shellcheck source-path=SCRIPTDIR source=../e2e/xsession.sh
. "$here/../e2e/xsession.sh"

declare -A titles=([Barnyx]="Barnyx..." [Tilora]="Tilora") client_heights=([Barnyx]=283 [Tilora]=335)
# PROGRAM CAPTION COLOUR STRIP: the strip (WxH+X+Y of the client area) holds the caption alone.
captions="Barnyx Go! red 44x16+242+63
Barnyx Exit black 44x16+242+210
Barnyx Game black 36x14+10+0
Tilora Game black 36x13+12+3
Tilora Time black 36x13+12+298"
tolerance=40

# Prints the strength of the caption in the strip of a picture.
#   strength FILE COLOUR STRIP
strength() {
    local crop=(convert "$1" -crop "$3" +repage)
    if [ "$2" = red ]; then
        "${crop[@]}" -fx 'r - max(g, b)' -format '%[fx:round(255 * maxima)]' info:
    else
        "${crop[@]}" -colorspace gray -format '%[fx:round(255 * (1 - minima))]' info:
    fi
}

declare -A read_as
# Starts the program on a screen of its own, reads its captions into read_as[SIDE CAPTION]
# and ends it.
#   read_captions SIDE PROGRAM BINARY
read_captions() {
    local side=$1 program=$2 binary=$3 name caption colour strip w_h x y
    # shellcheck disable=SC2119 # the default screen
    e2e_start_x
    e2e_open_main "$binary" "${titles[$program]}" "${client_heights[$program]}" >/dev/null
    e2e_window_shot "$main" "$e2e_work/$side-$program.png"
    while read -r name caption colour strip; do
        [ "$name" = "$program" ] || continue
        read -r w_h x y <<<"$(tr '+' ' ' <<<"$strip")"
        read_as["$side $program $caption"]=$(strength "$e2e_work/$side-$program.png" "$colour" "$w_h+$x+$((menu + y))")
    done <<<"$captions"
    windows_stop
    e2e_cleanup
}
trap 'windows_stop; e2e_cleanup; rm -rf "$e2e_work"' EXIT

read_captions linux Barnyx "$linux_barnyx"
read_captions linux Tilora "$linux_tilora"
E2E_LAUNCHER=$here/launch.sh read_captions windows Barnyx "$windows_barnyx"
E2E_LAUNCHER=$here/launch.sh read_captions windows Tilora "$windows_tilora"

failed=0
while read -r program caption colour _; do
    linux=${read_as["linux $program $caption"]} windows=${read_as["windows $program $caption"]}
    verdict=ok
    if [ $((linux - windows)) -gt "$tolerance" ] || [ $((windows - linux)) -gt "$tolerance" ]; then
        verdict=FAIL failed=1
    fi
    echo "$verdict: $program's $colour '$caption' at strength $windows under Wine, $linux on Linux"
done <<<"$captions"
[ "$failed" = 0 ] || exit 1
echo "PASS"
