#!/usr/bin/env bash
# The flows with dialogs (tilora_start_deals.sh, barnyx_row_wins.sh, pixora_photo_sequence.sh)
# on Debian 13's own desktops: mutter 48 and kwin 6.3, each on X11 and as a nested Wayland
# compositor (desktops.sh), the programs built against Debian 13's Qt 6.8. On a Debian 13
# machine they run against the machine's own desktops and build; elsewhere inside a
# Debian 13 root (scripts/debianroot.sh) that holds the desktops and the test tools, kept
# in the root cache as a tarball, so that a run with the cache filled installs nothing.
#   debian13.sh build SOURCE_DIR OUT_DIR
#       builds HEAD of SOURCE_DIR in a fresh root (Release, without the tests), with the
#       panel and the titled window the flows need, into OUT_DIR/programs.tar; nothing to
#       do on a Debian 13 machine.
#   debian13.sh run DESKTOP OUT_DIR TILORA BARNYX PIXORA PANEL TITLED
#       runs the three flows on DESKTOP: in a fresh root with OUT_DIR/programs.tar, or on a
#       Debian 13 machine with the programs and helpers given.
# Says how long each step took and the CPU time it used. Exits 77 (skipped), saying what is
# missing, without root or mmdebstrap where a root is needed.
set -euo pipefail
mode=$1
here=$(cd "$(dirname "$0")" && pwd)
release=trixie

host_release=$(. /etc/os-release 2>/dev/null && echo "${VERSION_CODENAME:-}")
in_root=true
[ "$host_release" = "$release" ] && in_root=false

if $in_root; then
    missing=""
    [ "$(id -u)" -eq 0 ] || missing="root (mmdebstrap --mode=root, chroot and mount need it)"
    for tool in mmdebstrap git; do
        command -v "$tool" >/dev/null || missing="${missing:+$missing, }$tool"
    done
    if [ -n "$missing" ]; then
        echo "the Debian 13 desktop tests need, on a machine that is not Debian 13: $missing"
        exit 77
    fi
fi

# Runs a step, then says how long it took and the CPU time it and its children used.
#   timed WHAT COMMAND...
timed() {
    local TIMEFORMAT="$release: $1 took %R s, CPU %U s user + %S s system"
    shift
    time "$@"
}

# What the root holds besides the base system: what the programs build with
# (scripts/setup.sh run) and what the flows run on and read the screen with.
root_packages() {
    SETUP_RELEASE=$release SETUP_INSTALLED="" bash "$here/../../scripts/setup.sh" run --print |
        sed -n 's/^setup: [^:]*: //p' | tr ' ' '\n'
    echo qt6-wayland libx11-dev
    echo xvfb xauth x11-utils xdotool imagemagick procps dbus
    echo mutter xwayland xdg-desktop-portal xdg-desktop-portal-gtk fonts-cantarell
    echo kwin-x11 kwin-wayland kwin-style-breeze fonts-noto-core
}

if $in_root; then
    e2e_work=$(mktemp -d)
    # shellcheck source-path=SCRIPTDIR source=../../scripts/debianroot.sh
    . "$here/../../scripts/debianroot.sh"
    finish() {
        local status=$?
        pristine_remove_all || status=1
        rm -rf "$e2e_work"
        exit $status
    }
    trap finish EXIT
    # Sets `root` to a fresh Debian 13 root with the packages, `home` to its home folder.
    desktop_root() {
        local packages
        mapfile -t packages < <(root_packages | sort -u)
        # Made once (the base root, then its packages); later runs only unpack it.
        timed "the root with the desktops" pristine_provisioned "$release" desktops "${packages[@]}"
        home=$(pristine_home "$root")
    }
fi

