#!/usr/bin/env bash
# The three programs for the web: Qt for WebAssembly (scripts/web-qt.sh, built once into
# the shared cache), the programs built with emscripten, and dist/web/ written: index.html,
# a page per program with its .js, .wasm and files, qtloader.js, the licences and the
# source, each file also gzipped.
#   scripts/web.sh [build]   build what is not up to date and write dist/web/
#   scripts/web.sh qt        only Qt for WebAssembly; prints its prefix
#   scripts/web.sh serve [PORT]
#                            serve dist/web/ on 127.0.0.1 (port 8034 by default) and print
#                            the address; a file goes out gzipped where the browser takes it
# Debian 12's emscripten is too old for Qt 6.8: there the build runs as root in a Debian 13
# root made from this machine's own apt sources (scripts/debianroot.sh), with this checkout
# and the Qt cache mounted at their own places; on Debian 13 it runs on the machine itself
# (scripts/setup.sh web installs what it needs). TRIO_WEB_BUILD names the build folder
# (build-web), TRIO_WEB_JOBS the parallel jobs (4), TRIO_WEB_QT_CACHE the Qt cache.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
command=${1:-build}
build=$(realpath -m "${TRIO_WEB_BUILD:-$here/build-web}")
jobs=${TRIO_WEB_JOBS:-4}
dist=$here/dist/web
programs=(Tilora Barnyx Pixora)
TIMEFORMAT='%R %U %S'

say() { echo "web: $*" >&2; }
fail() {
    say "$*"
    exit 1
}

# CPU-seconds of a `time` record (real user sys) in FILE.
cpu_seconds() {
    awk '{printf "%d", $2 + $3}' "$1"
}

# Succeeds when this machine's emscripten can build Qt 6.8 (3.1.50 or newer).
emscripten_new_enough() {
    local version
    version=$(dpkg-query -W -f='${Version}' emscripten 2>/dev/null) || return 1
    dpkg --compare-versions "$version" ge 3.1.50
}

# Serves dist/web on 127.0.0.1:PORT. A request for a file that has a .gz twin gets the twin
# with Content-Encoding: gzip when the browser accepts it; .wasm goes out as
# application/wasm, which streaming compilation needs.
serve() {
    local port=${1:-8034}
    [ -f "$dist/index.html" ] || fail "$dist holds no build: run scripts/web.sh first"
    echo "serving $dist at http://127.0.0.1:$port/ (Ctrl-C ends)"
    exec python3 - "$dist" "$port" <<'EOF'
import http.server, os, sys

folder, port = sys.argv[1], int(sys.argv[2])

class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream"}

    def __init__(self, *args, **kwargs):
        super().__init__(*args, directory=folder, **kwargs)

    def send_head(self):
        path = self.translate_path(self.path)
        accepts = "gzip" in self.headers.get("Accept-Encoding", "")
        if accepts and os.path.isfile(path) and os.path.isfile(path + ".gz") and not path.endswith(".gz"):
            with open(path + ".gz", "rb") as twin:
                body = twin.read()
            self.send_response(200)
            self.send_header("Content-Type", self.guess_type(path))
            self.send_header("Content-Encoding", "gzip")
            self.send_header("Content-Length", str(len(body)))
            self.send_header("Vary", "Accept-Encoding")
            self.end_headers()
            return _Body(body)
        return super().send_head()

class _Body:
    def __init__(self, body):
        self.body = body
    def read(self, *_):
        body, self.body = self.body, b""
        return body
    def close(self):
        pass

http.server.ThreadingHTTPServer(("127.0.0.1", port), Handler).serve_forever()
EOF
}

