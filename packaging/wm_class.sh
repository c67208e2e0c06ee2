#!/usr/bin/env bash
# A desktop matches a window to its launcher by the window's X11 class: starts the real
# program under Xvfb, as its installed command does (by its full path, from another
# folder), and fails unless its main window's WM_CLASS class is the StartupWMClass of the
# desktop entry.
#   wm_class.sh BINARY TITLE DESKTOP_ENTRY
set -euo pipefail
binary=$1 title=$2 entry=$3
# shellcheck source-path=SCRIPTDIR source=../tests/e2e/xsession.sh
. "$(dirname "$0")/../tests/e2e/xsession.sh"

expected=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$expected" ] || { echo "FAIL: ${entry##*/} names no StartupWMClass"; exit 1; }

e2e_start_x
(cd "$e2e_work" && exec "$binary") >/dev/null 2>&1 &
e2e_pids+=($!)
id=$(e2e_wait_window "$title")
# WM_CLASS(STRING) = "instance", "class"
read -r instance class < <(xprop -id "$id" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "\(.*\)", "\(.*\)"$/\1 \2/p')
echo "window '$title': WM_CLASS \"$instance\", \"$class\"; ${entry##*/}: StartupWMClass=$expected"
[ "$class" = "$expected" ] || { echo "FAIL: the window's class is not the launcher's StartupWMClass"; exit 1; }
echo "PASS"
