# shellcheck shell=bash
# Sourced by the scripts that build something once and keep it for every checkout and
# build tree (Qt for Windows, the fuzzer's libsndfile): where the builds are kept, and the
# lock and ready mark by which a run uses a build only once it is whole.

# Prints the cache folder NAME's builds are kept in: OVERRIDE when given, else under
# /var/cache/classic-trio, or in the user's own cache folder where that cannot be written.
#   buildcache_folder NAME [OVERRIDE]
buildcache_folder() {
    local name=$1 override=${2:-} folder
    if [ -n "$override" ]; then
        echo "$override"
        return
    fi
    folder=/var/cache/classic-trio/$name
    if ! mkdir -p "$folder" 2>/dev/null || [ ! -w "$folder" ]; then
        folder=${XDG_CACHE_HOME:-$HOME/.cache}/classic-trio/$name
    fi
    echo "$folder"
}

# Succeeds when PLACE, a build in the cache folder CACHE, is ready. Otherwise takes the
# cache's lock (held until the calling script ends, so that no two runs build at once,
# waiting for another run's build, saying so with SAY), looks again, and where PLACE is
# still not ready removes every build of RELEASE (one under an older key, or what a
# stopped run left) and fails: the caller then builds PLACE and marks it with
# `touch PLACE/ready`, written last.
#   buildcache_ready CACHE PLACE RELEASE SAY
buildcache_ready() {
    local cache=$1 place=$2 release=$3 say=$4
    [ -f "$place/ready" ] && return 0
    mkdir -p "$cache"
    # Held already: by this script, or by the script whose subshell this is.
    if [ "${buildcache_locked:-}" = "$cache" ]; then
        [ -f "$place/ready" ] && return 0
        buildcache_remove_old "$cache" "$release" "$say"
        return 1
    fi
    exec {buildcache_lock_fd}>"$cache/lock"
    if ! flock -n "$buildcache_lock_fd"; then
        "$say" "another run is building in $cache; waiting for it"
        flock "$buildcache_lock_fd"
    fi
    buildcache_locked=$cache
    [ -f "$place/ready" ] && return 0
    buildcache_remove_old "$cache" "$release" "$say"
    return 1
}

# Lets go of the cache's lock once the build is ready, for a script that goes on a long
# time after it: no other run waits for it then, nor for a process it starts, which would
# hold the lock while it lives.
buildcache_release() {
    [ -n "${buildcache_locked:-}" ] || return 0
    exec {buildcache_lock_fd}>&-
    buildcache_locked=
}

# Removes every build of RELEASE in CACHE, saying so with SAY.
buildcache_remove_old() {
    local old
    for old in "$1/$2"-*; do
        [ -e "$old" ] || continue
        "$3" "removing $old"
        rm -rf "$old"
    done
}