# Runs this script's COMMAND in a Debian 13 root with what the build needs: it builds and
# leaves its results in the build folder.
in_root() {
    [ "$(id -u)" -eq 0 ] || fail "this machine's emscripten is too old; the build in a Debian 13 root needs root (sudo)"
    command -v mmdebstrap >/dev/null || fail "mmdebstrap is missing (scripts/setup.sh web installs it)"
    e2e_work=$(mktemp -d)
    # shellcheck source-path=SCRIPTDIR source=debianroot.sh
    . "$here/scripts/debianroot.sh"
    # shellcheck source-path=SCRIPTDIR source=buildcache.sh
    . "$here/scripts/buildcache.sh"
    trap 'pristine_remove_all; rm -rf "$e2e_work"' EXIT
    local qt_cache started=$SECONDS
    qt_cache=$(buildcache_folder web-qt "${TRIO_WEB_QT_CACHE:-}")
    mkdir -p "$qt_cache" "$build"
    # Exactly what scripts/setup.sh web would install on Debian 13.
    local packages
    read -ra packages <<<"$(SETUP_RELEASE=trixie SETUP_INSTALLED='' "$here/scripts/setup.sh" web --print |
        sed -n 's/^setup: [^:]*: //p' | tr '\n' ' ')"
    { time pristine_provisioned trixie web "${packages[@]}"; } 2>"$e2e_work/root.times"
    say "the Debian 13 root was ready after $((SECONDS - started)) s ($(tail -n 1 "$e2e_work/root.times" | cpu_seconds /dev/stdin) CPU-seconds)"
    pristine_bind "$here" "$root"
    pristine_bind "$qt_cache" "$root"
    [[ "$build/" == "$here/"* ]] || pristine_bind "$build" "$root"
    local pass=(LANG=C.UTF-8 TRIO_WEB_INSIDE=1 TRIO_WEB_QT_CACHE="$qt_cache" TRIO_WEB_BUILD="$build"
        TRIO_WEB_JOBS="$jobs" TRIO_WEB_QT_JOBS="${TRIO_WEB_QT_JOBS:-$jobs}")
    [ -z "${SOURCE_DATE_EPOCH:-}" ] || pass+=(SOURCE_DATE_EPOCH="$SOURCE_DATE_EPOCH")
    pristine_in "$root" "cd '$here' && scripts/web.sh $command" "${pass[@]}"
    pristine_remove_all
    trap 'rm -rf "$e2e_work"' EXIT
}

# Builds Qt for WebAssembly and the programs, and leaves beside them in the build folder
# what the pages tell of the build: web-facts (the versions) and web-licences/.
build_programs() {
    local qt
    qt=$(TRIO_WEB_QT_JOBS=${TRIO_WEB_QT_JOBS:-$jobs} "$here/scripts/web-qt.sh")
    if [ "$command" = qt ]; then
        echo "$qt"
        return
    fi
    mkdir -p "$build"
    # Qt's CMake helpers find emscripten through EMSDK, as its configure did.
    export EMSDK=/usr/share/emscripten
    say "building ${programs[*]} with Qt for WebAssembly in $qt ($jobs jobs)"
    # A build folder made with another Qt (an older key) is configured anew.
    local fresh=()
    if [ "$(cat "$build/web-qt-prefix" 2>/dev/null)" != "$qt" ]; then
        fresh=(--fresh)
    fi
    { time cmake "${fresh[@]}" -G Ninja -S "$here" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DCMAKE_BUILD_TYPE=MinSizeRel -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        >"$build/configure.log" 2>&1; } 2>"$build/configure.times" ||
        { cat "$build/configure.log" >&2; fail "the web build could not be configured"; }
    echo "$qt" >"$build/web-qt-prefix"
    local program
    for program in "${programs[@]}"; do
        { time cmake --build "$build" -j "$jobs" --target "$program" >"$build/$program.log" 2>&1; } \
            2>"$build/$program.times" || { tail -n 40 "$build/$program.log" >&2; fail "$program could not be built"; }
        say "$program built in $(cut -d. -f1 "$build/$program.times") s ($(cpu_seconds "$build/$program.times") CPU-seconds)"
    done
    local licences=$build/web-licences
    rm -rf "$licences"
    mkdir -p "$licences"
    cp "$qt/LICENSES/LGPL-3.0-only.txt" "$qt/LICENSES/GPL-3.0-only.txt" "$licences/"
    cp "$qt/LICENSES/debian-copyright" "$licences/qt6-base-copyright.txt"
    cp /usr/share/doc/fonts-liberation/copyright "$licences/fonts-liberation-copyright.txt"
    cp /usr/share/doc/fonts-comic-neue/copyright "$licences/fonts-comic-neue-copyright.txt"
    cp /usr/share/doc/emscripten/copyright "$licences/emscripten-copyright.txt"
    {
        echo "qt $(cat "$qt/LICENSES/debian-version")"
        echo "emscripten $(dpkg-query -W -f='${Version}' emscripten)"
    } >"$build/web-facts"
}

