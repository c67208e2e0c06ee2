# shellcheck shell=bash
# A private sound server of either kind, for the sound tests and the benchmark: "pulse"
# (PulseAudio) or "pipewire" (PipeWire with its PulseAudio server). The clients reach both
# through the PulseAudio socket in the server's folder (pulse_use), and both start with the
# null sink `pulse_sink` as their default output. The folder remembers its server's kind.
# Needs: pulseaudio-utils, and pulseaudio or PipeWire (pipewireserver.sh).

# shellcheck source-path=SCRIPTDIR source=pulseserver.sh
. "$(dirname "${BASH_SOURCE[0]}")/pulseserver.sh"
# shellcheck source-path=SCRIPTDIR source=pipewireserver.sh
. "$(dirname "${BASH_SOURCE[0]}")/pipewireserver.sh"

# Prints the kinds this machine can start, one a line.
sound_server_kinds() {
    if command -v pulseaudio >/dev/null; then echo pulse; fi
    if pipewire_root >/dev/null; then echo pipewire; fi
}

# Starts a server of KIND in DIR, with the null sink as its default output, and points
# this shell's clients at it.
#   sound_server_start KIND DIR
sound_server_start() {
    local kind=$1 dir=$2
    case $kind in
    pulse) pulse_start "$dir" ;;
    pipewire) pipewire_start "$dir" && sound_server_add_sink "$pulse_sink" && sound_server_default "$pulse_sink" ;;
    *) echo "FAIL: no sound server of the kind '$kind'" >&2; return 1 ;;
    esac || return 1
    echo "$kind" >"$dir/kind"
}

# Stops the server in DIR, whatever state it is in.
#   sound_server_stop DIR
sound_server_stop() {
    local dir=$1
    # A stopped server would not act on the signal that ends it.
    sound_server_signal "$dir" CONT 2>/dev/null || true
    case $(cat "$dir/kind" 2>/dev/null) in
    pulse) pulse_stop "$dir" ;;
    pipewire) pipewire_stop "$dir" ;;
    esac
}

# Stops the server in DIR and starts it afresh, with its null sink as before.
#   sound_server_restart DIR
sound_server_restart() {
    local dir=$1
    sound_server_start "$(cat "$dir/kind")" "$dir"
}

# Sends SIGNAL (STOP, CONT, KILL) to the server's processes: a stopped server hangs every
# client that waits for an answer, as a server that is stuck does.
#   sound_server_signal DIR SIGNAL
sound_server_signal() {
    local dir=$1 signal=$2
    # All at once; one that has ended already (PipeWire's others end with it) is let be.
    # shellcheck disable=SC2046 # one id a word
    kill -"$signal" $(sound_server_pids "$dir") 2>/dev/null || true
}

sound_server_pids() {
    case $(cat "$1/kind" 2>/dev/null) in
    pulse) cat "$1/pid" 2>/dev/null ;;
    pipewire) pipewire_pids "$1" ;;
    esac
}

# Adds another null sink, named NAME, to the server the clients reach.
sound_server_add_sink() {
    pactl load-module module-null-sink sink_name="$1" rate=48000 channels=2 >/dev/null
}

# Makes sink NAME the server's default output, and waits until the server says so. The
# default input stays the first null sink's monitor: were it to follow the output,
# PulseAudio would move the recorders that read other monitors onto the new default's.
sound_server_default() {
    local name=$1
    pactl set-default-source "$pulse_sink.monitor"
    pactl set-default-sink "$name"
    server_until sound_server_default_is "$name" && return 0
    echo "FAIL: the default output stays '$(pactl get-default-sink 2>/dev/null)', not $name" >&2
    return 1
}

sound_server_default_is() {
    [ "$(pactl get-default-sink 2>/dev/null)" = "$1" ]
}
