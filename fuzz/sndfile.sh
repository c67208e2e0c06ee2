#!/usr/bin/env bash
# Builds libsndfile with the fuzzer's instrumentation, from Debian's source of the very
# version installed here, so that the sound decoder's fuzzer sees which paths through the
# library an input takes, not only through our own few hundred lines. Prints the folder it
# is installed in (a static library and its pkg-config file).
#   sndfile.sh CLANG      CLANG: the C compiler of the fuzzer's clang++
# Built once per release, source version, compiler and options, and kept in a cache
# folder that every checkout and build shares (TRIO_SNDFILE_FUZZ_CACHE, by default under
# /var/cache/classic-trio, or the user's own cache folder where that cannot be written);
# made under a lock, and used only once its ready mark is there.
# What the build printed is kept beside it.
set -euo pipefail
clang=${1:?usage: $0 CLANG}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
# shellcheck source-path=SCRIPTDIR source=../scripts/buildcache.sh
. "$root/scripts/buildcache.sh"
cache=$(buildcache_folder sndfile-fuzz "${TRIO_SNDFILE_FUZZ_CACHE:-}")

# shellcheck disable=SC1091 # the machine's own file
release=$(. /etc/os-release && echo "${VERSION_CODENAME:-unknown}")
version=$(dpkg-query -W -f '${source:Version}' libsndfile1 2>/dev/null) || {
    echo "sndfile: libsndfile1 is not installed" >&2
    exit 1
}
flags="-g -O1 -fno-omit-frame-pointer -fsanitize=fuzzer-no-link,address"
options=(-DBUILD_SHARED_LIBS=OFF -DBUILD_PROGRAMS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_TESTING=OFF
    -DBUILD_REGTEST=OFF -DENABLE_CPACK=OFF -DINSTALL_MANPAGES=OFF -DENABLE_EXTERNAL_LIBS=ON -DENABLE_MPEG=ON)
key=$(printf '%s\n' "$release" "$version" "$("$clang" --version | head -n 1)" "$flags" "${options[@]}" |
    sha256sum | cut -c1-16)
place="$cache/$release-${version//[^A-Za-z0-9.+-]/_}-$key"

jobs=$(nproc)
[ "$jobs" -le 6 ] || jobs=6

say() { echo "sndfile: $*" >&2; }
if ! buildcache_ready "$cache" "$place" "$release" say; then
    say "building libsndfile $version with the fuzzer's instrumentation (once)"
    mkdir -p "$place"
    log="$place/build.log"
    if ! {
        source_dir=$(bash "$root/scripts/debsource.sh" libsndfile "$version" "$place/source") &&
            cmake -S "$source_dir" -B "$place/build" -DCMAKE_BUILD_TYPE=None -DCMAKE_C_COMPILER="$clang" \
                -DCMAKE_C_FLAGS="$flags" -DCMAKE_INSTALL_PREFIX="$place/prefix" "${options[@]}" &&
            cmake --build "$place/build" -j "$jobs" && cmake --install "$place/build"
    } >"$log" 2>&1; then
        tail -n 40 "$log" >&2
        echo "sndfile: FAILED to build the instrumented libsndfile; the log is $log" >&2
        exit 1
    fi
    rm -rf "$place/build" "$place/source"
    touch "$place/ready"
fi
echo "$place/prefix"
