#!/usr/bin/env bash
# The portable zip as a user takes it: unpacked, it holds the very folder the installer
# installs, less the uninstaller; Tilora started in its own folder, as a double-click in
# Explorer starts it, finds its clip there: the solver flow to the winner dialog and its
# playing clip runs against it.
#   portable.sh DIST_DIR SCRATCH_DIR
set -euo pipefail
dist=$1 scratch=$2
here=$(dirname "$0")
# shellcheck source-path=SCRIPTDIR source=wine.sh
. "$here/wine.sh"

shopt -s nullglob
zips=("$dist"/*-windows.zip)
[ ${#zips[@]} -eq 1 ] || { echo "FAIL: expected one zip in $dist, found ${#zips[@]}"; exit 1; }
rm -rf "$scratch"
mkdir -p "$scratch"
unzip -q "${zips[0]}" -d "$scratch"
folders=("$scratch"/*)
[ ${#folders[@]} -eq 1 ] || { echo "FAIL: the zip holds ${#folders[@]} top folders, not one"; exit 1; }
echo "the zip unpacks into $(basename "${folders[0]}")/"

listing() {
    (cd "$1" && find . -type f ! -name uninstall.exe | LC_ALL=C sort | xargs sha256sum)
}
if ! difference=$(diff <(listing "$windows_install_dir") <(listing "${folders[0]}")); then
    echo "FAIL: the zip's folder is not the installed one (< installed, > zip):"
    echo "$difference"
    exit 1
fi
echo "the same files as the installed folder"

E2E_LAUNCHER=$(cd "$here" && pwd)/launch.sh exec bash "$here/tilora_solver_wins.sh" "${folders[0]}/Tilora.exe"
