# shellcheck shell=bash
# Sourced by the sound tests and the benchmark, on top of tests/e2e/xsession.sh: runs a
# program from a scratch folder that holds a tone of its own pitch under the name of each
# sound the program plays, records what reaches the private sound server, and reads from
# the recording which sound played and when (the recording's own clock: milliseconds
# since the recorder started).
# Needs: sox, pulseaudio-utils, and `tonescan` set to the tool (built with the tests)
# that reads recordings. A wait for a sound ends as soon as the recording shows it, and
# fails only once the recording has run on for long without it: the recording's clock, not
# the test's, so that a busy machine that runs the test's own steps slowly passes alike.

# A wait of more than a few seconds is a stall.
: "${E2E_PATIENCE:=50}"
# shellcheck source-path=SCRIPTDIR source=../e2e/xsession.sh
. "$(dirname "${BASH_SOURCE[0]}")/../e2e/xsession.sh"
# shellcheck source-path=SCRIPTDIR source=soundserver.sh
. "$(dirname "${BASH_SOURCE[0]}")/soundserver.sh"

# The pitch of each sound's stand-in, in Hz: multiples of 100, two apart at least, so that
# in 10 ms blocks each is told from the others.
declare -A sound_hz=([left]=400 [horse]=600 [ok]=800 [cow]=1000 [uhoh]=1200 [kongas]=1400 [applause]=1600)
# Long enough that a new sound falls into one still playing, even when the test's click
# and the program both take their time (a sanitizer build on a busy machine).
sound_tone_ms=3000

# How much recording after an event may pass without its sound before the wait fails, in ms.
sound_patience_ms=10000

sound_dir="$e2e_work/sounds"
# The recording the functions below read: the monitor of the sink last named to
# sound_record or sound_listen.
sound_recording="$e2e_work/$pulse_sink.raw"

# Fills the scratch folder for BINARY: a link to the program (which finds its sound
# module through its real file), its clip, and a tone under each given sound's name.
# Prints the link, to start the program by, with the scratch folder as its working folder.
#   sound_scratch BINARY NAME...
sound_scratch() {
    local binary=$1 name
    shift
    mkdir -p "$sound_dir"
    ln -sf "$binary" "$sound_dir/$(basename "$binary")"
    [ ! -f "$(dirname "$binary")/cool.avi" ] || cp "$(dirname "$binary")/cool.avi" "$sound_dir/"
    for name in "$@"; do
        sox -n -r 44100 -c 1 -b 16 "$sound_dir/$name.wav" synth "$(awk -v ms="$sound_tone_ms" 'BEGIN {print ms / 1000}')" sine "${sound_hz[$name]}" vol 0.5
    done
    echo "$sound_dir/$(basename "$binary")"
}

# Records the monitor of SINK (the null sink unless given) afresh, 48 kHz mono as tonescan
# reads it, until the end of the script or of its server; listens to it from now on, and
# returns once the recorder is writing.
#   sound_record [SINK]
sound_record() {
    local sink=${1:-$pulse_sink}
    sound_listen "$sink"
    : >"$sound_recording"
    # node.dont-reconnect: PipeWire's session manager leaves the recorder on this monitor
    # when the default output changes (PulseAudio: see sound_server_default).
    parec -d "$sink.monitor" --property=node.dont-reconnect=true \
        --rate=48000 --channels=1 --format=s16le --latency-msec=10 \
        >"$sound_recording" 2>"$e2e_work/parec-$sink.log" &
    e2e_pids+=($!)
    if ! e2e_until sound_recording_started; then
        echo "FAIL: the output of $sink could not be recorded" >&2
        cat "$e2e_work/parec-$sink.log" >&2
        return 1
    fi
}

# Reads the recording of SINK's monitor in the functions below.
#   sound_listen SINK
sound_listen() {
    sound_recording="$e2e_work/$1.raw"
}

sound_recording_started() {
    [ "$(sound_now)" -gt 0 ]
}

# The length of the recording so far, in ms. A sound that starts after this call shows
# in the recording at this time or later.
sound_now() {
    echo $(($(stat -c %s "$sound_recording") / 96))
}

