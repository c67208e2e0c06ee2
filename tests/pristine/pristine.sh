#!/usr/bin/env bash
# A newcomer's fresh Debian RELEASE, in a pristine root (scripts/debianroot.sh):
#  1. the README's run command, `scripts/run.sh PROGRAM`, typed in a copy of the checkout's
#     HEAD, sets up, builds and starts each program, whose main window must map on this
#     machine's private X screen; it says how long each took from the command to the
#     window. The root then must hold nothing of the test stack: no sound server, window
#     manager, compositor, test framework, linter, nor the tools that drive these tests.
#  2. the Debian package, installed with apt-get in a fresh root with its declared
#     dependencies only: each program starts the way its desktop launcher starts it, its
#     window maps, and a move in Barnyx plays Barnyx's own sound file into a private sound
#     server of this machine, whose socket alone the root is given. The launchers start
#     the programs' commands from the home folder: each command finds its program's files.
# The package is this machine's own (HOST_PACKAGE_TREE, the package test's) when this
# machine runs RELEASE and that package is newer than HEAD; otherwise it is built in the
# first root, after the checks of the run command's state, as a user of RELEASE builds it.
#   pristine.sh RELEASE SOURCE_DIR TONESCAN HOST_PACKAGE_TREE PROGRAM:TITLE...
# Exits 77 (skipped), saying what is missing, without root or mmdebstrap.
# TRIO_PRISTINE_SCREENSHOTS=DIR keeps a picture of the screen with each packaged program's
# window there; TRIO_PRISTINE_CACHE names the cache of base roots.
set -euo pipefail
# tonescan: read by soundsession.sh.
# shellcheck disable=SC2034
release=$1 source_dir=$2 tonescan=$3 host_package_tree=$4
shift 4
programs=("$@")

missing=""
[ "$(id -u)" -eq 0 ] || missing="root (mmdebstrap --mode=root, chroot and mount need it)"
for tool in mmdebstrap git Xvfb xdotool pulseaudio parec sox; do
    command -v "$tool" >/dev/null || missing="${missing:+$missing, }$tool"
done
if [ -n "$missing" ]; then
    echo "the pristine-root test needs: $missing"
    exit 77
fi

# The first start of a program in a fresh root builds the font cache first.
export E2E_PATIENCE=300
# shellcheck source-path=SCRIPTDIR source=../sound/barnyx.sh
. "$(dirname "$0")/../sound/barnyx.sh"
# shellcheck source-path=SCRIPTDIR source=../../scripts/debianroot.sh
. "$(dirname "$0")/../../scripts/debianroot.sh"

sound_dir_host="$e2e_work/pulse"
finish() {
    local status=$?
    for pid in "${e2e_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    pristine_remove_all || status=1
    pulse_stop "$sound_dir_host" || true
    e2e_cleanup
    rm -rf "$e2e_work"
    exit $status
}
trap finish EXIT

test_started=$SECONDS
tarball=$(pristine_base "$release")
e2e_start_x

commit=$(git -C "$source_dir" rev-parse --short HEAD)
if [ -n "$(git -C "$source_dir" status --porcelain --untracked-files=no)" ]; then
    echo "the work tree has uncommitted changes: this tests HEAD ($commit)"
fi

# Seconds since the shell's clock read START ($EPOCHREALTIME), to a tenth.
seconds_since() {
    awk -v start="$1" -v now="$EPOCHREALTIME" 'BEGIN {printf "%.1f", now - start}'
}

