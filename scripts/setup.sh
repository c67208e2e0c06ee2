#!/usr/bin/env bash
# Installs the Debian packages (Debian 12 "bookworm" or 13 "trixie") that building and
# running, or testing, the three programs need: only what is missing, each group named
# with its reason before anything is installed. Running it again installs nothing more.
#   scripts/setup.sh run      what building and running need (scripts/run.sh)
#   scripts/setup.sh test     that, and what the tests need (scripts/test.sh; the default)
#   scripts/setup.sh assets   that of run, and what assets/src/make_assets.sh needs
#   scripts/setup.sh windows  what the Windows build needs (scripts/windows.sh): the cross
#                             compiler, the host's Qt tools, Qt's source tools, the installer
#   scripts/setup.sh web      what the web build needs (scripts/web.sh): on Debian 13
#                             emscripten and the host's Qt tools; on Debian 12, whose
#                             emscripten is too old, mmdebstrap for a Debian 13 root
#   --print                   says what would be installed, and installs nothing
# The test set-up adds a sound server only to a machine that has none (neither
# pulseaudio nor pipewire-pulse): installing a second one makes both race for the
# same socket at the next login, and the desktop can lose its sound.
# SETUP_INSTALLED="pkg ...", when set, stands for what dpkg reports as installed (for
# the set-up's own test), and SETUP_RELEASE="codename" for the release /etc/os-release names.
set -euo pipefail

kind="test"
print_only=false
for arg in "$@"; do
    case "$arg" in
    run | test | assets | windows | web) kind=$arg ;;
    --print) print_only=true ;;
    *)
        echo "setup: unknown argument '$arg' (use: run, test, assets, windows or web, and --print)" >&2
        exit 2
        ;;
    esac
done

installed() {
    if [ -n "${SETUP_INSTALLED+set}" ]; then
        [[ " $SETUP_INSTALLED " == *" $1 "* ]]
    else
        dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q '^install ok installed$'
    fi
}

# The few packages whose names differ between the releases.
release=${SETUP_RELEASE-$(. /etc/os-release 2>/dev/null && echo "${VERSION_CODENAME:-}")}
case "$release" in
bookworm) clang_runtime=libclang-rt-14-dev ;;
trixie) clang_runtime=libclang-rt-19-dev ;;
*)
    echo "setup: Debian 12 (bookworm) and 13 (trixie) are supported; this is '${release:-unknown}'," \
        "so Debian 13's package names are tried" >&2
    clang_runtime=libclang-rt-19-dev
    ;;
esac

# One group a line: the reason, a colon, the packages.
groups=(
    "to build the programs: g++ cmake make pkg-config"
    "Qt 6 for the windows and their pictures: qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-image-formats-plugins libgl-dev"
    "the fonts the windows ask for: fonts-liberation fonts-comic-neue"
    "fontconfig's headers, so that a program sees only the fonts it draws with: libfontconfig-dev"
    "sound (decoding, the sound server's client, the desktop's bell): libsndfile1-dev libpulse-dev sound-theme-freedesktop"
)
# What the web build (scripts/web.sh) needs; it installs this list of Debian 13's in the
# root it builds in on Debian 12.
if [ "$release" = bookworm ]; then
    web_groups=("a Debian 13 root for the web build, as Debian 12's emscripten is too old for Qt 6.8: mmdebstrap")
else
    web_groups=(
        "to build Qt and the programs for WebAssembly: emscripten cmake ninja-build"
        "the host's Qt tools, which Qt for WebAssembly and the programs are built with: qt6-base-dev qt6-base-dev-tools"
        "to fetch and check Debian's Qt source: dpkg-dev"
        "the fonts the pages carry, cut down to Latin texts: fonts-liberation fonts-comic-neue python3-fonttools"
    )
fi
web_groups+=("the pages' copy of the source, and their server: git python3")