# Prints the stretches of the recording: "NAME START_MS END_MS", NAME a sound of the
# table or "sound" for anything audible.
#   sound_scan
sound_scan() {
    local args=() name
    for name in "${!sound_hz[@]}"; do args+=("$name=${sound_hz[$name]}"); done
    # shellcheck disable=SC2154 # set by the script that sources this one
    "$tonescan" "$sound_recording" "${args[@]}"
}

# Waits until NAME (a sound of the table, or "sound") starts sounding at SINCE ms or later
# in the recording; prints that start.
#   sound_wait_onset NAME SINCE
sound_wait_onset() {
    local name=$1 since=$2
    sound_onset=""
    if sound_until_recorded "$sound_patience_ms" sound_onset_found "$name" "$since"; then
        echo "$sound_onset"
        return 0
    fi
    echo "FAIL: no $name reached the sound server after ${since} ms; the recording holds:" >&2
    sound_scan >&2
    return 1
}

# tonescan gives an onset as the start of its 10 ms block, so a sound that starts in the
# block of SINCE counts as after it: it shows up to 9 ms before SINCE.
sound_onset_found() {
    sound_onset=$(sound_scan | awk -v n="$1" -v s="$2" '$1 == n && $2 >= s - s % 10 {print $2; exit}')
    [ -n "$sound_onset" ]
}

# Runs COMMAND every tenth of a second until it succeeds; fails once the recording has
# grown by LIMIT ms, or has not grown at all for 5 s (its server hangs or is gone).
#   sound_until_recorded LIMIT COMMAND...
sound_until_recorded() {
    local limit=$1 deadline length last=-1 still=0
    shift
    deadline=$(($(sound_now) + limit))
    while ! "$@"; do
        length=$(sound_now)
        # Once more at the limit: a server that answers again after a hang can deliver a
        # long stretch at once, which may have arrived since the look above.
        [ "$length" -lt "$deadline" ] || { "$@"; return; }
        if [ "$length" -eq "$last" ]; then
            still=$((still + 1))
            if [ "$still" -ge 50 ]; then
                echo "FAIL: the recording stopped growing at $length ms" >&2
                return 1
            fi
        else
            still=0
        fi
        last=$length
        sleep 0.1
    done
}

# Records 1.5 s more, then fails if anything (or NAME, a sound of the table) sounded
# after SINCE.
#   sound_expect_silence SINCE [NAME]
sound_expect_silence() {
    local since=$1 name=${2:-sound} heard
    sound_until_recorded 2000 sound_reached $(($(sound_now) + 1500)) || return 1
    heard=$(sound_scan | awk -v n="$name" -v s="$since" '$1 == n && $3 > s')
    if [ -n "$heard" ]; then
        echo "FAIL: $name reached the server after ${since} ms:" >&2
        echo "$heard" >&2
        return 1
    fi
}

sound_reached() {
    [ "$(sound_now)" -ge "$1" ]
}

# Waits until nothing has sounded for the last 100 ms of the recording.
sound_wait_quiet() {
    sound_until_recorded "$sound_patience_ms" sound_quiet && return 0
    echo "FAIL: the sound never stopped; the recording holds:" >&2
    sound_scan >&2
    return 1
}

sound_quiet() {
    local now last_end
    now=$(sound_now)
    last_end=$(sound_scan | awk '$1 == "sound" {e = $3} END {print e + 0}')
    [ $((now - last_end)) -ge 100 ]
}

# Points the programs this script starts at the private server in DIR and records what
# reaches it; SERVER own:KIND starts a server of this script's own (sound_own_session).
# With "no-server", DIR holds no server: the programs find none and start none, there is
# nothing to record, and sound_mark and sound_heard pass at once.
#   sound_session DIR|own:KIND [no-server]
sound_session() {
    local dir=$1 mode=${2:-}
    if [[ "$dir" == own:* ]]; then
        sound_own_session "${dir#own:}"
        return
    fi
    pulse_use "$dir"
    if [ "$mode" = no-server ]; then
        if [ -e "$dir/native" ]; then
            echo "FAIL: a sound server runs in $dir, where none should" >&2
            return 1
        fi
        sound_listening=false
        echo "no sound server"
    else
        sound_listening=true
        sound_record "$pulse_sink"
    fi
}
sound_listening=false

