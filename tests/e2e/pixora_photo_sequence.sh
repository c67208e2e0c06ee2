#!/usr/bin/env bash
# Pixora's real binary under Xvfb: a click on Foto opens the shutter dialog
# "Tomando foto....", a window of its own with its own size.
#   pixora_foto_opens_shutter.sh BINARY
set -euo pipefail
binary=$1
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

if [ -n "$(e2e_find_windows "Tomando foto....")" ]; then
    echo "FAIL: the shutter dialog is open before Foto is clicked"
    exit 1
fi
# Foto, 57x27, lies at 16,16 of the lower panel, under the 102-high upper panel.
e2e_click "$main" $((16 + 28)) $((menu + 102 + 16 + 13))
shutter=$(e2e_wait_window "Tomando foto....")
[ "$shutter" != "$main" ] || { echo "FAIL: the shutter dialog is the main window"; exit 1; }
read -r w h < <(e2e_window_size "$shutter")
echo "window 'Tomando foto....' ${w}x${h}"
if [ "$w" -ne 188 ] || [ "$h" -ne 254 ]; then
    echo "FAIL: the shutter dialog is ${w}x${h}, expected 188x254"
    exit 1
fi
echo "PASS"
