# shellcheck shell=bash
# Sourced by the scripts that build Qt from Debian's qt6-base source for another platform
# (windows-qt.sh, web-qt.sh): the versions a build is keyed by, and its one configure,
# build and install step, timed, with the log kept where it fails.
# Needs: the sourcing script's say and fail.

# Prints the installed version of the Debian package PACKAGE, or fails naming it.
#   qtbuild_version_of PACKAGE
qtbuild_version_of() {
    dpkg-query -W -f='${Version}' "$1" 2>/dev/null || fail "the package $1 is missing (${qtbuild_installer:-scripts/setup.sh} installs it)"
}

# Prints the version of the host's Qt, whose moc, uic and rcc the build uses: those tools
# generate code for the Qt they belong to, so the Qt built must be that very version.
qtbuild_host_version() {
    local tools dev
    tools=$(qtbuild_version_of qt6-base-dev-tools) || exit 1
    dev=$(qtbuild_version_of qt6-base-dev) || exit 1
    [ "$dev" = "$tools" ] ||
        fail "qt6-base-dev is $dev and qt6-base-dev-tools $tools: the host's Qt must be one version"
    echo "$tools"
}

# Prints the upstream part of a Debian version of Qt: 6.4.2 of 6.4.2+dfsg-10.
#   qtbuild_upstream VERSION
qtbuild_upstream() {
    local upstream=${1#*:}
    upstream=${upstream%%+*}
    echo "${upstream%-*}"
}

# Configures the Qt source SOURCE in WORK/build with the CMake options OPTION..., builds
# it with JOBS jobs and installs it into PREFIX; the log goes to WORK/build.log. Where a
# step fails, shows the log's end, removes PREFIX and fails. Sets wall, user and sys to
# the step's times in seconds.
#   qtbuild_make SOURCE WORK PREFIX JOBS OPTION...
qtbuild_make() {
    local source=$1 work=$2 prefix=$3 jobs=$4 log=$2/build.log
    shift 4
    say "configuring, building and installing (log: $log)"
    local TIMEFORMAT='%R %U %S'
    if ! { time {
        cmake -G Ninja -S "$source" -B "$work/build" -DCMAKE_INSTALL_PREFIX="$prefix" "$@" &&
            cmake --build "$work/build" -j "$jobs" &&
            cmake --install "$work/build"
    } >"$log" 2>&1; } 2>"$work/times"; then
        tail -n 40 "$log" >&2
        rm -rf "$prefix"
        fail "the build failed; the whole log is $log"
    fi
    read -r wall user sys <"$work/times"
}

# Says how long the build took, from SECONDS at its start, with the step's own times.
#   qtbuild_said_done STARTED
qtbuild_said_done() {
    say "built in $((SECONDS - $1)) s (the build itself: ${wall%.*} s, $(awk -v u="$user" -v s="$sys" 'BEGIN {printf "%d", u + s}') CPU-seconds)"
}
