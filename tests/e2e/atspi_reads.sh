#!/usr/bin/env bash
# A program's real binary under Xvfb, read as a screen reader reads it: a private session
# bus (the test runs inside dbus-run-session), the accessibility bus and its registry
# (at-spi2-core), Qt's bridge switched on, and atspi_check.py reading the tree and
# pressing buttons through the bus with python3-pyatspi.
#   dbus-run-session -- atspi_reads.sh BINARY PROGRAM
set -euo pipefail
binary=$1
program=$2
here=$(dirname "$0")
# shellcheck source-path=SCRIPTDIR source=xsession.sh
. "$here/xsession.sh"

launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "FAIL: no $launcher (package at-spi2-core)"; exit 1; }
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || { echo "FAIL: no session bus; run this under dbus-run-session"; exit 1; }
# The reader wants the system's Python, where python3-pyatspi lives.
python=""
for candidate in /usr/bin/python3 python3; do
    if "$candidate" -c 'import pyatspi' 2>/dev/null; then
        python=$candidate
        break
    fi
done
[ -n "$python" ] || { echo "FAIL: no Python with pyatspi (package python3-pyatspi)"; exit 1; }

e2e_start_x
# The accessibility bus first: Qt looks for it when the program starts.
"$launcher" --launch-immediately >"$e2e_work/launcher.log" 2>&1 &
e2e_pids+=($!)
bus_up() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1
}
e2e_until bus_up || { echo "FAIL: the accessibility bus did not start"; cat "$e2e_work/launcher.log"; exit 1; }

# Without a screen reader running, Qt's bridge stays off unless asked.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
e2e_start_program "$binary"
"$python" "$here/atspi_check.py" "$program"
