#!/usr/bin/env bash
# Makes what a Windows user gets as the README's command makes it, scripts/windows.sh, with
# the cross build and the installer in the Windows tests' folder; then packs the same build
# once more, which must give the same installer and zip byte for byte.
#   build.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1 work=$2

# Both packings stamp the files with one time, as a release does.
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$source_dir" log -1 --format=%ct)}
export SOURCE_DATE_EPOCH
rm -rf "$work/dist" "$work/dist-again"
bash "$source_dir/scripts/windows.sh" --build-dir "$work/cross" --dist-dir "$work/dist"
bash "$source_dir/packaging/windows/make_installer.sh" "$work/cross" "$work/dist-again" >/dev/null
for file in "$work"/dist/*; do
    cmp "$file" "$work/dist-again/$(basename "$file")" ||
        { echo "FAIL: $(basename "$file") differs when the same build is packed again"; exit 1; }
    echo "$(basename "$file"): $(($(stat -c %s "$file") / 1024)) KiB, the same when packed again"
done
rm -rf "$work/dist-again"
echo "PASS"
