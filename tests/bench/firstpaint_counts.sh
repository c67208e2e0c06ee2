#!/usr/bin/env bash
# bench/firstpaint.sh counts to the first frame after the last window mapped, and no
# further: a stand-in that maps a second window only after a known amount of work counts
# that work; one that maps once counts none of the work between its later repaints.
#   firstpaint_counts.sh FIRSTPAINT STAND_IN
set -euo pipefail
firstpaint=$1
stand_in=$2
command -v valgrind >/dev/null || { echo "SKIP: valgrind is missing (scripts/setup.sh test installs it)"; exit 77; }
command -v Xvfb >/dev/null || { echo "SKIP: Xvfb is missing (scripts/setup.sh test installs it)"; exit 77; }
# shellcheck source-path=SCRIPTDIR source=../e2e/xsession.sh
. "$(dirname "$0")/../e2e/xsession.sh"
e2e_start_x

# Each loop turn of the stand-in's work is a few instructions: a count that takes in the
# work is above TURNS, one that leaves it out is below.
turns=20000000
status=0

counted=$("$firstpaint" "$e2e_work" "$stand_in" once "$turns")
read -r once point <<<"$counted"
counted=$("$firstpaint" "$e2e_work" "$stand_in" twice "$turns")
read -r twice second_point <<<"$counted"
echo "one window: $once instructions to $point; two: $twice to $second_point"

for name in "$point" "$second_point"; do
    if [ "$name" != xcb_put_image ]; then
        echo "FAIL: the frame is said to end in '$name', where the stand-in calls xcb_put_image"
        status=1
    fi
done
if [ "$once" -ge "$turns" ]; then
    echo "FAIL: the count of the window mapped once ($once) takes in the work between its later repaints"
    status=1
fi
if [ "$((twice - once))" -lt "$turns" ]; then
    echo "FAIL: the count of two windows ($twice) leaves out the $turns turns of work before the second mapped"
    status=1
fi
exit "$status"
