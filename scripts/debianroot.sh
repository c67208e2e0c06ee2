# shellcheck shell=bash
# Sourced by the pristine-root tests and the builds made in another release: Debian roots as a newcomer's fresh machine has them
# (mmdebstrap's minbase, nothing of this machine's development stack), reaching the package
# registry exactly as this machine's apt does. Each release's base root is made once and
# kept as a tarball in a cache folder; every root a test uses is a fresh copy of it, with
# /proc, /dev, /sys and the X server's socket folder bind-mounted, and is unmounted and
# removed when the script ends, also when a step fails.
# Needs: root, mmdebstrap, flock; e2e_work, a scratch folder (tests/e2e/xsession.sh makes one).

# The cache of base roots, outside any checkout and build tree, so that every build of
# every clone shares it; the roots in use live beside it, on the same disk.
pristine_cache=${TRIO_PRISTINE_CACHE:-/var/cache/classic-trio/pristine}
pristine_roots="$pristine_cache/roots"
pristine_path=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
pristine_made=()

# Takes the cache's lock, so that no other run of these tests makes or removes roots at
# the same time, then removes what a run that was killed left behind.
pristine_lock() {
    mkdir -p "$pristine_roots"
    exec {pristine_lock_fd}>"$pristine_cache/lock"
    flock "$pristine_lock_fd"
    local stale
    for stale in "$pristine_roots"/*; do
        [ -d "$stale" ] || continue
        echo "removing the root an earlier run left: $stale"
        pristine_remove "$stale"
    done
}

# The host's release, as apt names it.
pristine_host_release() {
    (. /etc/os-release && echo "${VERSION_CODENAME:-}")
}

# Writes into DIR this machine's deb822 sources, with its release put in their Suites
# (bookworm-updates becomes RELEASE-updates), and checks that the keyring each names holds
# RELEASE's keys. Prints the files written, one a line.
#   pristine_write_sources RELEASE DIR
pristine_write_sources() {
    local release=$1 dir=$2 host file written keyring
    host=$(pristine_host_release)
    mkdir -p "$dir"
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        written="$dir/$(basename "$file")"
        sed -E "/^Suites:/ s/\\b$host\\b/$release/g" "$file" >"$written"
        if ! grep -Eq "^Suites:.*\\b$release\\b" "$written"; then
            echo "FAIL: $file names no suite of $host to replace by $release" >&2
            return 1
        fi
        while read -r keyring; do
            pristine_check_keyring "$keyring" "$release" || return 1
        done < <(sed -n 's/^Signed-By:[[:space:]]*//p' "$written" | sort -u)
        echo "$written"
    done
    if [ -z "$(ls "$dir")" ]; then
        echo "FAIL: this machine's apt has no deb822 sources (/etc/apt/sources.list.d/*.sources)" >&2
        return 1
    fi
}

# Fails unless KEYRING holds a key of RELEASE (its user ids end in "/RELEASE)").
pristine_check_keyring() {
    local keyring=$1 release=$2
    if [ ! -f "$keyring" ]; then
        echo "FAIL: the sources are signed by $keyring, which this machine lacks" >&2
        return 1
    fi
    command -v gpg >/dev/null || return 0
    if ! gpg --show-keys --with-colons "$keyring" 2>/dev/null | grep -q "^uid:.*/$release)"; then
        echo "FAIL: $keyring holds no key of $release; a newer debian-archive-keyring has them" >&2
        return 1
    fi
}

# Prints the cached base root of RELEASE, a tarball, making it first when the cache has
# none for these sources and apt options; an older one of the release is removed then.
#   pristine_base RELEASE
pristine_base() {
    # shellcheck disable=SC2154 # the sourcing script's scratch folder
    local release=$1 sources_dir="$e2e_work/sources-$1" aptopts=() file key tarball
    local sources
    pristine_write_sources "$release" "$sources_dir" >"$sources_dir.list" || return 1
    mapfile -t sources <"$sources_dir.list"
    for file in /etc/apt/apt.conf.d/*; do
        [ -f "$file" ] && aptopts+=("--aptopt=$file")
    done
    key=$( (
        echo "minbase $release"
        for file in "${sources[@]}" "${aptopts[@]#--aptopt=}"; do
            echo "${file##*/}"
            cat "$file"
        done
    ) | sha256sum | cut -c1-16)
    tarball="$pristine_cache/$release-$key.tar"
    if [ ! -f "$tarball" ]; then
        echo "making the base root of $release (mmdebstrap, once for these sources)" >&2
        local making="$pristine_cache/making-$release-$$.tar" started=$SECONDS
        if ! mmdebstrap --variant=minbase --mode=root --quiet "$release" "$making" \
            "${sources[@]}" "${aptopts[@]}" >"$e2e_work/mmdebstrap-$release.log" 2>&1; then
            rm -f "$making"
            echo "FAIL: mmdebstrap could not make a root of $release:" >&2
            cat "$e2e_work/mmdebstrap-$release.log" >&2
            return 1
        fi
        find "$pristine_cache" -maxdepth 1 -name "$release-*.tar" -delete
        mv "$making" "$tarball"
        echo "made it in $((SECONDS - started)) s" >&2
    fi
    echo "$tarball"
}

