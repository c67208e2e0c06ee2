#!/usr/bin/env bash
# The installer, as a user's silent install runs it (/S), into a new Wine prefix: the
# folder under Program Files holds the three programs, their sounds and clip, their icons
# and the uninstaller; the Start menu has a shortcut for each that starts it in that
# folder with its icon; Windows lists the uninstaller among its programs. The prefix's
# files as they were before the install are kept, for the uninstall test to compare with.
#   install.sh DIST_DIR
set -euo pipefail
dist=$1
# shellcheck source-path=SCRIPTDIR source=wine.sh
. "$(dirname "$0")/wine.sh"

shopt -s nullglob
installers=("$dist"/*setup*.exe)
[ ${#installers[@]} -eq 1 ] || { echo "FAIL: expected one installer in $dist, found ${#installers[@]}"; exit 1; }
installer=${installers[0]}
echo "installer: $(basename "$installer"), $(($(stat -c %s "$installer") / 1024)) KiB"

windows_stop
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
"$wine" wineboot -i
windows_wait
find "$WINEPREFIX" -mindepth 1 -printf '%P\n' | LC_ALL=C sort >"$WINEPREFIX.before"

started=$SECONDS
"$wine" "$installer" /S
windows_wait
echo "installed in $((SECONDS - started)) s"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# What each program needs beside it, and what the folder holds for all three.
declare -A beside=(
    [Tilora]="left.wav ok.wav uhoh.wav applause.wav cool.avi"
    [Barnyx]="horse.wav cow.wav applause.wav kongas.wav"
    [Pixora]=""
)
for file in uninstall.exe platforms/qwindows.dll imageformats/qgif.dll imageformats/qjpeg.dll; do
    [ -f "$windows_install_dir/$file" ] || fail "$file is not installed"
done
for program in "${windows_programs[@]}"; do
    for file in "$program.exe" "$program.ico" ${beside[$program]}; do
        [ -f "$windows_install_dir/$file" ] || fail "$program's $file is not installed"
    done
    # The shortcut names the program, its icon and, as its working folder, the folder
    # where the program's sounds lie: a .lnk keeps these as UTF-16 strings.
    lnk="$windows_start_menu/$program.lnk"
    if [ ! -f "$lnk" ]; then
        fail "no Start-menu shortcut $program.lnk"
        continue
    fi
    strings=$(strings -el "$lnk")
    for expected in 'C:\Program Files\Classic Trio' "C:\\Program Files\\Classic Trio\\$program.ico"; do
        grep -qF "$expected" <<<"$strings" || fail "$program.lnk does not name '$expected': $(tr '\n' '|' <<<"$strings")"
    done
done
# Each program file carries its icon, which Explorer shows: a program's icon resources hold
# the images of its .ico byte for byte.
for program in "${windows_programs[@]}"; do
    python3 - "$windows_install_dir/$program.exe" "$windows_install_dir/$program.ico" <<'PY' ||
import struct, sys
exe = open(sys.argv[1], "rb").read()
ico = open(sys.argv[2], "rb").read()
count = struct.unpack_from("<H", ico, 4)[0]
images = [struct.unpack_from("<II", ico, 6 + 16 * i + 8) for i in range(count)]
sys.exit(0 if count and all(ico[at:at + size] in exe for size, at in images) else 1)
PY
        fail "$program.exe does not carry the images of $program.ico"
done
# Each stripped: no symbol table left in any program or DLL.
while IFS= read -r -d '' file; do
    if objdump -t "$file" | grep -q '^\['; then fail "$(basename "$file") is not stripped"; fi
done < <(find "$windows_install_dir" \( -name '*.exe' -o -name '*.dll' \) -print0)

registered=$("$wine" reg query "$windows_uninstall_key" 2>/dev/null | tr -d '\r') || true
for value in DisplayName DisplayVersion Publisher UninstallString QuietUninstallString InstallLocation DisplayIcon; do
    grep -qE "^ +$value +REG_" <<<"$registered" || fail "the uninstall key has no $value: $registered"
done
grep -qF 'C:\Program Files\Classic Trio\uninstall.exe' <<<"$registered" ||
    fail "the uninstall key does not name the uninstaller: $registered"

[ "$failures" -eq 0 ] || exit 1
echo "installed: $(find "$windows_install_dir" -type f | wc -l) files, $(du -sh "$windows_install_dir" | cut -f1)"
echo "PASS"
