#!/usr/bin/env bash
# Counts the instructions a program runs from its start until its first frame after the
# last of its windows mapped: callgrind writes a profile after each window is mapped
# (Qt: xcb_map_window; GTK: XMapWindow, XMapRaised) and after each frame is finished
# (Qt puts its image to the X server with xcb_put_image or xcb_shm_put_image; GTK 3
# puts none, drawing through cairo, and ends each frame with gdk_window_end_draw_frame,
# GTK 4 with gdk_draw_context_end_frame). Once a frame has followed the last map and no
# window has mapped for SETTLE_SECONDS, the program is stopped and the profiles up to that
# frame are summed. A count, unlike a time, is the same from run to run and machine to
# machine, so a small gain shows.
#   bench/firstpaint.sh FOLDER PROGRAM [ARGS...]    (DISPLAY set; run in FOLDER)
# Prints "COUNT POINT", POINT the function that ended the counted frame; exits 1 when
# nothing is painted within two minutes. With FIRSTPAINT_PROFILE set, the profiles up to
# the frame are kept in files of that name with a number each, for callgrind_annotate.
set -euo pipefail
folder=$1
shift
settle_seconds=${SETTLE_SECONDS:-3}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
maps=(xcb_map_window XMapWindow XMapRaised)
frames=('xcb_shm_put_image*' 'xcb_put_image*' gdk_window_end_draw_frame gdk_draw_context_end_frame)
dumps=()
for name in "${maps[@]}" "${frames[@]}"; do dumps+=("--dump-after=$name"); done
(cd "$folder" && exec valgrind --tool=callgrind --callgrind-out-file="$out/profile" "${dumps[@]}" "$@") \
    >"$out/log" 2>&1 &
pid=$!

# Prints the function that wrote the profile of part N ("" while it is being written).
trigger() {
    [ -s "$out/profile.$1" ] && grep -q '^totals:' "$out/profile.$1" || return 0
    sed -n 's/^desc: Trigger: --dump-after=//p' "$out/profile.$1"
}

# Reads the parts written so far; sets `frame` to the number of the first frame after the
# last map (0 while there is none) and `parts` to the number of whole parts.
frame=0 parts=0
read_parts() {
    local name
    while name=$(trigger $((parts + 1))) && [ -n "$name" ]; do
        parts=$((parts + 1))
        case " ${maps[*]} " in
        *" $name "*) frame=0 ;;
        *) [ "$frame" -ne 0 ] || frame=$parts ;;
        esac
    done
}

# When the frame to count came: frames after it do not move it, a map does.
counted=0 painted_at=$SECONDS
for ((i = 0; i < 1200; i++)); do
    read_parts
    [ "$frame" -eq "$counted" ] || { counted=$frame; painted_at=$SECONDS; }
    [ "$frame" -eq 0 ] || ((SECONDS - painted_at < settle_seconds)) || break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
read_parts
if [ "$frame" -eq 0 ]; then
    echo "firstpaint: nothing painted by $1" >&2
    tail -5 "$out/log" >&2
    exit 1
fi
if [ -n "${FIRSTPAINT_PROFILE:-}" ]; then
    for ((n = 1; n <= frame; n++)); do cp "$out/profile.$n" "$FIRSTPAINT_PROFILE.$n"; done
fi
for ((n = 1; n <= frame; n++)); do awk '/^totals:/ {print $2}' "$out/profile.$n"; done |
    awk -v point="$(trigger "$frame" | tr -d '*')" '{n += $1} END {printf "%d %s\n", n, point}'