# Sets `root` to a fresh root of RELEASE (as pristine_root makes one) that holds the
# packages PKG... besides the base root's, and after them what the shell text SETUP did
# there. The provisioned root is made once, under the cache's lock (taken here when the
# script holds it not yet), and kept as a tarball beside the base root, under a key of
# the base root's key, the packages and the setup text; an older one of RELEASE and NAME
# is removed then, and all of them go with their base root. (Not in a subshell either.)
#   pristine_provisioned RELEASE NAME [--setup SETUP] PKG...
pristine_provisioned() {
    local release=$1 name=$2 setup='' base key tarball
    shift 2
    if [ "${1:-}" = --setup ]; then
        setup=$2
        shift 2
    fi
    [ -n "${pristine_lock_fd:-}" ] || pristine_lock
    base=$(pristine_base "$release") || return 1
    key=$( (
        echo "${base##*/}"
        printf '%s\n' "$@" | sort -u
        echo "$setup"
    ) | sha256sum | cut -c1-16)
    # Named after its base root, so that remaking that removes this one too.
    tarball="${base%.tar}+$name-$key.tar"
    if [ ! -f "$tarball" ]; then
        echo "making the root of $release with $* (once for these packages)" >&2
        local making="$pristine_cache/making-$name-$$.tar" log="$e2e_work/provision-$name.log" started=$SECONDS
        pristine_root "$base" "$name-making"
        if ! pristine_in "$root" "apt-get update -qq && apt-get install -y -qq --no-install-recommends $* &&
            { true
            $setup
            } && apt-get clean && rm -rf /var/lib/apt/lists/*" DEBIAN_FRONTEND=noninteractive >"$log" 2>&1; then
            echo "FAIL: the packages could not be installed in a root of $release:" >&2
            tail -n 40 "$log" >&2
            pristine_remove "$root"
            return 1
        fi
        # The root as packed holds none of the host's mounts, nor a process in it.
        local place
        for place in $(pristine_mounts_under "$root"); do
            [ "$place" = "$root" ] || umount -l "$place"
        done
        tar -cpf "$making" --numeric-owner -C "$root" . || {
            rm -f "$making"
            pristine_remove "$root"
            return 1
        }
        pristine_remove "$root"
        find "$pristine_cache" -maxdepth 1 -name "$release-*+$name-*.tar" -delete
        mv "$making" "$tarball"
        echo "made it in $((SECONDS - started)) s" >&2
    fi
    pristine_root "$tarball" "$name"
}

# Extracts a fresh root from TARBALL, gives it this machine's name servers, keeps the
# daemons that packages would start from starting inside it, and mounts /proc, /dev, /sys
# and the X server's socket folder. Sets `root` to its folder. (Not to be run in a
# subshell: pristine_remove_all must learn of every root made.)
#   pristine_root TARBALL NAME
pristine_root() {
    local tarball=$1 place
    root=$(mktemp -d "$pristine_roots/$2.XXXXXX")
    pristine_made+=("$root")
    tar -xpf "$tarball" --numeric-owner -C "$root"
    rm -f "$root/etc/resolv.conf"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
    chmod 755 "$root/usr/sbin/policy-rc.d"
    for place in /proc /dev /sys /tmp/.X11-unix; do
        pristine_bind "$place" "$root"
    done
}

# Bind-mounts the host's folder PLACE inside ROOT, at TARGET or else the same place (one
# mount, none of those below it).
#   pristine_bind PLACE ROOT [TARGET]
pristine_bind() {
    local target=$2${3:-$1}
    mkdir -p "$target"
    mount --bind "$1" "$target"
}

# The root user's home folder inside ROOT, as the root's own /etc/passwd names it: where a
# newcomer's checkout and files go.
#   pristine_home ROOT
pristine_home() {
    awk -F: '$1 == "root" {print $6}' "$1/etc/passwd"
}

# Sets `pristine_command` to the command that runs SCRIPT with bash inside ROOT as root,
# in its home folder's name (~), in an empty environment but for HOME, PATH, the host's DISPLAY and the given NAME=VALUE
# pairs. Started in the background, its process becomes the last program SCRIPT execs.
#   pristine_command_in ROOT SCRIPT [NAME=VALUE...]
pristine_command_in() {
    local root=$1 script=$2
    shift 2
    pristine_command=(env -i HOME="$(pristine_home "$root")" PATH="$pristine_path" DISPLAY="${DISPLAY:-}" "$@" chroot "$root" /bin/bash -c "$script")
}

# Runs that command.
#   pristine_in ROOT SCRIPT [NAME=VALUE...]
pristine_in() {
    pristine_command_in "$@"
    "${pristine_command[@]}"
}

# The mount points at or under ROOT, deepest first.
pristine_mounts_under() {
    awk -v root="$1" '$2 == root || index($2, root "/") == 1 {print $2}' /proc/self/mounts | sort -r
}

# Ends every process running inside ROOT, unmounts what is mounted there and removes it.
# Refuses to remove a root that still has a mount: the host's /dev or /proc would go
# with it.
#   pristine_remove ROOT
pristine_remove() {
    local root=$1 proc place
    for proc in /proc/[0-9]*; do
        [ "$(readlink "$proc/root" 2>/dev/null)" = "$root" ] && kill -KILL "${proc#/proc/}" 2>/dev/null
    done
    for place in $(pristine_mounts_under "$root"); do
        umount -l "$place" || true
    done
    if [ -n "$(pristine_mounts_under "$root")" ]; then
        echo "FAIL: $root is left in place: these are still mounted there:" >&2
        pristine_mounts_under "$root" >&2
        return 1
    fi
    rm -rf --one-file-system "$root"
}

# Removes every root this script made.
pristine_remove_all() {
    local root status=0
    for root in "${pristine_made[@]}"; do
        [ -d "$root" ] || continue
        pristine_remove "$root" || status=1
    done
    pristine_made=()
    return $status
}
