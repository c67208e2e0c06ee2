#!/usr/bin/env bash
# Makes a private PipeWire for the sound tests on a machine that has none: fetches the
# Debian packages of PipeWire, WirePlumber and PipeWire's PulseAudio server (and the
# libraries only they use) with `apt-get download` into CACHE, and unpacks them with
# `dpkg-deb -x` into ROOT. No maintainer script runs, no service is enabled, nothing is
# installed: the machine keeps the one sound server it has. pipewireserver.sh runs the
# servers from ROOT. A ROOT unpacked from the same packages before is kept as it is.
#   privatepipewire.sh CACHE ROOT
set -euo pipefail
cache=$1 root=$2
packages=(pipewire pipewire-bin pipewire-pulse wireplumber libwireplumber-0.4-0 libpipewire-0.3-0
    libpipewire-0.3-modules libpipewire-0.3-common libspa-0.2-modules liblua5.3-0)

mkdir -p "$cache"
# The candidate version of each package: apt-get download fetches that one. The cache
# keeps what was fetched before.
declare -A version
while read -r package candidate; do version[$package]=$candidate; done < <(
    apt-cache policy "${packages[@]}" | awk '/^[^ ]/ {p = $1; sub(/:$/, "", p)} /Candidate:/ {print p, $2}')
deb_of() {
    compgen -G "$cache/${1}_${version[$1]//:/%3a}_*.deb" | head -n 1
}
missing=()
for package in "${packages[@]}"; do
    if [ -z "${version[$package]:-}" ] || [ "${version[$package]}" = "(none)" ]; then
        echo "privatepipewire: the package lists know no $package (apt-get update first?)" >&2
        exit 1
    fi
    [ -n "$(deb_of "$package")" ] || missing+=("$package")
done
if [ "${#missing[@]}" -gt 0 ]; then
    # -o APT::Sandbox::User=root: the folder need not be readable by apt's own user.
    if ! (cd "$cache" && apt-get download -q -o APT::Sandbox::User=root "${missing[@]}" >download.log 2>&1); then
        echo "privatepipewire: could not fetch ${missing[*]}:" >&2
        cat "$cache/download.log" >&2
        exit 1
    fi
fi

debs=()
for package in "${packages[@]}"; do debs+=("$(deb_of "$package")"); done
if [ "$(cat "$root/.packages" 2>/dev/null)" != "$(basename -a "${debs[@]}")" ]; then
    rm -rf "$root"
    mkdir -p "$root"
    for deb in "${debs[@]}"; do dpkg-deb -x "$deb" "$root"; done
    basename -a "${debs[@]}" >"$root/.packages"
fi

# What the servers need from the system: plain libraries (GLib, D-Bus, ALSA's, ...).
lib=$(dirname "$(compgen -G "$root/usr/lib/*/pipewire-0.3" | head -n 1)")
unresolved=$(for file in "$root"/usr/bin/{pipewire,wireplumber} "$lib"/pipewire-0.3/libpipewire-module-protocol-*.so \
    "$lib"/spa-0.2/{support,audioconvert,audiomixer}/*.so "$lib"/wireplumber-0.4/*.so; do
    LD_LIBRARY_PATH=$lib:$lib/pipewire-0.3 ldd "$file" | awk '/not found/ {print $1}'
done | sort -u)
if [ -n "$unresolved" ]; then
    echo "privatepipewire: libraries the servers need are missing: ${unresolved//$'\n'/ }" >&2
    exit 1
fi
command -v dbus-run-session >/dev/null || { echo "privatepipewire: dbus-run-session is missing (package dbus-daemon)" >&2; exit 1; }
echo "PipeWire $(LD_LIBRARY_PATH=$lib "$root/usr/bin/pipewire" --version | awk '/Compiled with/ {print $NF}') unpacked in its own folder"
