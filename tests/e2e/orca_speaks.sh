#!/usr/bin/env bash
# A program's real binary under Xvfb and openbox with a real screen reader, Orca, running
# as a blind user runs it: what Orca would say aloud is read from its debug log, where it
# writes each utterance as "SPEECH OUTPUT: '...'", and the keys a user presses go to the
# program's window through the X server, whence Qt's accessibility bridge hands them to
# Orca through the AT-SPI registry. Checks that Orca speaks the main window when it opens,
# a tile's or square's name and place by flat review, and a dialog's text when it appears.
#   orca_speaks.sh BINARY Tilora|Barnyx|Pixora
# Needs orca (without it, exits 77: skipped), at-spi2-core, python3-pyatspi, dbus, and
# script and flock (util-linux). No speech synthesiser is needed: Orca logs what it would
# say whether or not a speech server answers.
set -euo pipefail
binary=$1
program=$2
here=$(cd "$(dirname "$0")" && pwd)

if ! command -v orca >/dev/null; then
    echo "SKIP: no screen reader on this machine (package orca)"
    exit 77
fi
# One screen-reader test at a time for this user, also across test runs that do not know
# of each other (CTest's resource lock holds within one run only): each waits for the
# lock (a minute at most, within the test's time limit), held by flock itself so that no
# process the test leaves behind keeps it.
if [ -z "${ORCA_TEST_LOCKED:-}" ]; then
    lock="${XDG_RUNTIME_DIR:-/tmp}/classic-trio-orca-test-$(id -u).lock"
    status=0
    ORCA_TEST_LOCKED=1 flock --close --wait 60 --conflict-exit-code 75 "$lock" bash "$0" "$@" || status=$?
    if [ "$status" -eq 75 ]; then
        echo "SKIP: another screen-reader test of this user held $lock for a minute"
        exit 77
    fi
    exit "$status"
fi
# Orca runs once per user: a second one exits, and --replace would kill the first, which
# may be the user's own screen reader. One that a test before this one ended is given a
# moment to go. Orca's own check counts every process of the user named orca, one that
# has ended but is not yet reaped by its parent included, so this one does too.
orca_running() {
    pgrep -u "$(id -u)" -x orca >/dev/null
}
for _ in $(seq 1 50); do
    orca_running || break
    sleep 0.1
done
if orca_running; then
    echo "SKIP: Orca already runs for this user, and the test will not replace it"
    exit 77
fi

# The session gets a home of its own, made before its session bus starts: Orca's settings
# and what it turns on through dconf (the desktop's accessibility switch) stay there, away
# from the user's, and the dconf service the bus starts writes there too.
if [ -z "${ORCA_SESSION_HOME:-}" ]; then
    session_home=$(mktemp -d)
    trap 'rm -rf "$session_home"' EXIT
    status=0
    ORCA_SESSION_HOME=$session_home HOME=$session_home XDG_CONFIG_HOME=$session_home/config \
        XDG_DATA_HOME=$session_home/data XDG_CACHE_HOME=$session_home/cache \
        dbus-run-session -- bash "$0" "$@" || status=$?
    exit "$status"
fi

# shellcheck source-path=SCRIPTDIR source=xsession.sh
. "$here/xsession.sh"

launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "FAIL: no $launcher (package at-spi2-core)"; exit 1; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "FAIL: no pyatspi (package python3-pyatspi)"; exit 1; }
command -v script >/dev/null || { echo "FAIL: no script (package util-linux)"; exit 1; }

# Orca needs a window manager: it follows the active window, which only a window manager
# makes active.
E2E_DESKTOP=openbox e2e_start_x
"$launcher" --launch-immediately >"$e2e_work/launcher.log" 2>&1 &
e2e_pids+=($!)
bus_up() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1
}
e2e_until bus_up || { echo "FAIL: the accessibility bus did not start"; cat "$e2e_work/launcher.log"; exit 1; }

# Orca's settings: speech on, braille off, the desktop keyboard layout (flat review on the
# keypad, Insert as Orca's modifier). Speech Dispatcher is never started: its spawn
# command is one that refuses, so nothing is spoken aloud and Orca goes on without it.
prefs="$e2e_work/orca"
mkdir -p "$prefs"
cat >"$prefs/user-settings.conf" <<'EOF'
{
  "general": {"enableSpeech": true, "enableBraille": false, "keyboardLayout": 1,
              "orcaModifierKeys": ["Insert", "KP_Insert"],
              "startingProfile": ["Default", "default"], "activeProfile": ["Default", "default"]},
  "pronunciations": {},
  "keybindings": {},
  "profiles": {"default": {"profile": ["Default", "default"], "enableSpeech": true, "enableBraille": false}}
}
EOF
export SPEECHD_CMD=/bin/false SPEECHD_ADDRESS="unix_socket:$e2e_work/speechd.sock"

