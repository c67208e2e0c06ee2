#!/usr/bin/env bash
# Starts or stops a private sound server that the sound tests share (their ctest fixture);
# the stop runs also when a test failed.
#   sharedserver.sh start KIND DIR    (KIND: pulse or pipewire)
#   sharedserver.sh stop DIR
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=soundserver.sh
. "$(dirname "$0")/soundserver.sh"
case ${1:-} in
start) sound_server_start "$2" "$3" && echo "$2 sound server up in its own folder, sink $pulse_sink" ;;
stop) sound_server_stop "$2" && echo "sound server stopped" ;;
*) echo "usage: sharedserver.sh start KIND DIR | sharedserver.sh stop DIR" >&2; exit 2 ;;
esac
