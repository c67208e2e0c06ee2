#!/usr/bin/env bash
# Counts the instructions a program runs from its start until its first window's pixels
# reach the X server: callgrind writes a profile when the first image is put to the
# screen (shared memory or plain), and the program is stopped there. A count, unlike a
# time, is the same from run to run and machine to machine, so a small gain shows.
#   bench/firstpaint.sh FOLDER PROGRAM [ARGS...]    (DISPLAY set; run in FOLDER)
# Prints the count; exits 1 when nothing is painted within two minutes. With
# FIRSTPAINT_PROFILE set, the profile is kept in that file, for callgrind_annotate.
set -euo pipefail
folder=$1
shift
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$folder" && exec valgrind --tool=callgrind --callgrind-out-file="$out/profile" \
    --dump-after='xcb_shm_put_image*' --dump-after='xcb_put_image*' "$@") >"$out/log" 2>&1 &
pid=$!
for ((i = 0; i < 1200; i++)); do
    if [ -s "$out/profile.1" ] && grep -q '^totals:' "$out/profile.1"; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        awk '/^totals:/ {print $2}' "$out/profile.1"
        [ -z "${FIRSTPAINT_PROFILE:-}" ] || cp "$out/profile.1" "$FIRSTPAINT_PROFILE"
        exit 0
    fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
echo "firstpaint: nothing painted by $1" >&2
tail -5 "$out/log" >&2
exit 1