case "$kind" in
test)
    groups+=(
        "the test framework, and Qt's switch for accessibility in the window tests: libgtest-dev libgmock-dev qt6-base-private-dev libxkbcommon-dev"
        "the sanitizer and fuzzing builds and the format check: clang $clang_runtime clang-format"
        "the sound decoder's fuzzing, with libsndfile built from Debian's source: dpkg-dev libmp3lame-dev"
        "the end-to-end tests under a virtual X screen: xvfb xauth x11-utils xdotool imagemagick libxtst-dev procps"
        "a window manager and a Wayland compositor to run the programs under: openbox weston qt6-wayland"
        "GNOME's and KDE's window managers and compositors, on X11 and Wayland, for the desktop tests: mutter xwayland kwin-x11 kwin-wayland kwin-style-breeze"
        "the sound tests' recorder and tone tools: pulseaudio-utils sox"
        "the package checks: desktop-file-utils appstream lintian"
        "the check of the package's hardening (hardening-check; it brings dpkg-buildflags): devscripts"
        "the screen-reader tests, with a real screen reader: dbus at-spi2-core python3-pyatspi orca"
        "backtraces of a program that ends abnormally in the soak: gdb"
        "the benchmark's count of the instructions to each program's first paint: valgrind"
        "the run command's and the package's tests in pristine Debian roots: mmdebstrap git"
        "the Windows build and its tests under Wine: g++-mingw-w64-x86-64-posix ninja-build nsis zip unzip wine64"
        "the web build's tests, in headless Chromium driven over its DevTools pipe: chromium"
    )
    if [ "$release" != bookworm ]; then
        groups+=("the desktop tests where Qt draws GNOME's frame on Wayland (Debian 13), with the portal it reads its buttons from and GNOME's and Plasma's fonts: xdg-desktop-portal xdg-desktop-portal-gtk fonts-cantarell fonts-noto-core")
    fi
    # The web build itself, where the groups above do not name its packages already.
    named=" $(for group in "${groups[@]}"; do echo -n "${group#*: } "; done)"
    web_more=()
    for group in "${web_groups[@]}"; do
        for p in ${group#*: }; do
            [[ "$named" == *" $p "* ]] || web_more+=("$p")
        done
    done
    [ ${#web_more[@]} -eq 0 ] || groups+=("the web build (scripts/web.sh): ${web_more[*]}")
    if ! installed pulseaudio && ! installed pipewire-pulse; then
        groups+=("a sound server for the sound tests, as this machine has none: pulseaudio")
    fi
    ;;
windows)
    # Qt for Windows is built from Debian's own source with the host's moc, uic and rcc,
    # so only the cross compiler and the host's Qt tools, no Linux libraries.
    groups=(
        "to cross-build Qt and the programs for Windows: g++-mingw-w64-x86-64-posix cmake ninja-build pkg-config"
        "the host's Qt tools, which Qt for Windows and the programs are built with: qt6-base-dev qt6-base-dev-tools"
        "to fetch and check Debian's Qt source: dpkg-dev"
        "the installer and the portable zip: nsis zip"
    )
    ;;
web)
    groups=("${web_groups[@]}")
    ;;
assets)
    groups+=("remaking the assets: python3 python3-pil python3-numpy librsvg2-bin")
    ;;
esac

missing=()
plan=()
for group in "${groups[@]}"; do
    why=${group%%: *}
    wanted=()
    for p in ${group#*: }; do
        installed "$p" || wanted+=("$p")
    done
    if [ ${#wanted[@]} -gt 0 ]; then
        plan+=("setup: $why: ${wanted[*]}")
        missing+=("${wanted[@]}")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    $print_only && echo "setup: nothing to install"
    exit 0
fi
printf '%s\n' "${plan[@]}"
$print_only && exit 0

if [ "$(id -u)" -eq 0 ]; then as_root=(); else as_root=(sudo); fi
echo "setup: installing ${#missing[@]} packages"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq || true
if ! "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null; then
    # Name each package that cannot be had, so the reader knows what to fix.
    for p in "${missing[@]}"; do
        if ! "${as_root[@]}" apt-get install -y -qq --no-install-recommends "$p" >/dev/null 2>&1; then
            echo "setup: the package '$p' cannot be installed" >&2
        fi
    done
    exit 1
fi