case "$mode" in
build)
    source_dir=$2 out=$3
    mkdir -p "$out"
    rm -f "$out/programs.tar"
    if ! $in_root; then
        echo "this machine runs Debian 13: its own build is tested"
        exit 0
    fi
    desktop_root
    commit=$(git -C "$source_dir" rev-parse --short HEAD)
    if [ -n "$(git -C "$source_dir" status --porcelain --untracked-files=no)" ]; then
        echo "the work tree has uncommitted changes: this builds HEAD ($commit)"
    fi
    mkdir -p "$root$home"
    git -C "$source_dir" archive --format=tar --prefix=classic-trio/ HEAD | tar -xf - -C "$root$home"
    # As a user builds a release, with no tests; the panel and the titled window beside.
    # shellcheck disable=SC2016 # expanded in the root
    build() {
        pristine_in "$root" 'cd ~/classic-trio &&
            cmake -B build -DCMAKE_BUILD_TYPE=Release -DTRIO_BUILD_TESTS=OFF &&
            cmake --build build -j "$(($(nproc) < 4 ? $(nproc) : 4))" &&
            g++ -O2 -o build/e2e_panel tests/e2e/panel.cpp -lX11 &&
            g++ -O2 -fPIC -o build/e2e_titled tests/e2e/titled.cpp $(pkg-config --cflags --libs Qt6Widgets)' \
            >"$e2e_work/build.log" 2>&1
    }
    # shellcheck disable=SC2016 # expanded in the root
    echo "$release: building $commit in the root (Release, Qt $(pristine_in "$root" 'dpkg-query -W -f="\${Version}" qt6-base-dev'))"
    if ! timed "building the programs" build; then
        echo "FAIL: the programs did not build in the Debian 13 root:"
        tail -n 60 "$e2e_work/build.log"
        exit 1
    fi
    # A user building from source sees what the compiler says.
    if grep -q 'warning:' "$e2e_work/build.log"; then
        echo "$release: the build warns:"
        grep -A3 'warning:' "$e2e_work/build.log"
    fi
    tar -cf "$out/programs.tar" -C "$root$home" classic-trio
    echo "PASS"
    ;;
run)
    desktop=$2 out=$3
    shift 3
    flows=(
        "tilora_start_deals.sh bin/Tilora/Tilora"
        "barnyx_row_wins.sh bin/Barnyx/Barnyx"
        "pixora_photo_sequence.sh bin/Pixora/Pixora"
    )
    failed=()
    if $in_root; then
        if [ ! -f "$out/programs.tar" ]; then
            echo "FAIL: no programs built in a Debian 13 root: run debian13.sh build first"
            exit 1
        fi
        desktop_root
        tar -xf "$out/programs.tar" -C "$root$home"
        # The flows as this checkout has them.
        rm -rf "$root$home/classic-trio/tests/e2e"
        cp -r "$here" "$root$home/classic-trio/tests/e2e"
        echo "$release: $desktop, $(pristine_in "$root" "dpkg-query -W -f='\${Package} \${Version}\n' \
            mutter kwin-x11 qt6-base-dev xwayland" | xargs)"
        for flow in "${flows[@]}"; do
            read -r script program <<<"$flow"
            echo "--- $script on $desktop"
            # In a UTF-8 locale, as a desktop session has one.
            run_flow() {
                pristine_in "$root" "cd ~/classic-trio && bash tests/e2e/$script build/$program" \
                    LANG=C.UTF-8 E2E_DESKTOP="$desktop" E2E_PANEL=build/e2e_panel E2E_TITLED=build/e2e_titled
            }
            timed "$script on $desktop" run_flow || failed+=("$script")
        done
    else
        tilora=$1 barnyx=$2 pixora=$3 panel=$4 titled=$5
        for flow in "${flows[@]}"; do
            read -r script program <<<"$flow"
            case "$program" in */Tilora) binary=$tilora ;; */Barnyx) binary=$barnyx ;; *) binary=$pixora ;; esac
            echo "--- $script on $desktop"
            run_flow() {
                E2E_DESKTOP="$desktop" E2E_PANEL=$panel E2E_TITLED=$titled bash "$here/$script" "$binary"
            }
            timed "$script on $desktop" run_flow || failed+=("$script")
        done
    fi
    if [ ${#failed[@]} -gt 0 ]; then
        echo "FAIL: on Debian 13's $desktop: ${failed[*]}"
        exit 1
    fi
    echo "PASS"
    ;;
*)
    echo "debian13.sh: the mode is build or run, not '$mode'" >&2
    exit 2
    ;;
esac