# Starts a server of KIND (soundserver.sh) for this script alone, for a test that stops,
# kills or reconfigures it; points the programs at it and records its null sink. The
# server is stopped when the script ends, before the programs.
#   sound_own_session KIND
sound_own_session() {
    sound_own_dir="$e2e_work/server"
    trap 'sound_server_stop "$sound_own_dir"; e2e_cleanup; rm -rf "$e2e_work"' EXIT
    sound_server_start "$1" "$sound_own_dir"
    echo "a $1 sound server of this test's own"
    sound_listening=true
    sound_record "$pulse_sink"
}

# Waits until the program PID, told to quit, has ended; fails unless it ended with exit
# status 0 having printed nothing at all in the whole run, from its start through its
# sounds to its quit: with a sound server or with none, the programs say nothing.
#   sound_expect_silent_run PID
sound_expect_silent_run() {
    local pid=$1 status=0
    if ! e2e_until sound_process_ended "$pid"; then
        echo "FAIL: the program still runs after it was told to quit" >&2
        return 1
    fi
    wait "$pid" || status=$?
    if [ "$status" -ne 0 ]; then
        echo "FAIL: the program ended with exit status $status" >&2
        return 1
    fi
    # shellcheck disable=SC2119 # nothing at all is allowed
    e2e_expect_nothing_printed
}

sound_process_ended() {
    ! kill -0 "$1" 2>/dev/null
}

# Prints the recording's length before an event, for sound_heard after it.
sound_mark() {
    if $sound_listening; then sound_now; else echo 0; fi
}

# Waits until NAME starts sounding at SINCE or later (see sound_wait_onset) and says when.
#   sound_heard NAME SINCE
sound_heard() {
    $sound_listening || return 0
    local name=$1 since=$2 at
    at=$(sound_wait_onset "$name" "$since") || return 1
    echo "$name reached the server at $at ms (its event at $since ms)"
}

# Runs COMMAND, the event, and waits until NAME starts sounding after it.
#   sound_after NAME COMMAND...
sound_after() {
    local name=$1 mark
    shift
    mark=$(sound_mark)
    "$@"
    sound_heard "$name" "$mark"
}

# Waits for NEW to start at NEW_SINCE or later, then checks that OLD, started at OLD_SINCE
# or later, was still due to sound then and fell silent within 50 ms of NEW's onset: a new
# sound cuts off one still playing.
#   sound_expect_cut_off OLD OLD_SINCE NEW NEW_SINCE
sound_expect_cut_off() {
    $sound_listening || return 0
    local old=$1 old_since=$2 new=$3 new_since=$4 onset old_start old_end
    onset=$(sound_wait_onset "$new" "$new_since") || return 1
    sound_until_recorded 1000 sound_reached $((onset + 200)) || return 1
    # A glitch on a busy machine may break OLD into pieces: from the first piece after its
    # event to the last before NEW.
    read -r old_start old_end < <(sound_scan |
        awk -v n="$old" -v s="$old_since" -v o="$onset" '$1 == n && $2 >= s - s % 10 && $2 < o {if (!f) f = $2; e = $3}
                                                       END {print f + 0, e + 0}')
    if [ "$old_end" -eq 0 ]; then
        echo "FAIL: $old did not sound before $new" >&2
        sound_scan >&2
        return 1
    fi
    echo "$old sounded from $old_start to $old_end ms, $new from $onset ms"
    if [ $((old_start + sound_tone_ms)) -le $((onset + 50)) ]; then
        echo "FAIL: $new came only after $old had played to its end, so nothing was cut off" >&2
        return 1
    fi
    if [ "$old_end" -gt $((onset + 50)) ]; then
        echo "FAIL: $old went on for $((old_end - onset)) ms after $new began" >&2
        return 1
    fi
}
