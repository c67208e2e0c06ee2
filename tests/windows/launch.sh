#!/usr/bin/env bash
# Starts a Windows program as the end-to-end scripts start a program (E2E_LAUNCHER): given
# a shortcut (.lnk), as the Start menu starts it, in the shortcut's working folder; given a
# program, or a link to one in a scratch folder, the program itself (beside its DLLs) in the
# current folder. Returns when the program has ended, with its exit status; told to end,
# ends the prefix's programs.
#   launch.sh FILE
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=wine.sh
. "$(dirname "$0")/wine.sh"

trap 'windows_stop; exit 143' TERM INT
if [[ "$1" == *.lnk ]]; then
    "$wine" start /wait /unix "$(readlink -f "$1")" &
else
    "$wine" start /wait /d "$("$wine" winepath -w "$PWD")" /unix "$(readlink -f "$1")" &
fi
wait $!