# The value of KEY in the web-facts file.
fact() {
    sed -n "s/^$1 //p" "$build/web-facts"
}

# Writes dist/web from the build folder and the page templates in web/.
write_pages() {
    local qt_version emscripten upstream source program entries='' comment
    qt_version=$(fact qt)
    emscripten=$(fact emscripten)
    upstream=${qt_version#*:}
    upstream=${upstream%%+*}
    rm -rf "$dist"
    mkdir -p "$dist/licences" "$dist/source" "$dist/fonts"
    cp "$build/bin/Tilora/qtloader.js" "$here/web/page.css" "$here/web/page.js" "$dist/"
    # The pages' own texts and the windows' title bars in the programs' sans-serif.
    cp "$build/toolkit/bundled-fonts/LiberationSans-Regular.ttf" "$build/toolkit/bundled-fonts/LiberationSans-Bold.ttf" \
        "$dist/fonts/"
    for program in "${programs[@]}"; do
        local from=$build/bin/$program assets
        assets=$(echo "$program" | tr '[:upper:]' '[:lower:]')
        cp "$from/$program.js" "$from/$program.wasm" "$dist/"
        [ ! -f "$from/$program.data" ] || cp "$from/$program.data" "$dist/"
        cp "$here/assets/$assets/hicolor/32.png" "$dist/$program-32.png"
        cp "$here/assets/$assets/hicolor/64.png" "$dist/$program-64.png"
        sed "s/@PROGRAM@/$program/g" "$here/web/program.html" >"$dist/$program.html"
        comment=$(sed -n 's/^Comment=//p' "$here/packaging/app.classictrio.$program.desktop.in")
        entries+="<div class=\"program\"><img src=\"$program-64.png\" width=\"64\" height=\"64\" alt=\"\">"
        entries+="<div><a href=\"$program.html\">$program</a><br>$comment</div></div>"$'\n'
    done
    awk -v entries="$entries" '{ if ($0 == "@PROGRAMS@") printf "%s", entries; else print }' \
        "$here/web/index.html" >"$dist/index.html"
    cp "$build/web-licences/"* "$dist/licences/"
    cp "$here/LICENSE" "$dist/licences/LICENSE.txt"
    # The source the pages were built from: the checkout's last commit.
    source=classic-trio-$(git -C "$here" rev-parse --short HEAD).tar.gz
    git -C "$here" archive --format=tar.gz --prefix=classic-trio/ -o "$dist/source/$source" HEAD
    [ -z "$(git -C "$here" status --porcelain --untracked-files=no)" ] ||
        say "the checkout has uncommitted changes: source/$source holds its last commit"
    sed -e "s/@QTVERSION@/$qt_version/g" -e "s/@QTUPSTREAM@/$upstream/g" -e "s/@EMSCRIPTEN@/$emscripten/g" \
        -e "s/@SOURCE@/$source/g" "$here/web/licences.html" >"$dist/licences.html"
    # Every file also gzipped, for a server that sends the twin (serve below does).
    find "$dist" -type f ! -name '*.gz' -exec gzip -9 -k -n {} +
    local program_bytes file
    for program in "${programs[@]}"; do
        program_bytes=0
        for file in "$dist/$program".{html,js,wasm,data}.gz "$dist"/{qtloader,page}.js.gz "$dist/page.css.gz"; do
            [ ! -f "$file" ] || program_bytes=$((program_bytes + $(stat -c %s "$file")))
        done
        say "$program: $(stat -c %s "$dist/$program.wasm") bytes of .wasm; $program_bytes bytes gzipped in all"
    done
    say "wrote $dist; scripts/web.sh serve serves it"
}

case $command in
serve)
    serve "${2:-}"
    ;;
qt | build) ;;
*)
    echo "usage: $0 [build|qt|serve [PORT]]" >&2
    exit 2
    ;;
esac

if [ -n "${TRIO_WEB_INSIDE:-}" ] || emscripten_new_enough; then
    build_programs
elif [ "$(. /etc/os-release && echo "${VERSION_CODENAME:-}")" = bookworm ]; then
    in_root
else
    fail "emscripten 3.1.50 or newer is missing: scripts/setup.sh web installs it"
fi
[ "$command" = build ] || exit 0
# Inside a root only the build: the pages are written where the script was started.
[ -n "${TRIO_WEB_INSIDE:-}" ] || write_pages
