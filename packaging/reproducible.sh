#!/usr/bin/env bash
# Builds the Debian package of the last commit twice and fails unless both packages, and
# both debug packages, are the same bytes. The second build differs in all a builder's
# machine may: another folder at another depth, umask 002 instead of 022, a later time, and
# a fresh checkout whose files carry the time of their checkout. SOURCE_DATE_EPOCH is left
# unset, so both take the last commit's time by default.
# usage: reproducible.sh SOURCE_DIR WORK_DIR "PROGRAM..." [CMAKE_OPTION...]
# Exits 77 (skipped) outside a git checkout or without dpkg-deb.
set -euo pipefail

source_dir=$1 work=$2 programs=$3
shift 3
if ! command -v dpkg-deb >/dev/null || [ ! -e "$source_dir/.git" ]; then
    echo "the package's reproducibility is checked in a git checkout with dpkg-deb installed"
    exit 77
fi
unset SOURCE_DATE_EPOCH
if [ -n "$(git -C "$source_dir" status --porcelain --untracked-files=no)" ]; then
    echo "the work tree has uncommitted changes: this builds HEAD ($(git -C "$source_dir" rev-parse --short HEAD))"
fi

rm -rf "$work"
mkdir -p "$work"
# build UMASK FOLDER: a fresh clone of HEAD in FOLDER/source, built in FOLDER/tree.
build() (
    umask "$1"
    folder=$2
    shift 2
    git clone --quiet --no-hardlinks "$source_dir" "$folder/source"
    bash "$(dirname "$0")/build_package.sh" "$folder/source" "$folder/tree" "$programs" "$@" >/dev/null
)
first=$work/a second=$work/b/c/d
build 022 "$first" "$@"
# Every file time of the second clone differs from the first's.
sleep 1
build 002 "$second" "$@"

failed=0
shopt -s nullglob
for first_package in "$first"/tree/*.deb "$first"/tree/*.ddeb; do
    name=${first_package##*/}
    second_package=$second/tree/$name
    if [ ! -f "$second_package" ]; then
        echo "FAIL: the second build made no $name"
        failed=1
    elif cmp -s "$first_package" "$second_package"; then
        echo "$name: the same $(stat -c %s "$first_package") bytes in both builds"
    else
        echo "FAIL: $name differs between the two builds:"
        diff <(dpkg-deb -c "$first_package") <(dpkg-deb -c "$second_package") | head -n 20 || true
        for side in first second; do
            package=${side}_package
            rm -rf "$work/unpacked-$side"
            dpkg-deb -R "${!package}" "$work/unpacked-$side"
        done
        diff -rq "$work/unpacked-first" "$work/unpacked-second" | head -n 20 || true
        # The same contents in other archives: the archive members' own headers differ.
        diff <(ar tv "$first_package") <(ar tv "$second_package") || true
        failed=1
    fi
done
[ $failed -ne 0 ] || rm -rf "$work"
exit $failed
