#!/usr/bin/env bash
# Each installed program started as a user starts it, from its Start-menu shortcut: its
# main window maps with its title and paints. Between them, and Pixora's shutter dialog,
# they load every DLL the folder holds: it holds only what they load (Wine's record of the
# DLLs loaded). Wine is started as from a terminal of GNOME on Wayland, whose variables it
# passes on to the programs: they must not take them for their own session's.
#   starts.sh
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=wine.sh
. "$(dirname "$0")/wine.sh"
# shellcheck source-path=SCRIPTDIR source=../e2e/xsession.sh
. "$(dirname "$0")/../e2e/xsession.sh"

declare -A titles=([Tilora]="Tilora" [Barnyx]="Barnyx..." [Pixora]="Pixora")

# shellcheck disable=SC2119 # the default screen
e2e_start_x
export WAYLAND_DISPLAY=wayland-0 XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=wayland
trap 'windows_stop; e2e_cleanup; rm -rf "$e2e_work"' EXIT
for program in "${windows_programs[@]}"; do
    started=$SECONDS
    WINEDEBUG=+loaddll "$wine" start /wait /unix "$windows_start_menu/$program.lnk" 2>>"$e2e_work/loaded.log" &
    window=$(e2e_wait_window "${titles[$program]}")
    echo "$program: its window '${titles[$program]}' ($window) painted $((SECONDS - started)) s after the shortcut"
    # Pixora reads its shutter animation, with the GIF reader, once the shutter dialog
    # shows: Foto, 57x27 at 16,16 of the lower panel, under the 102-high upper panel.
    if [ "$program" = Pixora ]; then
        menu_found() {
            menu=$(e2e_menu_bar_height "$window" 2>/dev/null)
        }
        e2e_until menu_found || { echo "FAIL: no menu bar at the top of Pixora's window"; exit 1; }
        e2e_click "$window" $((16 + 28)) $((menu + 102 + 16 + 13))
        e2e_wait_window "Tomando foto...." >/dev/null
        echo "Pixora: Foto opened the shutter dialog"
    fi
    windows_stop
done

loaded=$(grep -oE 'Loaded L"[^"]*"' "$e2e_work/loaded.log" | sed 's/^Loaded L"//; s/"$//; s/\\\\/\\/g' |
    grep -iF 'C:\Program Files\Classic Trio\' | sed 's/.*Classic Trio\\//' | tr '\\' '/' | tr '[:upper:]' '[:lower:]' | sort -u)
unused=$(cd "$windows_install_dir" && find . -iname '*.dll' -printf '%P\n' | tr '[:upper:]' '[:lower:]' | sort |
    comm -23 - <(echo "$loaded"))
if [ -n "$unused" ]; then
    echo "FAIL: installed but loaded by none of the programs:"
    echo "$unused"
    echo "loaded from the folder:"
    echo "$loaded"
    exit 1
fi
echo "the $(find "$windows_install_dir" -iname '*.dll' | wc -l) DLLs installed are all loaded"
echo "PASS"
