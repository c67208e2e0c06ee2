#!/usr/bin/env bash
# The web pages for the browser tests: scripts/web.sh builds Qt for WebAssembly (cached)
# and the three programs, and writes the pages. Skips (77) where the build cannot run:
# this machine's emscripten is too old and there is no root or mmdebstrap for the Debian
# 13 root the build then runs in.
#   build.sh SOURCE BUILD DIST
set -euo pipefail
source=$1
build=$2
dist=$3
if [ "$dist" != "$source/dist/web" ]; then
    # Pages from elsewhere (TRIO_WEB_DIST) are the tests' to load, not to build.
    [ -f "$dist/index.html" ] || { echo "SKIP: no pages in $dist"; exit 77; }
    echo "testing the pages in $dist as they are"
    exit 0
fi
version=$(dpkg-query -W -f='${Version}' emscripten 2>/dev/null || true)
if [ -z "$version" ] || ! dpkg --compare-versions "$version" ge 3.1.50; then
    if [ "$(id -u)" -ne 0 ] || ! command -v mmdebstrap >/dev/null; then
        echo "SKIP: the web build needs emscripten 3.1.50 or newer, or root and mmdebstrap for a Debian 13 root"
        exit 77
    fi
fi
TRIO_WEB_BUILD=$build TRIO_WEB_JOBS=${TRIO_WEB_JOBS:-$(nproc)} "$source/scripts/web.sh" build
[ -f "$dist/index.html" ] || { echo "FAIL: scripts/web.sh wrote no $dist/index.html"; exit 1; }
