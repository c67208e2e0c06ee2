#!/usr/bin/env bash
# Builds Qt for 64-bit Windows (qtbase: Core, Gui, Widgets, the windows platform plugin and
# the GIF and JPEG readers) from this machine's own Debian qt6-base source, of the version
# its installed Qt tools have, with Debian's posix-threads mingw-w64 compiler. moc, uic and
# rcc stay the host's. Prints the installed prefix, to give as TRIO_WINDOWS_QT to a build
# with cmake/mingw-w64.cmake.
#   scripts/windows-qt.sh
# The result is kept in a cache folder shared by every checkout (TRIO_WINDOWS_QT_CACHE,
# /var/cache/classic-trio/windows-qt, or ~/.cache/classic-trio/windows-qt where that cannot
# be written), under a key of everything that changes it: the release, the Qt source's
# version, the compiler's, binutils' and the Windows headers' versions, cmake's, and this
# script and the toolchain file. A run that finds its key ready returns at once; a lock keeps two runs
# from building at the same time. TRIO_WINDOWS_QT_JOBS sets the parallel jobs (all cores).
# Needs: dpkg-dev, g++-mingw-w64-x86-64-posix, cmake, ninja-build, qt6-base-dev-tools
# (scripts/setup.sh windows installs them).
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
toolchain=$here/cmake/mingw-w64.cmake
# shellcheck source-path=SCRIPTDIR source=buildcache.sh
. "$here/scripts/buildcache.sh"
# shellcheck source-path=SCRIPTDIR source=qtbuild.sh
. "$here/scripts/qtbuild.sh"
qtbuild_installer="scripts/setup.sh windows"
cache=$(buildcache_folder windows-qt "${TRIO_WINDOWS_QT_CACHE:-}")
jobs=${TRIO_WINDOWS_QT_JOBS:-$(nproc)}

say() { echo "windows-qt: $*" >&2; }
fail() {
    say "$*"
    exit 1
}

for tool in dpkg-source cmake ninja x86_64-w64-mingw32-g++-posix; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup.sh windows installs it)"
done

release=$(. /etc/os-release && echo "${VERSION_CODENAME:-unknown}")
qt_version=$(qtbuild_host_version)
tools=()
for package in g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev binutils-mingw-w64-x86-64; do
    version=$(qtbuild_version_of "$package")
    tools+=("$package $version")
done
key=$( (
    echo "$release"
    echo "qt6-base $qt_version"
    printf '%s\n' "${tools[@]}"
    cmake --version | head -n 1
    cat "$0" "$here/scripts/qtbuild.sh" "$toolchain"
) | sha256sum | cut -c1-16)
upstream=$(qtbuild_upstream "$qt_version")
prefix=$cache/$release-qt$upstream-$key

if buildcache_ready "$cache" "$prefix" "$release" say; then
    echo "$prefix"
    exit 0
fi
# What a run that was stopped left behind.
work=$cache/work
rm -rf "$work"

say "building Qt $upstream for Windows from Debian's qt6-base $qt_version source ($jobs jobs; it takes a while, once)"
started=$SECONDS
mkdir -p "$work"
source_dir=$("$here/scripts/debsource.sh" qt6-base "$qt_version" "$work/source") ||
    fail "could not fetch the qt6-base source"

# Only what the programs use, on Windows' own means: Direct2D (the platform plugin links
# it), DirectWrite and GDI for fonts, Qt's bundled copies of the libraries Debian has no
# Windows build of. FreeType too (Qt's copy): under Wine the programs draw the Linux
# machine's fonts with it, as on Linux, where Wine's GDI draws them faint. Debian's source
# lacks wintab.h, so no tablet events; OpenGL off at its input too, or the dynamic OpenGL
# loader stays on and fails.
options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DFEATURE_tabletevent=OFF
    -DINPUT_opengl=no
    -DFEATURE_direct2d=ON
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_doubleconversion=OFF
    -DFEATURE_gif=ON
    -DFEATURE_jpeg=ON
    -DFEATURE_sql=OFF
    -DFEATURE_network=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_testlib=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_vulkan=OFF
    -DFEATURE_zstd=OFF
    -DFEATURE_freetype=ON
    -DFEATURE_system_freetype=OFF
)
qtbuild_make "$source_dir" "$work" "$prefix" "$jobs" -DCMAKE_TOOLCHAIN_FILE="$toolchain" "${options[@]}"
# Written last: a prefix without it is a build that did not end.
touch "$prefix/ready"
rm -rf "$work"
qtbuild_said_done "$started"
echo "$prefix"