# Orca opens its debug file as an ordinary file, written 8 KiB at a time, so an utterance
# may reach the file only long after it was made. Given a terminal it writes each line as
# it comes: `script` gives it one and copies what it writes to the log at once.
speech_log="$e2e_work/orca-debug.log"
orca_pid_file="$e2e_work/orca.pid"
script -qfec "echo \$\$ >'$orca_pid_file'; exec orca --user-prefs '$prefs' --debug-file /dev/tty" \
    "$speech_log" >/dev/null 2>&1 &
orca_parent=$!
e2e_pids+=("$orca_parent")

# Ends Orca and waits until it is gone, reaped by `script` and `script` by this shell, so
# that the next test finds no Orca at all: an ended one that its parent has not yet waited
# for still counts as running for a new Orca, which then refuses to start.
stop_orca() {
    local pid
    pid=$(cat "$orca_pid_file" 2>/dev/null) || return 0
    kill "$pid" 2>/dev/null || true
    if ! gone "$pid"; then
        kill -KILL "$pid" "$orca_parent" 2>/dev/null || true
        gone "$pid" || echo "Orca (process $pid) did not end"
    fi
    wait "$orca_parent" 2>/dev/null || true
}
# Whether process PID, zombies included, is gone within 5 s.
gone() {
    for _ in $(seq 1 50); do
        [ -n "$(ps -o pid= -p "$1")" ] || return 0
        sleep 0.1
    done
    return 1
}
# Orca first, then what xsession.sh ends at exit. Where the test failed, Orca's debug log
# is kept in the working folder: all that Orca saw and said.
keep_log() {
    local kept="$PWD/orca_speaks-$program.log" others
    cp "$speech_log" "$kept" && echo "Orca's debug log is kept in $kept"
    if grep -q 'Another screen reader process' "$speech_log"; then
        others=$(pgrep -d, -u "$(id -u)" -x orca) || others=
        echo "Orca found another one running; this user's processes named orca now: ${others:-none}"
        [ -z "$others" ] || ps -o pid=,ppid=,stat=,etime=,args= -p "$others"
    fi
}
trap 'status=$?; stop_orca; [ "$status" -eq 0 ] || keep_log; e2e_cleanup; rm -rf "$e2e_work"' EXIT

# The utterances heard so far, one a line; where Orca speaks a text of several lines, as
# a label's, its lines are joined by a space.
heard() {
    perl -0777 -ne 'while (/ - SPEECH OUTPUT: \x27(.*?)\x27 ?[[{]/sg) { ($said = $1) =~ s/\r?\n\s*/ /g; print "$said\n" }' "$speech_log"
}
heard_before=0

