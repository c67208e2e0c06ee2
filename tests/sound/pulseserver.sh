# shellcheck shell=bash
# A private PulseAudio server for the sound tests and the benchmark: its own runtime
# folder, one null sink whose monitor can be recorded, no autospawn. Clients started after
# pulse_use reach that server and no other: with none running there, they find none.
# Needs: pulseaudio, pulseaudio-utils (installed by scripts/setup.sh).

# The null sink: whatever the programs play ends in it, and its monitor source gives it back.
pulse_sink=trio_test

# Runs COMMAND every tenth of a second until it succeeds; fails after 5 s. The waits of
# the server scripts, for a server to start, answer, take a setting or end.
#   server_until COMMAND...
server_until() {
    for _ in $(seq 1 50); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# Points the clients this shell starts at the server whose folder is DIR.
#   pulse_use DIR
pulse_use() {
    local dir=$1
    mkdir -p "$dir"
    printf 'autospawn = no\n' >"$dir/client.conf"
    export PULSE_RUNTIME_PATH=$dir PULSE_STATE_PATH=$dir PULSE_CLIENTCONFIG=$dir/client.conf
    export PULSE_SERVER=unix:$dir/native
    unset PULSE_SINK PULSE_SOURCE
}

# Starts a server in DIR, detached, and waits until it answers; one left there by an
# earlier run is stopped first. Without the default script, it loads only its socket
# (anyone on this machine may connect, no cookie needed) and the null sink.
#   pulse_start DIR
pulse_start() {
    local dir=$1
    pulse_stop "$dir"
    pulse_use "$dir"
    pulseaudio -n --daemonize=yes --use-pid-file=yes --exit-idle-time=-1 \
        --log-target="file:$dir/server.log" \
        -L "module-native-protocol-unix socket=$dir/native auth-anonymous=1" \
        -L "module-null-sink sink_name=$pulse_sink rate=48000 channels=2" \
        </dev/null >/dev/null 2>&1 || true
    pulse_wait_answer "$dir"
}

# Waits until the server whose log is DIR/server.log answers the clients; fails, showing
# that log, when it does not within 5 s.
#   pulse_wait_answer DIR
pulse_wait_answer() {
    local dir=$1
    server_until pulse_answers && return 0
    echo "FAIL: the private sound server in $dir did not start; its log:" >&2
    cat "$dir/server.log" >&2 2>/dev/null || true
    return 1
}

pulse_answers() {
    timeout 2 pactl info >/dev/null 2>&1
}

# Stops the server in DIR, if one runs there, and waits until it is gone.
#   pulse_stop DIR
pulse_stop() {
    local dir=$1
    [ -e "$dir/pid" ] || return 0
    # --check and --kill read the server's process id from the folder's pid file.
    PULSE_RUNTIME_PATH=$dir pulseaudio --kill 2>/dev/null || true
    if server_until pulse_gone "$dir"; then
        rm -f "$dir/pid"
        return 0
    fi
    echo "FAIL: the private sound server in $dir did not stop" >&2
    return 1
}

pulse_gone() {
    ! PULSE_RUNTIME_PATH=$1 pulseaudio --check 2>/dev/null
}
