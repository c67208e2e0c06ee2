#!/usr/bin/env bash
# Builds Qt for WebAssembly (qtbase, static, without threads: Core, Gui, Widgets, the wasm
# platform plugin and the GIF and JPEG readers) from the Debian qt6-base source of the
# version the installed Qt tools have, with Debian's emscripten. moc, uic and rcc stay the
# host's. Prints the installed prefix, to give as TRIO_WEB_QT to scripts/web.sh's build.
#   scripts/web-qt.sh
# Runs where emscripten is new enough for that Qt (Debian 13); scripts/web.sh starts it in
# a Debian 13 root on older releases. The result is kept in a cache folder shared by every
# checkout (TRIO_WEB_QT_CACHE, /var/cache/classic-trio/web-qt, or
# ~/.cache/classic-trio/web-qt where that cannot be written), under a key of everything
# that changes it: the release, the Qt source's version, emscripten's and cmake's, and this
# script. A run that finds its key ready returns at once; a lock keeps two runs from
# building at the same time. TRIO_WEB_QT_JOBS sets the parallel jobs (all cores).
# Needs: dpkg-dev, emscripten, cmake, ninja-build, qt6-base-dev, qt6-base-dev-tools.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source-path=SCRIPTDIR source=buildcache.sh
. "$here/scripts/buildcache.sh"
# shellcheck source-path=SCRIPTDIR source=qtbuild.sh
. "$here/scripts/qtbuild.sh"
qtbuild_installer="scripts/setup.sh web"
cache=$(buildcache_folder web-qt "${TRIO_WEB_QT_CACHE:-}")
jobs=${TRIO_WEB_QT_JOBS:-$(nproc)}
emsdk=/usr/share/emscripten

say() { echo "web-qt: $*" >&2; }
fail() {
    say "$*"
    exit 1
}

for tool in dpkg-source cmake ninja emcc; do
    command -v "$tool" >/dev/null || fail "$tool is missing"
done

release=$(. /etc/os-release && echo "${VERSION_CODENAME:-unknown}")
qt_version=$(qtbuild_host_version)
emscripten_version=$(qtbuild_version_of emscripten)
key=$( (
    echo "$release"
    echo "qt6-base $qt_version"
    echo "emscripten $emscripten_version"
    cmake --version | head -n 1
    cat "$0" "$here/scripts/qtbuild.sh"
) | sha256sum | cut -c1-16)
upstream=$(qtbuild_upstream "$qt_version")
prefix=$cache/$release-qt$upstream-$key

if buildcache_ready "$cache" "$prefix" "$release" say; then
    echo "$prefix"
    exit 0
fi
work=$cache/work
rm -rf "$work"

say "building Qt $upstream for WebAssembly from Debian's qt6-base $qt_version source with emscripten $emscripten_version ($jobs jobs; once)"
started=$SECONDS
mkdir -p "$work"
source_dir=$("$here/scripts/debsource.sh" qt6-base "$qt_version" "$work/source") ||
    fail "could not fetch the qt6-base source"
# The programs carry the fonts they use: the two DejaVu fonts that Qt's web platform plugin
# would compile in as its fallback (a tenth of each page's download) stay out.
wasm_plugin=$source_dir/src/plugins/platforms/wasm/CMakeLists.txt
sed -i '/^qt_internal_add_resource(QWasmIntegrationPlugin "wasmfonts"/,/^)/d' "$wasm_plugin"
! grep -q '"wasmfonts"' "$wasm_plugin" || fail "Qt's web platform plugin lists its fonts otherwise: $wasm_plugin"

# Only what the programs use: no threads (a page without cross-origin isolation has no
# shared memory), Qt's bundled copies of the image and font libraries, sized for download.
# (OpenGL stays: the wasm platform plugin does not build without it.)
options=(
    -DCMAKE_BUILD_TYPE=Release
    -DFEATURE_optimize_size=ON
    -DBUILD_SHARED_LIBS=OFF
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
    -DFEATURE_thread=OFF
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
)
# Qt's configure looks for the SDK through EMSDK.
export EMSDK=$emsdk
qtbuild_make "$source_dir" "$work" "$prefix" "$jobs" \
    -DCMAKE_TOOLCHAIN_FILE="$emsdk/cmake/Modules/Platform/Emscripten.cmake" "${options[@]}"
# The pages link Qt in: its licences and Debian's record of them go out with them.
cp -r "$source_dir/LICENSES" "$prefix/LICENSES"
cp "$source_dir/debian/copyright" "$prefix/LICENSES/debian-copyright"
echo "$qt_version" >"$prefix/LICENSES/debian-version"
touch "$prefix/ready"
rm -rf "$work"
qtbuild_said_done "$started"
echo "$prefix"