# Waits until Orca says exactly one of the UTTERANCES after what the test has gone past,
# goes past it and sets `said` to it. Orca's first start in a new home takes a while (it
# builds caches): `speech_patience` may allow more tenths of a second there.
#   expect_speech UTTERANCE...
expect_speech() {
    local patterns=() utterance match
    for utterance; do patterns+=(-e "$utterance"); done
    for _ in $(seq 1 "${speech_patience:-$e2e_patience}"); do
        match=$(heard | tail -n +"$((heard_before + 1))" | grep -nxF "${patterns[@]}" | head -n 1) || true
        if [ -n "$match" ]; then
            heard_before=$((heard_before + ${match%%:*}))
            said=${match#*:}
            echo "  Orca said: '$said'"
            return 0
        fi
        sleep 0.1
    done
    echo "FAIL: Orca did not say '$1'$([ $# -eq 1 ] || echo " (or ${*:2})"); after what was checked it said:"
    heard | tail -n +"$((heard_before + 1))" | sed "s/^/    '/; s/\$/'/"
    exit 1
}

# Presses KEY (xdotool's names, "Insert+KP_Begin" with Orca's modifier) in the window that
# has the focus, as a user's hand does.
press_key() {
    xdotool key --delay 100 "$1"
}

speech_patience=300 expect_speech "Screen reader on."
echo "Orca is running"

# The utterance Orca made last.
last_heard() {
    heard | tail -n 1
}

# Enters flat review afresh: Orca reviews a snapshot of the window taken when the review
# began, so one begun before the window changed is left first (KP_Subtract toggles it).
start_review() {
    press_key KP_Subtract
    expect_speech "Entering flat review." "Leaving flat review."
    if [ "$said" = "Leaving flat review." ]; then
        press_key KP_Subtract
        expect_speech "Entering flat review."
    fi
}

# Moves flat review to the top of the window, then down line by line until Orca reads a
# line that matches the extended regular expression LINE; sets `line_read` to it. Fails
# if no line of the window reads so.
review_line() {
    local pattern=$1
    start_review
    press_key Insert+KP_Home
    for _ in $(seq 1 20); do
        press_key KP_Up
        sleep 0.5
        line_read=$(last_heard)
        if grep -Eqx -- "$pattern" <<<"$line_read"; then
            heard_before=$(heard | wc -l)
            echo "  Orca read the line: '$line_read'"
            return 0
        fi
        press_key KP_Page_Up
        sleep 0.3
    done
    echo "FAIL: flat review found no line that reads '$pattern'; Orca said:"
    heard | tail -n +"$((heard_before + 1))" | sed "s/^/    '/; s/\$/'/"
    exit 1
}

# Orca, told to speak the object under flat review (its modifier with KP_Begin), says its
# name and role, then its place: a tile's or square's description is its row and column.
review_object() {
    press_key Insert+KP_Begin
    expect_speech "$1"
    expect_speech "$2"
}

case $program in
    Tilora)
        e2e_start_program "$binary"
        main=$(e2e_wait_window "Tilora")
        expect_speech "Tilora frame."
        echo "Start pressed: the dialog that asks before a new game"
        /usr/bin/python3 "$here/orca_press.py" Tilora Tilora name=Start
        expect_speech "Hey! dialog Are you sure..."
        /usr/bin/python3 "$here/orca_press.py" Tilora Hey! name=OK
        e2e_wait_gone "Hey!"
        # Openbox need not give the main window the focus back when the dialog hides; a
        # user then clicks its task-bar entry, which asks openbox to activate it.
        xdotool windowactivate --sync "$main"
        expect_speech "Tilora frame."
        echo "OK pressed: the tiles dealt, the first row reviewed"
        review_line "[0-9]+ [0-9]+ [0-9]+ [0-9]+"
        read -r _ second _ <<<"$line_read"
        press_key KP_Right
        expect_speech "$second"
        review_object "$second push button." "row 1, column 2."
        ;;
    Barnyx)
        e2e_start_program "$binary"
        main=$(e2e_wait_window "Barnyx...")
        expect_speech "Barnyx... frame."
        review_line "empty empty empty"
        press_key KP_Right
        review_object "empty push button." "row 1, column 2."
        echo "X and O take turns, pressed through the bus: X holds two of the top row"
        /usr/bin/python3 "$here/orca_press.py" Barnyx Barnyx... \
            "place=row 1, column 1" "place=row 2, column 1" "place=row 1, column 2" "place=row 2, column 2"
        review_line "X X empty"
        press_key KP_Right
        review_object "X push button." "row 1, column 2."
        echo "X takes the row: the winner's box"
        /usr/bin/python3 "$here/orca_press.py" Barnyx Barnyx... "place=row 1, column 3"
        expect_speech "alert Barnyx."
        expect_speech "Winner is X"
        expect_speech "OK push button."
        /usr/bin/python3 "$here/orca_press.py" Barnyx Barnyx name=OK
        e2e_wait_gone "Barnyx"
        ;;
    Pixora)
        e2e_start_program "$binary"
        main=$(e2e_wait_window "Pixora")
        expect_speech "Pixora frame."
        review_line "Foto"
        review_object "Foto push button." "Presione este    boton  para tomarle una foto.."
        ;;
    *) echo "FAIL: no such program '$program'"; exit 1 ;;
esac
# Qt's bridge waits 100 ms for the screen reader's answer to each key before it hands the
# key on by itself and says so; Orca building a flat review takes longer. Nothing else: no
# sound server runs in this session, and the programs say nothing of that.
e2e_expect_nothing_printed "^QSpiApplication::(keyEventError|notifyKeyboardListenerCallback with no queued key)"
echo "PASS"
