#!/usr/bin/env bash
# The README's run command, exactly as a user types it in the checkout's top folder:
# `scripts/run.sh PROGRAM` sets up, configures and builds build/ and starts the program
# from the folder of its sound files. Under Xvfb its main window must map; the program is
# then stopped.
#   run_command.sh TOP_FOLDER PROGRAM TITLE
set -euo pipefail
top=$1 program=$2 title=$3
# shellcheck source-path=SCRIPTDIR source=xsession.sh
. "$(dirname "$0")/xsession.sh"

e2e_start_x
log="$e2e_work/run.log"
(cd "$top" && exec scripts/run.sh "$program") >"$log" 2>&1 &
run=$!
e2e_pids+=("$run")

# run.sh ends by replacing itself with the program; until then it sets up and builds,
# which takes as long as build/ is out of date.
e2e_wait_run_command "$run" "$program" "$log"
where=$(readlink "/proc/$run/cwd")
echo "scripts/run.sh $program started $(readlink "/proc/$run/exe") in ${where#"$top"/}"
[ "$where" = "$(cd "$top" && pwd)/build/bin/$program" ] ||
    { echo "FAIL: the program runs in $where, not beside its sound files in build/bin/$program"; exit 1; }

if ! id=$(e2e_wait_window "$title"); then
    cat "$log"
    exit 1
fi
echo "its window '$title' is mapped ($(e2e_window_size "$id" | tr ' ' x))"
echo "PASS"