# Stops the program PID (a process inside a root) and waits until it is gone.
stop_program() {
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# The run command in the top folder of the copy, for one program: waits until it replaced
# itself with the program and the program's window is painted, then stops it.
#   run_command ROOT PROGRAM TITLE
run_command() {
    local root=$1 program=$2 title=$3 log="$e2e_work/run-$2.log" started run
    started=$EPOCHREALTIME
    pristine_command_in "$root" "cd ~/classic-trio && exec scripts/run.sh $program"
    "${pristine_command[@]}" >"$log" 2>&1 &
    run=$!
    e2e_pids+=("$run")
    # Setting up and building take minutes in a fresh root; the test's timeout is the limit.
    e2e_wait_run_command "$run" "$program" "$log" || return 1
    if ! e2e_wait_window "$title" >/dev/null; then
        tail -n 60 "$log"
        return 1
    fi
    echo "$release: scripts/run.sh $program: its window '$title' after $(seconds_since "$started") s" \
        "(the program ran from $(readlink "/proc/$run/cwd" | sed "s|^$root||"))"
    stop_program "$run"
}

# The packages installed in ROOT, "NAME PROVIDES" a line.
installed_packages() {
    pristine_in "$1" "dpkg-query -W -f='\${db:Status-Abbrev} \${Package} \${Provides}\n'" |
        awk '$1 == "ii" {$1 = ""; print substr($0, 2)}'
}

# Fails, naming them, if ROOT holds any of the development machine's stack.
expect_run_only() {
    local root=$1 found
    found=$(installed_packages "$root" | awk '
        $1 ~ /^(pulseaudio|pipewire|pipewire-pulse|wireplumber|openbox|weston)$/ ||
        $1 ~ /^(libgtest-dev|libgmock-dev|googletest)$/ ||
        $1 ~ /^(lintian|clang-format(-[0-9]+)?|clang-tidy(-[0-9]+)?|shellcheck|appstream)$/ ||
        $1 ~ /^(mmdebstrap|xvfb|xdotool)$/ || /x-window-manager/ {print $1}')
    echo "$release: $(pristine_in "$root" "dpkg -l | wc -l") lines of dpkg -l in the root"
    if [ -n "$found" ]; then
        echo "FAIL: $release: the root holds what neither building nor running needs: ${found//$'\n'/ }"
        return 1
    fi
}

# --- 1. The README's run command --------------------------------------------------------
run_started=$SECONDS
pristine_root "$tarball" "$release-run"
home=$(pristine_home "$root")
mkdir -p "$root$home"
git -C "$source_dir" archive --format=tar --prefix=classic-trio/ HEAD | tar -xf - -C "$root$home"
for pair in "${programs[@]}"; do
    run_command "$root" "${pair%%:*}" "${pair#*:}"
done
expect_run_only "$root"
echo "$release: the run command's part took $((SECONDS - run_started)) s"

package_started=$SECONDS
deb=""
if [ "$(pristine_host_release)" = "$release" ]; then
    for candidate in "$host_package_tree"/classic-trio_*.deb; do
        [ -f "$candidate" ] || continue
        if [ "$(stat -c %Y "$candidate")" -ge "$(git -C "$source_dir" log -1 --format=%ct HEAD)" ]; then
            deb=$candidate
            echo "$release: testing this machine's package ${deb##*/}"
        fi
    done
fi
if [ -z "$deb" ]; then
    names=()
    for pair in "${programs[@]}"; do names+=("${pair%%:*}"); done
    # cpack reads the libraries' package names with dpkg-shlibdeps, which needs file.
    pristine_in "$root" "apt-get install -y -qq --no-install-recommends dpkg-dev file >/dev/null &&
        bash ~/classic-trio/packaging/build_package.sh ~/classic-trio ~/package-tree '${names[*]}'" \
        DEBIAN_FRONTEND=noninteractive >"$e2e_work/package.log" 2>&1 ||
        { echo "FAIL: $release: the package could not be built:"; tail -n 60 "$e2e_work/package.log"; exit 1; }
    deb=$(ls "$root$home"/package-tree/classic-trio_*.deb)
    cp "$deb" "$e2e_work/"
    deb="$e2e_work/${deb##*/}"
    echo "$release: built ${deb##*/} in the root in $((SECONDS - package_started)) s"
fi
pristine_remove "$root"

# --- 2. The package ---------------------------------------------------------------------
pristine_root "$tarball" "$release-package"
home=$(pristine_home "$root")
cp "$deb" "$root$home/"
pristine_in "$root" "apt-get update && apt-get install -y -qq --no-install-recommends ~/${deb##*/} >/dev/null" \
    DEBIAN_FRONTEND=noninteractive >"$e2e_work/install.log" 2>&1 ||
    { echo "FAIL: $release: apt-get could not install ${deb##*/}:"; cat "$e2e_work/install.log"; exit 1; }
echo "$release: apt-get installed ${deb##*/} in a fresh root"
expect_run_only "$root"

pulse_start "$sound_dir_host"
pristine_bind "$sound_dir_host" "$root" /run/trio-sound
sound_record

# The value of KEY in a desktop entry.
desktop_value() {
    sed -n "s/^$2=//p" "$1" | head -n 1
}

for pair in "${programs[@]}"; do
    program=${pair%%:*} title=${pair#*:}
    launcher="$root/usr/share/applications/app.classictrio.$program.desktop"
    command=$(desktop_value "$launcher" Exec)
    # The data folder the command enters, where the program's sounds lie.
    folder=$(sed -n "s/^cd '\(.*\)' || exit 1\$/\1/p" "$root$command")
    started=$EPOCHREALTIME
    pristine_command_in "$root" "cd ~ && exec $command" PULSE_SERVER=unix:/run/trio-sound/native
    "${pristine_command[@]}" >"$e2e_work/$program.log" 2>&1 &
    pid=$!
    e2e_pids+=("$pid")
    main=$(e2e_wait_window "$title") || { cat "$e2e_work/$program.log"; exit 1; }
    echo "$release: the package's $program ($command, from the home folder, runs in ${folder:-the home folder}): its window after $(seconds_since "$started") s"
    [ -z "${TRIO_PRISTINE_SCREENSHOTS:-}" ] || import -window root "$TRIO_PRISTINE_SCREENSHOTS/$release-$program.png"
    if [ "$program" = Barnyx ]; then
        read -r _ height < <(e2e_window_size "$main")
        # The client area is 283 high (barnyx.sh); above it is the menu bar.
        menu=$((height - 283))
        sound_wait_quiet
        mark=$(sound_mark)
        barnyx_click_square 1 1
        onset=$(sound_wait_onset sound "$mark") || { cat "$e2e_work/$program.log"; exit 1; }
        sound_wait_quiet
        # Nothing in the root plays a sound but the program's own files (the package brings
        # no sound theme), and an X plays horse.wav: the sound lasts as long as that file.
        heard_ms=$(sound_scan | awk -v s="$onset" '$1 == "sound" && $2 >= s {if (!f) f = $2; e = $3} END {print e - f}')
        file_ms=$(soxi -D "$root$folder/horse.wav" | awk '{printf "%d", $1 * 1000}')
        echo "$release: a move in Barnyx reached this machine's sound server for $heard_ms ms; horse.wav lasts $file_ms ms"
        if [ "$heard_ms" -lt $((file_ms * 3 / 4)) ] || [ "$heard_ms" -gt $((file_ms + 500)) ]; then
            echo "FAIL: $release: what sounded is not Barnyx's horse.wav"
            exit 1
        fi
    fi
    stop_program "$pid"
done
echo "$release: the package's part took $((SECONDS - package_started)) s; the whole test $((SECONDS - test_started)) s"
echo "PASS"
