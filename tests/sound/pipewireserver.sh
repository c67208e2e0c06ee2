# shellcheck shell=bash
# A private PipeWire for the sound tests and the benchmark: `pipewire`, `wireplumber` and
# `pipewire-pulse` in a session bus of their own (without one wireplumber exits and no
# stream reaches a sink), all three with one private runtime folder, and the PulseAudio
# socket in the server's folder, where pulse_use points the clients. WirePlumber looks for
# no sound card, camera or Bluetooth device: the private server never touches the
# desktop's own devices. The null sinks are made through the PulseAudio socket, as on
# PulseAudio (sound_server_start in soundserver.sh). Builds on pulseserver.sh.
# The binaries come from the system where it has them, or from the private root that
# privatepipewire.sh unpacks (PIPEWIRE_ROOT names it).

# Prints the root under which usr/bin/pipewire lies: "/" for the system's PipeWire, the
# private root otherwise; fails when neither has all three programs.
pipewire_root() {
    local root
    for root in / "${PIPEWIRE_ROOT:-}"; do
        [ -n "$root" ] || continue
        if [ -x "$root/usr/bin/pipewire" ] && [ -x "$root/usr/bin/wireplumber" ] &&
            [ -x "$root/usr/bin/pipewire-pulse" ]; then
            echo "$root"
            return 0
        fi
    done
    return 1
}

# Prints the folder of ROOT that holds PipeWire's modules (usr/lib/<multiarch>).
pipewire_libdir() {
    local modules
    modules=$(compgen -G "${1%/}/usr/lib/*/pipewire-0.3" | head -n 1)
    dirname "${modules:-${1%/}/usr/lib/x86_64-linux-gnu/pipewire-0.3}"
}

# Starts the three servers for DIR, detached, and waits until the PulseAudio socket
# answers; those left there by an earlier run are stopped first.
#   pipewire_start DIR
pipewire_start() {
    local dir=$1 root lib share
    pipewire_stop "$dir"
    root=$(pipewire_root) || { echo "FAIL: no PipeWire to start" >&2; return 1; }
    lib=$(pipewire_libdir "$root")
    share=$root/usr/share
    pulse_use "$dir"
    mkdir -p "$dir/runtime" "$dir/config" "$dir/state"
    chmod 0700 "$dir/runtime"
    rm -rf "$dir/wireplumber"
    cp -r "$share/wireplumber" "$dir/wireplumber"
    printf '%s_monitor.enabled = false\n' alsa v4l2 libcamera >"$dir/wireplumber/main.lua.d/60-no-devices.lua"
    printf 'bluez_monitor.enabled = false\n' >"$dir/wireplumber/bluetooth.lua.d/60-no-devices.lua"
    # Detached, and with setsid in a session of their own, so that pipewire_stop ends them
    # all and a script's `wait` does not wait for them.
    (
        unset PIPEWIRE_REMOTE PIPEWIRE_RUNTIME_DIR DBUS_SESSION_BUS_ADDRESS
        export XDG_RUNTIME_DIR=$dir/runtime XDG_CONFIG_HOME=$dir/config XDG_STATE_HOME=$dir/state
        export PIPEWIRE_CONFIG_DIR=$share/pipewire PIPEWIRE_MODULE_DIR=$lib/pipewire-0.3
        export SPA_PLUGIN_DIR=$lib/spa-0.2 SPA_DATA_DIR=$share/spa-0.2
        export WIREPLUMBER_MODULE_DIR=$lib/wireplumber-0.4 WIREPLUMBER_CONFIG_DIR=$dir/wireplumber
        export WIREPLUMBER_DATA_DIR=$share/wireplumber
        [ "$root" = / ] || export LD_LIBRARY_PATH=$lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}
        # pipewire-pulse puts its socket and pid file where PULSE_RUNTIME_PATH says.
        export PULSE_RUNTIME_PATH=$dir
        # shellcheck disable=SC2016 # expanded by the inner shell
        setsid dbus-run-session -- bash -c "$(declare -f server_until)"'
            read -r -a stat </proc/$$/stat && echo "${stat[5]}" >"$2/session"
            "$1/usr/bin/pipewire" & echo "$!" >"$2/pids"
            server_until test -S "$XDG_RUNTIME_DIR/pipewire-0" || true
            "$1/usr/bin/wireplumber" & echo "$!" >>"$2/pids"
            "$1/usr/bin/pipewire-pulse" & echo "$!" >>"$2/pids"
            wait' pipewire-session "$root" "$dir" </dev/null >"$dir/server.log" 2>&1 &
    )
    pulse_wait_answer "$dir"
}

# The process ids of the three servers in DIR, one a line.
#   pipewire_pids DIR
pipewire_pids() {
    cat "$1/pids" 2>/dev/null || true
}

# Stops the servers in DIR, if they run, and waits until they are gone.
#   pipewire_stop DIR
pipewire_stop() {
    local dir=$1 session
    [ -e "$dir/session" ] || return 0
    session=$(cat "$dir/session")
    # A stopped server takes no signal but SIGKILL and SIGCONT.
    kill -CONT -- "-$session" 2>/dev/null || true
    kill -TERM -- "-$session" 2>/dev/null || true
    server_until pipewire_ended "$session" || kill -KILL -- "-$session" 2>/dev/null || true
    rm -f "$dir/session" "$dir/pids" "$dir/native"
}

# Whether no process of SESSION runs any more. Ended servers may stay zombies a while:
# nothing of this script's waits for them.
pipewire_ended() {
    ps -o stat= --sid "$1" | awk '!/^Z/ {alive = 1} END {exit alive}'
}
