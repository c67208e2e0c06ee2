#!/usr/bin/env bash
# Prints the time every file of a package or installer made from SOURCE_DIR carries, as
# seconds since 1970: SOURCE_DATE_EPOCH when set, else the last commit's time, else
# (outside a git checkout) the date of the changelog's newest entry.
# usage: sourcedate.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
    echo "$SOURCE_DATE_EPOCH"
elif [ -e "$source_dir/.git" ]; then
    git -C "$source_dir" log -1 --format=%ct
else
    date -d "$(sed -n 's/^ -- .*>  //p' "$source_dir/packaging/changelog" | head -n 1)" +%s
fi
