#!/usr/bin/env bash
# Makes the Windows installer and portable zip of the three programs on Debian 12 or 13:
# installs what is missing (scripts/setup.sh windows), builds Qt for Windows when its cache
# lacks it (scripts/windows-qt.sh), cross-builds the programs and packs them
# (packaging/windows/make_installer.sh).
#   scripts/windows.sh [--build-dir DIR] [--dist-dir DIR]
#     --build-dir  the cross build's folder (build-windows/ in the checkout)
#     --dist-dir   where the installer and the zip go (dist/ in the checkout)
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=$here/build-windows
dist=$here/dist
while [ $# -gt 0 ]; do
    case "$1" in
    --build-dir | --dist-dir)
        [ $# -ge 2 ] || {
            echo "windows: $1 needs a folder" >&2
            exit 2
        }
        if [ "$1" = --build-dir ]; then build=$2; else dist=$2; fi
        shift 2
        ;;
    *)
        echo "windows: unknown argument '$1' (use: --build-dir DIR, --dist-dir DIR)" >&2
        exit 2
        ;;
    esac
done

bash "$here/scripts/setup.sh" windows
qt=$(bash "$here/scripts/windows-qt.sh")

# Optimised as the Linux build is (-O2): GCC 12's -O3 warns falsely of overlapping copies
# inside std::string, and the programs gain nothing from it.
echo "windows: building the programs in $build" >&2
# A build made against another Qt for Windows (an older key, since removed) starts afresh.
fresh=()
if [ -f "$build/CMakeCache.txt" ] &&
    [ "$(sed -n 's/^TRIO_WINDOWS_QT:[A-Z]*=//p' "$build/CMakeCache.txt")" != "$qt" ]; then
    fresh=(--fresh)
fi
cmake "${fresh[@]}" -G Ninja -S "$here" -B "$build" \
    -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64.cmake" \
    -DTRIO_WINDOWS_QT="$qt" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DTRIO_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"

bash "$here/packaging/windows/make_installer.sh" "$build" "$dist"
